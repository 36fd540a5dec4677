// Configuration-file description viewer (Alt-F7 in the configuration file chooser).
#include "screens.h"

namespace zemb {

// Placeholder until the viewer is built.
void ConfigDescriptionOpen(const char* /*path*/) {}

}  // namespace zemb
