// An in-process front end for unit tests: hands over scripted keys while the code under test waits,
// keeps a virtual clock and records the speaker.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend.h"

namespace pctest {

// Thrown when the code under test waits for a key and none is left.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("key script used up") {}
};

struct ScriptItem {
    uint16_t keyWord = 0;  // 0: a pause
    uint32_t waitMs = 0;   // for a pause: milliseconds the clock runs on before the next key
};

class ScriptedFrontEnd : public pc::FrontEnd {
public:
    explicit ScriptedFrontEnd(uint64_t startMs = 946728000000ull) : nowMs_(startMs) {}
    void WaitForKey() override;
    void EmptyPoll(uint32_t run) override;
    void Delay(uint32_t milliseconds) override {
        nowMs_ += milliseconds;
        delayed_ += milliseconds;
    }
    uint64_t NowMs() override { return nowMs_; }
    void Tone(unsigned hertz) override { tones_.push_back(hertz); }
    void Bell() override { ++bells_; }
    void Shutdown() override {}

    std::vector<ScriptItem> items;
    std::size_t next = 0;
    const std::vector<unsigned>& Tones() const { return tones_; }
    int Bells() const { return bells_; }
    uint64_t DelayedMs() const { return delayed_; }
    bool Finished() const { return next >= items.size(); }

private:
    void Serve();
    uint64_t nowMs_;
    bool waiting_ = false;
    uint64_t waitUntil_ = 0;
    std::vector<unsigned> tones_;
    int bells_ = 0;
    uint64_t delayed_ = 0;
};

// Installs a scripted front end as the platform's; the returned pointer stays valid until the next call.
// Keys are given as key words, or as text through Keys("...") (866 bytes, typed one by one).
ScriptedFrontEnd* UseScript(std::vector<ScriptItem> items);
std::vector<ScriptItem> Keys(const std::string& text866);
ScriptItem Key(uint16_t keyWord);
ScriptItem Pause(uint32_t milliseconds);
std::vector<ScriptItem> operator+(std::vector<ScriptItem> a, const std::vector<ScriptItem>& b);
std::vector<ScriptItem> operator+(std::vector<ScriptItem> a, ScriptItem b);
// The text's characters, then Enter.
std::vector<ScriptItem> Type(const std::string& text866);
// One key times over.
std::vector<ScriptItem> Repeat(uint16_t keyWord, int times);

}  // namespace pctest
