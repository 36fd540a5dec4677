// Times the graphics adapter: clearing the page and drawing 1,000 lines; flood fill of a whole
// 640x350 page. Prints the best and the median of many rounds in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "graphics.h"
#include "text_adapter.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times four drawing jobs on an emulated VGA 640x350 page and prints one line for each. The main
// function opens graphics mode, prepares the line end points once and then hands each job to a
// timing helper as a callable. Line and fill styles are adapter state set between the jobs,
// outside the timed part, so the order of those calls decides what is measured.
template <typename F>
void Measure(const char* name, int rounds, F&& body) {
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        body();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Sorting puts the best time first. With 200 rounds the median is element 100, the upper of
    // the two middle ones; rounds must be at least 1.
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s best %.3f ms, median %.3f ms (%d rounds)\n", name, ms.front(), ms[ms.size() / 2],
                rounds);
}

}  // namespace

int main() {
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
    int driver = pc::VGA;
    int mode = pc::VGAMED;
    pc::initgraph(&driver, &mode, " ");
    if (pc::graphresult() != pc::grOk) return 1;

    // Lines between pseudo-random points of the whole screen, thin and solid.
    std::vector<int> points(4000);
    // The fixed seed gives the same lines on each run, and unsigned overflow simply wraps.
    uint32_t state = 1958;
    for (size_t i = 0; i < points.size(); ++i) {
        state = state * 22695477u + 1;
        const int r = static_cast<int>((state >> 16) & 0x7FFF);
        // Even entries are x, odd ones y. The largest r, 32767, gives 639 and 349, so the points
        // stay on the page.
        points[i] = i % 2 == 0 ? 640 * r / 32768 : 350 * r / 32768;
    }
    Measure("cleardevice + 1000 lines", 200, [&] {
        pc::cleardevice();
        for (int i = 0; i < 1000; ++i) {
            pc::setcolor(i);
            pc::line(points[4 * i], points[4 * i + 1], points[4 * i + 2], points[4 * i + 3]);
        }
    });
    // The points are reused, so the difference from the first figure comes from the line width.
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    Measure("cleardevice + 1000 thick lines", 200, [&] {
        pc::cleardevice();
        for (int i = 0; i < 1000; ++i) {
            pc::setcolor(i);
            pc::line(points[4 * i], points[4 * i + 1], points[4 * i + 2], points[4 * i + 3]);
        }
    });

    pc::setfillstyle(pc::SOLID_FILL, 3);
    Measure("floodfill of the whole 640x350 page", 200, [] {
        // Clearing is part of the measured time; it gives each round an empty page without the
        // border colour 15, so the fill runs to the edges.
        pc::cleardevice();
        pc::floodfill(320, 175, 15);
    });
    pc::setfillstyle(pc::HATCH_FILL, 3);
    Measure("floodfill of the whole page, hatched", 200, [] {
        pc::cleardevice();
        pc::floodfill(320, 175, 15);
    });
    pc::closegraph();
    return 0;
}
