/*
 * Opens the given window, writes the two-line message, rings the bell and blocks for
 * OUT_OF_RANGE_MS before closing it.
 */
#include "out_of_range.h"

#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace shell {

void ShowOutOfRange(int16_t window) {
    ui::WinOpenExploding(window);
    ui::WinPutsAt(window, 0, 0, "    Число  ВНЕ  допустимого");
    ui::WinPutsAt(window, 0, 1, "   интервала ( см. F1-помощь )");
    pc::StdoutPutc(7);
    pc::delay(OUT_OF_RANGE_MS);
    ui::WinClose(window);
}

}  // namespace shell
