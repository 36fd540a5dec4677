/*
 * Hands the fields of window and bar records to the framework's define calls, and turns window
 * positions into screen positions for text that is to bypass the window.
 */
#include "window_spec.h"

#include "menu.h"
#include "screen.h"
#include "window.h"

namespace shell {
namespace {

const char* const kYesNoItems[] = {"  ДА   ", "  НЕТ  "};

}  // namespace

void WindowSpecDefine(const WindowSpec& spec) {
    ui::WinDefine(spec.number, spec.title, spec.shadow, spec.x1, spec.y1, spec.x2, spec.y2, spec.frame,
                  spec.winAttr, spec.textAttr);
}

void WindowSpecDefineAll(std::span<const WindowSpec> specs) {
    for (const WindowSpec& spec : specs) WindowSpecDefine(spec);
}

void YesNoBarDefine(const MenuSpec& spec) {
    ui::HMenuDefine(spec.number, kYesNoItems, nullptr, 0, 2, spec.x, spec.y, spec.attr, spec.hiAttr);
}

void ScrPutsAt(const WindowSpec& spec, int16_t col, int16_t row, const char* text, uint8_t attr) {
    // The added 1 steps over the frame: with x1 = 10, column 0 is screen column 11.
    ui::ScrPutText(static_cast<int16_t>(spec.x1 + 1 + col), static_cast<int16_t>(spec.y1 + 1 + row), text,
                   attr);
}

}  // namespace shell
