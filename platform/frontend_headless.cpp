#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cp866.h"
#include "frontend.h"
#include "key_script.h"
#include "keyboard.h"
#include "program.h"
#include "render.h"
#include "text_adapter.h"

namespace pc {
namespace {

// Empty polls in a row after which a polling loop counts as waiting for a key.
constexpr uint32_t BUSY_POLL_RUN = 1000;
constexpr uint64_t DEFAULT_START_SECONDS = 946728000;  // 2000-01-01 12:00:00 UTC

std::string EnvOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? v : fallback;
}

class HeadlessFrontEnd : public FrontEnd {
public:
    HeadlessFrontEnd(std::vector<ScriptStep> steps, std::string dumpDir, uint64_t startMs)
        : steps_(std::move(steps)), dumpDir_(std::move(dumpDir)), nowMs_(startMs) {}

    void WaitForKey() override { Serve(); }

    void EmptyPoll(uint32_t run) override {
        if (run < BUSY_POLL_RUN) return;
        Serve();
    }

    void Delay(uint32_t milliseconds) override { nowMs_ += milliseconds; }
    uint64_t NowMs() override { return nowMs_; }

    void Tone(unsigned hertz) override {
        if (hertz == toneHz_) return;
        toneHz_ = hertz;
        Log(hertz == 0 ? std::string("nosound") : "sound " + std::to_string(hertz));
    }
    void Bell() override { Log("bell"); }

    void Shutdown() override {
        if (sound_ != nullptr) {
            std::fclose(sound_);
            sound_ = nullptr;
        }
    }

private:
    // The program waits for a key: write the dumps that come first, then serve a wait or hand over a key.
    void Serve() {
        while (next_ < steps_.size()) {
            const ScriptStep& step = steps_[next_];
            switch (step.kind) {
                case ScriptStep::Kind::Dump:
                    WriteDump(step.name);
                    ++next_;
                    break;
                case ScriptStep::Kind::Shot:
                    WriteShot(step.name);
                    ++next_;
                    break;
                case ScriptStep::Kind::Wait:
                    if (!waiting_) {
                        waiting_ = true;
                        waitUntil_ = nowMs_ + step.waitMs;
                    }
                    if (nowMs_ < waitUntil_) {
                        nowMs_ += 1;  // time passes in small steps while the program waits
                        return;
                    }
                    waiting_ = false;
                    ++next_;
                    break;
                case ScriptStep::Kind::Key:
                    KeyboardPush(step.keyWord);
                    ++next_;
                    return;
            }
        }
        End();
    }

    [[noreturn]] void End() {
        WriteDump("end");
        WriteShot("end");
        std::fprintf(stderr, "headless: the key script is used up; screen written to %s/end.txt\n", dumpDir_.c_str());
        Exit(3);
    }

    void WriteDump(const std::string& name) {
        const uint8_t* mem = TextMemory();
        std::string text, attrs;
        static const char* hex = "0123456789ABCDEF";
        for (int row = 0; row < TEXT_ROWS; ++row) {
            std::string line;
            for (int col = 0; col < TEXT_COLUMNS; ++col) {
                const uint8_t ch = mem[row * 160 + col * 2];
                const uint8_t at = mem[row * 160 + col * 2 + 1];
                line += static_cast<char>(ch == 0 ? ' ' : ch);
                attrs += hex[at >> 4];
                attrs += hex[at & 15];
            }
            text += ScreenToUtf8(line);
            text += '\n';
            attrs += '\n';
        }
        WriteFile(dumpDir_ + "/" + name + ".txt", text);
        WriteFile(dumpDir_ + "/" + name + ".attr", attrs);
    }

    static std::string ScreenToUtf8(const std::string& cells) {
        std::string out;
        for (char c : cells) {
            const auto b = static_cast<uint8_t>(c);
            // the screen shows glyphs for control codes too
            std::string one(1, c);
            out += b < 0x20 || b == 0x7F ? GlyphUtf8(b) : Cp866ToUtf8(one);
        }
        return out;
    }

    static std::string GlyphUtf8(uint8_t b) {
        const char32_t cp = Cp866ToUnicode(b);
        std::string out;
        if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return out;
    }

    void WriteShot(const std::string& name) {
        Image image;
        RenderDisplay(image, true);
        if (!WritePng(dumpDir_ + "/" + name + ".png", image)) {
            std::fprintf(stderr, "headless: cannot write %s/%s.png\n", dumpDir_.c_str(), name.c_str());
        }
    }

    void WriteFile(const std::string& path, const std::string& content) {
        FILE* f = std::fopen(path.c_str(), "wb");
        bool ok = f != nullptr && std::fwrite(content.data(), 1, content.size(), f) == content.size();
        if (f != nullptr) ok = std::fflush(f) == 0 && !std::ferror(f) && std::fclose(f) == 0 && ok;
        if (!ok) std::fprintf(stderr, "headless: cannot write %s\n", path.c_str());
    }

    void Log(const std::string& what) {
        if (sound_ == nullptr && !soundTried_) {
            soundTried_ = true;
            sound_ = std::fopen((dumpDir_ + "/sound.log").c_str(), "w");
        }
        if (sound_ != nullptr) {
            std::fprintf(sound_, "%llu %s\n", static_cast<unsigned long long>(nowMs_), what.c_str());
            std::fflush(sound_);
        }
    }

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::string dumpDir_;
    uint64_t nowMs_;
    bool waiting_ = false;
    uint64_t waitUntil_ = 0;
    unsigned toneHz_ = 0;
    FILE* sound_ = nullptr;
    bool soundTried_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd() {
    std::vector<ScriptStep> steps;
    const char* keysPath = std::getenv("PC_KEYS");
    if (keysPath != nullptr && *keysPath != '\0') {
        std::ifstream in(keysPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "headless: cannot read the key script %s\n", keysPath);
            std::exit(2);
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        ScriptError error;
        if (!ParseKeyScript(buffer.str(), steps, error)) {
            std::fprintf(stderr, "%s:%d: %s\n", keysPath, error.line, error.message.c_str());
            std::exit(2);
        }
    }
    uint64_t startSeconds = DEFAULT_START_SECONDS;
    const std::string time = EnvOr("PC_TIME", "");
    if (!time.empty()) {
        char* end = nullptr;
        const unsigned long long v = std::strtoull(time.c_str(), &end, 10);
        if (end == nullptr || *end != '\0') {
            std::fprintf(stderr, "headless: PC_TIME must be seconds since 1970\n");
            std::exit(2);
        }
        startSeconds = v;
    }
    // the virtual clock's time of day is read in UTC, the same on every machine
    setenv("TZ", "UTC0", 1);
    tzset();
    return std::make_unique<HeadlessFrontEnd>(std::move(steps), EnvOr("PC_DUMP", "."), startSeconds * 1000);
}

}  // namespace pc
