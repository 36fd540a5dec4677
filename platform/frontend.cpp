/*
 * Holds the process's one front end in a function-local static, built on first use, so platform
 * calls work even before a program has chosen a window or a script.
 */
#include "frontend.h"

#include <chrono>
#include <thread>

namespace pc {
namespace {

// Until a program's main chooses one: real time, no window, no keys.
class NullFrontEnd : public FrontEnd {
public:
    void WaitForKey() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
    void EmptyPoll(uint32_t) override {}
    void Delay(uint32_t) override {}
    uint64_t NowMs() override {
        using namespace std::chrono;
        return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }
    void Tone(unsigned) override {}
    void Bell() override {}
    void Shutdown() override {}
};

std::unique_ptr<FrontEnd>& Slot() {
    static std::unique_ptr<FrontEnd> frontEnd = std::make_unique<NullFrontEnd>();
    return frontEnd;
}

}  // namespace

FrontEnd& CurrentFrontEnd() { return *Slot(); }

void SetFrontEnd(std::unique_ptr<FrontEnd> frontEnd) {
    // Null brings the null front end back, so CurrentFrontEnd can always dereference. The
    // assignment destroys the old object; references taken earlier dangle.
    Slot() = frontEnd ? std::move(frontEnd) : std::make_unique<NullFrontEnd>();
}

}  // namespace pc
