/*
 * Plays a list of keys and pauses to code that waits for the keyboard. Blocking reads and long
 * runs of empty polls both lead to Serve, which hands over at most one key a call or moves the
 * virtual clock. A used-up script throws ScriptEnded, which unwinds the code under test instead of
 * letting it wait forever.
 */
#include "scripted_frontend.h"

#include "keyboard.h"

namespace pctest {

void ScriptedFrontEnd::WaitForKey() {
    Serve();
}

void ScriptedFrontEnd::EmptyPoll(uint32_t run) {
    // Code that only glances at the keyboard now and then takes nothing from the script.
    if (run >= 1000) Serve();
}

void ScriptedFrontEnd::Serve() {
    while (next < items.size()) {
        const ScriptItem& item = items[next];
        if (item.keyWord == 0) {
            // The end of the pause is fixed once, at its first call; a Delay in between moves the
            // same clock and so uses up part of the pause.
            if (!waiting_) {
                waiting_ = true;
                waitUntil_ = nowMs_ + item.waitMs;
            }
            // A pause of 3 begun at 100 ends at 103: three calls each add a millisecond and return
            // without a key, and the fourth goes on to the next item.
            if (nowMs_ < waitUntil_) {
                ++nowMs_;
                return;
            }
            waiting_ = false;
            ++next;
            continue;
        }
        pc::KeyboardPush(item.keyWord);
        ++next;
        return;
    }
    throw ScriptEnded();
}

ScriptedFrontEnd* UseScript(std::vector<ScriptItem> items) {
    auto frontEnd = std::make_unique<ScriptedFrontEnd>();
    frontEnd->items = std::move(items);
    ScriptedFrontEnd* raw = frontEnd.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(frontEnd));
    return raw;
}

std::vector<ScriptItem> Keys(const std::string& text866) {
    std::vector<ScriptItem> out;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed.
    for (char c : text866) out.push_back({pc::KeyWordForChar(static_cast<uint8_t>(c)), 0});
    return out;
}

ScriptItem Key(uint16_t keyWord) {
    return {keyWord, 0};
}
ScriptItem Pause(uint32_t milliseconds) {
    return {0, milliseconds};
}

std::vector<ScriptItem> operator+(std::vector<ScriptItem> a, const std::vector<ScriptItem>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<ScriptItem> operator+(std::vector<ScriptItem> a, ScriptItem b) {
    a.push_back(b);
    return a;
}

std::vector<ScriptItem> Type(const std::string& text866) {
    std::vector<ScriptItem> keys = Keys(text866);
    keys.push_back(Key(pc::keyword::ENTER));
    return keys;
}

std::vector<ScriptItem> Repeat(uint16_t keyWord, int times) {
    // times must not be negative, as the cast would turn it into a huge count.
    return std::vector<ScriptItem>(static_cast<std::size_t>(times), Key(keyWord));
}

}  // namespace pctest
