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

struct Delayed {
    uint32_t ms = 0;
    Screen screen;
};

class RecordingFrontEnd : public ScriptedFrontEnd {
public:
    void WaitForKey() override;
    void EmptyPoll(uint32_t run) override;
    void Delay(uint32_t milliseconds) override;

    // Whether item i was waited at, and the screen then.
    bool WaitedAt(std::size_t item) const;
    const Screen& ScreenAt(std::size_t item) const;
    // The screens the script's keys were handed over at, in order (pauses and the end left out),
    // and the same by the keys' item numbers.
    std::vector<Screen> KeyScreens() const;
    std::map<std::size_t, Screen> ScreensAtKeys() const;

    // One entry per script item the program waited at, in order: the screen at its last wait (a
    // key is handed over at its first), and the item's index; the last entry, at the index past the
    // script, is the screen when the script ran out.
    std::vector<Screen> waits;
    std::vector<std::size_t> waitItems;
    std::vector<Delayed> delays;  // every delay, with the screen shown while it ran

    // Called at every wait with the item waited at (more than once for a pause), and at every delay.
    std::function<void(std::size_t item)> onWait;
    std::function<void(uint32_t milliseconds)> onDelay;

private:
    void KeepWait();
};

// Installs a recording front end with these keys as the platform's; the pointer stays valid until
// the next front end is installed.
RecordingFrontEnd* UseRecording(std::vector<ScriptItem> items);

}  // namespace pctest
