// Benchmark of the SDL window (run under a display, see sdl_bench.sh): the CPU used while waiting for a
// key, and the time to draw the full 80x25 text screen at the window's scale.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "frontend_sdl.h"
#include "pc.h"

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the loop for about `seconds` of wall time; prints the CPU it used as a share of one core.
template <typename Loop>
void MeasureCpu(const char* what, double seconds, Loop loop) {
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    const auto end = t0 + std::chrono::duration<double>(seconds);
    long rounds = 0;
    while (Clock::now() < end) {
        loop();
        ++rounds;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double cpu = CpuSeconds() - cpu0;
    std::printf("%-44s %6.2f%% of a core (%.3f s CPU in %.2f s, %ld rounds)\n", what, 100 * cpu / wall, cpu,
                wall, rounds);
}

void FillScreen(int seed) {
    uint8_t* cells = pc::TextMemory();
    for (int i = 0; i < pc::TEXT_COLUMNS * pc::TEXT_ROWS; ++i) {
        cells[i * 2] = static_cast<uint8_t>(0x21 + (i + seed) % 0xDE);
        cells[i * 2 + 1] = static_cast<uint8_t>(1 + (i / 7 + seed) % 0x7F);
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Draws the display DRAWS times, changed by `change` before each; prints the medians of the steps.
template <typename Change>
bool MeasureDraws(const char* what, Change change) {
    constexpr int DRAWS = 300;
    std::vector<double> render, paint, present, total;
    for (int i = 0; i < DRAWS; ++i) {
        change(i);
        pc::SdlDrawTiming t;
        if (!pc::SdlDrawNow(pc::CurrentFrontEnd(), t)) return false;
        render.push_back(t.renderUs);
        paint.push_back(t.paintUs);
        present.push_back(t.presentUs);
        total.push_back(t.renderUs + t.paintUs + t.presentUs);
    }
    std::sort(total.begin(), total.end());
    std::printf(
        "%-28s median of %d draws: render %4.0f us, paint %4.0f us, present %4.0f us, total %4.0f us "
        "(fastest %4.0f, 90%% under %4.0f)\n",
        what, DRAWS, Median(render), Median(paint), Median(present), Median(total), total.front(),
        total[total.size() * 9 / 10]);
    return true;
}

}  // namespace

int ProgramMain(int, char**) {
    pc::BiosSetVideoMode(3);
    FillScreen(0);
    pc::delay(200);  // let the window settle

    if (!MeasureDraws("full 80x25 text screen", [](int i) { FillScreen(i); })) {
        std::printf(
            "bench_sdl: the front end is not the SDL window (PC_FRONTEND=sdl and a display needed)\n");
        return 1;
    }
    MeasureDraws("one text row changed", [](int i) {
        uint8_t* row = pc::TextMemory() + 12 * 160;
        for (int column = 0; column < pc::TEXT_COLUMNS; ++column)
            row[column * 2] = static_cast<uint8_t>(0x41 + (i + column) % 26);
    });

    FillScreen(1);
    pc::Cursor().row = 12;
    pc::Cursor().column = 40;
    MeasureCpu("waiting for a key (bioskey(0) path)", 3, [] { pc::CurrentFrontEnd().WaitForKey(); });
    MeasureCpu("waiting for a key (kbhit + DOS idle)", 3, [] {
        if (pc::kbhit() == 0) pc::DosIdle();
    });
    MeasureCpu("busy loop of kbhit", 3, [] { pc::kbhit(); });
    MeasureCpu("delay(1000)", 3, [] { pc::delay(1000); });
    pc::KeyboardClear();
    return 0;
}
