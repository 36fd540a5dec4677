#include "graph_mode.h"

#include "video.h"

namespace tools {
namespace {

// The mode set, or the one in force when the rule keeps it.
int SetMode(int mode) {
    if (mode < 0) return pc::getgraphmode();
    pc::setgraphmode(mode);
    return mode;
}

}  // namespace

int GraphModeSet(const GraphModeRule& rule, int driver) {
    if (driver == pc::CGA) return SetMode(rule.cga);
    if (driver == pc::EGA) return SetMode(rule.ega);
    if (altDisplay && rule.alt >= 0) return SetMode(rule.alt);
    const int mode = SetMode(rule.vga);
    if (rule.vgaXAspect != 0) {
        int xAspect = 0, yAspect = 0;
        pc::getaspectratio(&xAspect, &yAspect);
        pc::setaspectratio(rule.vgaXAspect, yAspect);
    }
    return mode;
}

}  // namespace tools
