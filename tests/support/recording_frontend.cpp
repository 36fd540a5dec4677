/*
 * Keeps copies of the text screen while a key script plays. The wait, poll and delay overrides
 * record first and then call ScriptedFrontEnd, which may advance next, run the clock on or throw
 * ScriptEnded. waits and waitItems grow in step, so one index reads both, and the query methods
 * rely on that.
 */
#include "recording_frontend.h"

#include <memory>
#include <stdexcept>

#include "keyboard.h"

namespace pctest {

namespace {

// Must equal the limit in ScriptedFrontEnd::EmptyPoll, or items would be served without a screen
// being kept.
constexpr uint32_t SERVED_POLL_RUN = 1000;  // ScriptedFrontEnd serves a busy loop from this run on

}  // namespace

void RecordingFrontEnd::KeepWait() {
    // A pause is served over many calls while next stays put; only the first of them adds a
    // screen.
    if (!waitItems.empty() && waitItems.back() == next) return;
    waits.push_back(TextScreenNow());
    waitItems.push_back(next);
    if (onWait) onWait(next);
}

void RecordingFrontEnd::WaitForKey() {
    KeepWait();
    ScriptedFrontEnd::WaitForKey();
}

void RecordingFrontEnd::EmptyPoll(uint32_t run) {
    if (run >= SERVED_POLL_RUN) KeepWait();
    ScriptedFrontEnd::EmptyPoll(run);
}

void RecordingFrontEnd::Delay(uint32_t milliseconds) {
    // Copied before onDelay runs, so nothing the hook draws gets into it; the hook in turn still
    // sees the clock as it stood before the delay.
    delays.push_back({milliseconds, TextScreenNow()});
    if (onDelay) onDelay(milliseconds);
    ScriptedFrontEnd::Delay(milliseconds);
}

bool RecordingFrontEnd::WaitedAt(std::size_t item) const {
    for (std::size_t i : waitItems) {
        if (i == item) return true;
    }
    return false;
}

// The reference points into waits, so a later wait that appends a screen can invalidate it.
const TextScreen& RecordingFrontEnd::ScreenAt(std::size_t item) const {
    for (std::size_t k = 0; k < waitItems.size(); ++k) {
        if (waitItems[k] == item) return waits[k];
    }
    throw std::out_of_range("the program did not wait at this script item");
}

std::vector<TextScreen> RecordingFrontEnd::KeyScreens() const {
    std::vector<TextScreen> out;
    for (std::size_t k = 0; k < waitItems.size(); ++k) {
        const std::size_t item = waitItems[k];
        // The entry for the end of the script has the index items.size(), so the range is tested
        // before items is read.
        if (item < items.size() && items[item].keyWord != 0) out.push_back(waits[k]);
    }
    return out;
}

std::map<std::size_t, TextScreen> RecordingFrontEnd::ScreensAtKeys() const {
    std::map<std::size_t, TextScreen> out;
    for (std::size_t k = 0; k < waitItems.size(); ++k) {
        const std::size_t item = waitItems[k];
        if (item < items.size() && items[item].keyWord != 0) out[item] = waits[k];
    }
    return out;
}

std::vector<TextScreen> RecordingFrontEnd::DelayScreens() const {
    std::vector<TextScreen> out;
    for (const Shown& d : delays) out.push_back(d.screen);
    return out;
}

std::vector<uint32_t> RecordingFrontEnd::DelayLengths() const {
    std::vector<uint32_t> out;
    for (const Shown& d : delays) out.push_back(d.ms);
    return out;
}

RecordingFrontEnd* UseRecordingScript(std::vector<ScriptItem> items) {
    auto frontEnd = std::make_unique<RecordingFrontEnd>();
    frontEnd->items = std::move(items);
    RecordingFrontEnd* raw = frontEnd.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(frontEnd));
    return raw;
}

}  // namespace pctest
