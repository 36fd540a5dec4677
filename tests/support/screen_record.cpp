/*
 * Reads characters and attributes out of copies of the text memory, and keeps such copies while a
 * key script plays. The overrides copy the screen before calling ScriptedFrontEnd, which may throw
 * when the script is used up.
 */
#include "screen_record.h"

#include <memory>

#include "frontend.h"
#include "keyboard.h"
#include "text_adapter.h"

namespace pctest {

TextScreen TextScreenNow() {
    const uint8_t* base = pc::TextMemory();
    return TextScreen(base, base + pc::TEXT_VISIBLE_BYTES);
}

std::string RowOf(const TextScreen& screen, int y, int x, int n) {
    std::string s;
    // Stops at the right edge: x = 70 with n = 20 gives 10 characters.
    for (int i = 0; i < n && x + i < 80; ++i)
        s += static_cast<char>(screen[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

uint8_t AttrOf(const TextScreen& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

void RecordingFrontEnd::Delay(uint32_t milliseconds) {
    delays.push_back({milliseconds, TextScreenNow()});
    ScriptedFrontEnd::Delay(milliseconds);
}

void RecordingFrontEnd::WaitForKey() {
    // During a pause next stays the same over many calls; once the first has added its screen, the
    // size exceeds next and the others add none.
    if (waits.size() <= next) waits.push_back(TextScreenNow());
    ScriptedFrontEnd::WaitForKey();
}

RecordingFrontEnd* UseRecordingScript(std::vector<ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>();
    fe->items = std::move(items);
    RecordingFrontEnd* raw = fe.get();
    // Keys left in the buffer would be read ahead of the script.
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return raw;
}

}  // namespace pctest
