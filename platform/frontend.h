// The front end under the platform: the SDL2 window or the headless runner.
#pragma once
#include <cstdint>
#include <memory>

namespace pc {

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // The program waits for a key and the queue is empty (idle call, blocking read): take in events,
    // show the screen, let time pass a little. It may put keys into the queue.
    virtual void WaitForKey() = 0;
    // A plain poll found the queue empty; run counts the empty polls in a row.
    virtual void EmptyPoll(uint32_t run) = 0;
    // Let the given milliseconds pass (the screen is shown first).
    virtual void Delay(uint32_t milliseconds) = 0;
    // Milliseconds since 1970.
    virtual uint64_t NowMs() = 0;
    // Speaker: frequency in hertz, 0 for silence; the bell is a short tone.
    virtual void Tone(unsigned hertz) = 0;
    virtual void Bell() = 0;
    // The program ends: close the window or write the last dumps.
    virtual void Shutdown() = 0;
};

FrontEnd& CurrentFrontEnd();
void SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd);

std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd();  // reads PC_KEYS, PC_DUMP, PC_TIME
std::unique_ptr<FrontEnd> MakeSdlFrontEnd();       // nullptr when no window can be opened

}  // namespace pc
