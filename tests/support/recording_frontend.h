// The scripted front end that keeps what the program showed: the screen at each wait for a key
// and at each delay, with the delay's length; the tones and bells come from ScriptedFrontEnd.
// A fixture adds what its program keeps besides the screen through onWait and onDelay.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "screen_text.h"
#include "scripted_frontend.h"

namespace pctest {

class RecordingFrontEnd : public ScriptedFrontEnd {
public:
    struct Shown {
        uint32_t ms = 0;
        TextScreen screen;
    };

    void WaitForKey() override;
    void EmptyPoll(uint32_t run) override;
    void Delay(uint32_t milliseconds) override;

    // Whether item i was waited at, and the screen then.
    bool WaitedAt(std::size_t item) const;
    const TextScreen& ScreenAt(std::size_t item) const;
    // The screens the script's keys were handed over at, in order (pauses and the end left out),
    // and the same by the keys' item numbers.
    std::vector<TextScreen> KeyScreens() const;
    std::map<std::size_t, TextScreen> ScreensAtKeys() const;
    // The screens shown during the delays, and the delays' lengths, in order.
    std::vector<TextScreen> DelayScreens() const;
    std::vector<uint32_t> DelayLengths() const;

    // One entry per script item the program waited at, in order: the screen at its first wait (the
    // one a key is handed over at), and the item's index; the last entry, at the index past the
    // script, is the screen when the script ran out. A wait is a read of the keyboard or a busy
    // loop of polls long enough to be served.
    std::vector<TextScreen> waits;
    std::vector<std::size_t> waitItems;
    std::vector<Shown> delays;  // every delay, with the screen shown while it ran

    // Called at the first wait for each item with the item, and at every delay.
    std::function<void(std::size_t item)> onWait;
    std::function<void(uint32_t milliseconds)> onDelay;

private:
    void KeepWait();
};

// Installs a recording front end with these keys as the platform's, as UseScript does; the pointer
// stays valid until the next front end is installed.
RecordingFrontEnd* UseRecordingScript(std::vector<ScriptItem> items);

}  // namespace pctest
