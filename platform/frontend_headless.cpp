/*
 * Runs a program without a window, driven by a key script. When the program waits for a key, or
 * has polled in vain long enough, Serve works through the script's steps, writing text dumps and
 * PNG shots of the screen, until it hands over one key or lets a millisecond of a wait pass. Time
 * is virtual: nowMs_ moves only in Delay and during wait steps. The settings are read before the
 * front end exists, so a faulty one ends the process early; a failed write or a used-up script
 * ends it later with its own exit code.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cp866.h"
#include "frontend.h"
#include "host_file.h"
#include "key_script.h"
#include "keyboard.h"
#include "platform_settings.h"
#include "program.h"
#include "render.h"
#include "text_adapter.h"

namespace pc {
namespace {

// Empty polls in a row after which a polling loop counts as waiting for a key.
constexpr uint32_t BUSY_POLL_RUN = 1000;
constexpr uint64_t DEFAULT_START_SECONDS = 946728000;  // 2000-01-01 12:00:00 UTC
// Delays from this long on are traced: a message the program shows for a while.
constexpr uint32_t TRACE_MIN_MS = 300;
constexpr std::size_t MAX_SCRIPT_BYTES = 16 * 1024 * 1024;

// Exit codes of the harness itself.
constexpr int EXIT_BAD_SETTING = 2;  // a setting or the key script is faulty: the program never started
// The program asked for another key after the last step. Scripts that outlast the program never
// lead here.
constexpr int EXIT_SCRIPT_USED_UP = 3;
constexpr int EXIT_DUMP_FAILED = 4;  // a dump, shot or the sound log could not be written

// A variable set to the empty string counts as unset and gives the fallback.
std::string EnvOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? v : fallback;
}

[[noreturn]] void Refuse(const std::string& message) {
    std::fprintf(stderr, "headless: %s\n", message.c_str());
    std::exit(EXIT_BAD_SETTING);
}

class HeadlessFrontEnd : public FrontEnd {
public:
    HeadlessFrontEnd(std::vector<ScriptStep> steps, std::string dumpDir, uint64_t startMs)
        : steps_(std::move(steps)), dumpDir_(std::move(dumpDir)), nowMs_(startMs) {}

    void WaitForKey() override { Serve(); }

    void EmptyPoll(uint32_t run) override {
        // Polls 1 to 999 of a run return at once; the 1000th and each later one serve the script,
        // so a wait step moves on by one millisecond per poll from there.
        if (run < BUSY_POLL_RUN) return;
        Serve();
    }

    void Delay(uint32_t milliseconds) override {
        if (!traceName_.empty() && milliseconds >= TRACE_MIN_MS) {
            // Dumped before the clock moves, so the file shows the screen as it stands when the
            // delay begins. With the trace name "a" the files are a-1, a-2 and so on.
            WriteDump(traceName_ + "-" + std::to_string(++traceCount_));
        }
        nowMs_ += milliseconds;
    }
    uint64_t NowMs() override { return nowMs_; }

    void Tone(unsigned hertz) override {
        // Only changes reach the log. The tone starts at 0, so switching off a silent speaker
        // leaves no line.
        if (hertz == toneHz_) return;
        toneHz_ = hertz;
        Log(hertz == 0 ? std::string("nosound") : "sound " + std::to_string(hertz));
    }
    void Bell() override { Log("bell"); }

    void Shutdown() override {
        if (sound_ != nullptr) {
            std::fclose(sound_);
            // Cleared so that a second call does not close the file twice; a later Log opens it
            // again.
            sound_ = nullptr;
        }
    }

private:
    // The program waits for a key: write the dumps that come first, then serve a wait or hand over a key.
    void Serve() {
        // Steps that take no time run on in this loop; only a key or an unfinished wait returns to
        // the program.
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
                case ScriptStep::Kind::Trace:
                    traceName_ = step.name;
                    traceCount_ = 0;
                    ++next_;
                    break;
                case ScriptStep::Kind::Wait:
                    // The deadline is set once, on the first call that meets the step. A 50 ms
                    // wait returns from 50 calls, each adding 1 ms; the 51st finds the deadline
                    // reached and goes on to the next step at once.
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
        // Reached on the first wait after the last key was taken, so the final dump shows what the
        // program made of that key. Without a script this is the first wait of all.
        End();
    }

    [[noreturn]] void End() {
        WriteDump("end");
        WriteShot("end");
        std::fprintf(stderr, "headless: the key script is used up; screen written to %s/end.txt\n",
                     dumpDir_.c_str());
        Exit(EXIT_SCRIPT_USED_UP);
    }

    // What the harness writes could not be written: the run's evidence is missing, so it ends here.
    [[noreturn]] void Fail(const std::string& what) {
        // Set before Exit so that Log stays silent from here on and cannot run into Fail again
        // while the program ends.
        failed_ = true;
        std::fprintf(stderr, "headless: cannot write %s; the run stops\n", what.c_str());
        Exit(EXIT_DUMP_FAILED);
    }

    // Writes two files per screen: .txt with the characters as UTF-8 and .attr with two hex digits
    // per cell, attribute 0x1F becoming "1F". A row takes 160 bytes, character first and attribute
    // second, so row 2, column 3 lies at 326 and 327.
    void WriteDump(const std::string& name) {
        const uint8_t* mem = TextMemory();
        std::string text, attrs;
        static const char* hex = "0123456789ABCDEF";
        for (int row = 0; row < TEXT_ROWS; ++row) {
            std::string line;
            for (int col = 0; col < TEXT_COLUMNS; ++col) {
                const uint8_t ch = mem[row * 160 + col * 2];
                const uint8_t at = mem[row * 160 + col * 2 + 1];
                // A zero byte is shown as a blank, which keeps the columns aligned.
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

    // Encodes by hand in two or three bytes, which is right for code points from 0x80 to 0xFFFF.
    // U+263A, for instance, becomes E2 98 BA.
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

    // A file of the dump directory is written beside its old self and renamed over it.
    static std::string PartPath(const std::string& path) { return path + ".part"; }

    // The rename puts the finished file in place in one step, so a reader finds the old or the new
    // content, not half of one.
    bool Replace(const std::string& part, const std::string& path) {
        if (std::rename(part.c_str(), path.c_str()) == 0) return true;
        std::remove(part.c_str());
        return false;
    }

    void WriteShot(const std::string& name) {
        Image image;
        RenderDisplay(image, true);
        const std::string path = dumpDir_ + "/" + name + ".png";
        const std::string part = PartPath(path);
        // The rename is tried only after the PNG was written in full, so a failed shot leaves the
        // earlier one in place.
        if (!WritePng(part, image) || !Replace(part, path)) {
            std::remove(part.c_str());
            Fail(path);
        }
    }

    void WriteFile(const std::string& path, const std::string& content) {
        const std::string part = PartPath(path);
        FILE* f = std::fopen(part.c_str(), "wb");
        // Fail does not return, so f is valid below.
        if (f == nullptr) Fail(path + " (" + std::strerror(errno) + ")");
        bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size();
        // The flush stands first in the condition so that it runs even after a short write.
        ok = std::fflush(f) == 0 && !std::ferror(f) && ok;
        // Copied now because fclose and remove may change errno before the message is built.
        int error = ok ? 0 : errno;
        // The file is closed in either case, but a close error counts only when nothing failed
        // earlier.
        if (std::fclose(f) != 0 && ok) {
            ok = false;
            error = errno;
        }
        if (ok && std::rename(part.c_str(), path.c_str()) != 0) {
            ok = false;
            error = errno;
        }
        if (!ok) {
            std::remove(part.c_str());
            Fail(path + " (" + std::strerror(error) + ")");
        }
    }

    // Each line holds the virtual time in milliseconds and the event, such as "946728000000 bell".
    void Log(const std::string& what) {
        if (failed_) return;
        if (sound_ == nullptr) {
            // The first opening empties a log left by an earlier run; one after Shutdown appends,
            // so this run's lines survive.
            sound_ = std::fopen((dumpDir_ + "/sound.log").c_str(), soundStarted_ ? "a" : "w");
            soundStarted_ = true;
            if (sound_ == nullptr) Fail(dumpDir_ + "/sound.log (" + std::strerror(errno) + ")");
        }
        if (std::fprintf(sound_, "%llu %s\n", static_cast<unsigned long long>(nowMs_), what.c_str()) < 0 ||
            std::fflush(sound_) != 0) {
            Fail(dumpDir_ + "/sound.log (" + std::strerror(errno) + ")");
        }
    }

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::string dumpDir_;
    uint64_t nowMs_;
    // True while the current wait step has its deadline in waitUntil_.
    bool waiting_ = false;
    uint64_t waitUntil_ = 0;
    std::string traceName_;  // empty until the script says trace
    int traceCount_ = 0;
    unsigned toneHz_ = 0;
    FILE* sound_ = nullptr;
    bool soundStarted_ = false;
    bool failed_ = false;
};

std::vector<ScriptStep> ReadScript() {
    std::vector<ScriptStep> steps;
    const std::string path = EnvOr("PC_KEYS", "");
    if (path.empty()) return steps;
    std::string text, error;
    if (!ReadRegularFile(path, MAX_SCRIPT_BYTES, text, error)) {
        Refuse("cannot read the key script " + path + ": " + error);
    }
    ScriptError fault;
    if (!ParseKeyScript(text, steps, fault)) {
        // Printed as path:line: message, unlike the other refusals, to point at the faulty line.
        std::fprintf(stderr, "%s:%d: %s\n", path.c_str(), fault.line, fault.message.c_str());
        std::exit(EXIT_BAD_SETTING);
    }
    return steps;
}

uint64_t StartSeconds() {
    const std::string text = EnvOr("PC_TIME", "");
    if (text.empty()) return DEFAULT_START_SECONDS;
    const auto seconds = StartSecondsFromText(text);
    if (!seconds) {
        Refuse("PC_TIME must be whole seconds since 1970 from 0 to " + std::to_string(MAX_START_SECONDS) +
               " (the end of the year 9999), not '" + text + "'");
    }
    return *seconds;
}

// The dump directory, made with its parents when missing.
std::string DumpDirectory() {
    const std::string dir = EnvOr("PC_DUMP", ".");
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A directory that exists already is no error. This second check resets the error code, hence
    // the two messages below.
    if (error || !std::filesystem::is_directory(dir, error)) {
        std::fprintf(stderr, "headless: cannot make the dump directory %s: %s\n", dir.c_str(),
                     error ? error.message().c_str() : "not a directory");
        std::exit(EXIT_DUMP_FAILED);
    }
    return dir;
}

}  // namespace

// The script and the start time are checked before the dump directory is made, so a faulty setting
// leaves nothing behind on disk.
std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd() {
    std::vector<ScriptStep> steps = ReadScript();
    const uint64_t startSeconds = StartSeconds();
    std::string dumpDir = DumpDirectory();
    // the virtual clock's time of day is read in UTC, the same on every machine
    setenv("TZ", "UTC0", 1);
    // Makes the C library take up the changed TZ.
    tzset();
    return std::make_unique<HeadlessFrontEnd>(std::move(steps), std::move(dumpDir), startSeconds * 1000);
}

}  // namespace pc
