/*
 * Turns the text of a key script into a list of steps. ParseKeyScript goes through the text once;
 * its lambdas share the position and the line count, skip blanks and comments, and cut out words.
 * Quoted text becomes one key step per character, a command word takes one argument from its own
 * line, and any other word is looked up by KeyWordForName. The first fault ends the parse, and the
 * steps gathered before it stay in the vector.
 */
#include "key_script.h"

#include <array>
#include <cctype>

#include "cp866.h"
#include "keyboard.h"

namespace pc {
namespace {

struct NamedKey {
    std::string_view name;
    uint16_t word;
};

// Names match exactly, case included. The last three words are given as scan code and ASCII byte:
// Ctrl-Enter is the Enter key 0x1C with character 0x0A.
constexpr std::array<NamedKey, 21> kNamedKeys = {{
    {"Enter", keyword::ENTER}, {"Esc", keyword::ESC},     {"Tab", keyword::TAB},         {"Backspace", keyword::BACKSPACE},
    {"Space", keyword::SPACE}, {"Up", keyword::UP},       {"Down", keyword::DOWN},       {"Left", keyword::LEFT},
    {"Right", keyword::RIGHT}, {"Home", keyword::HOME},   {"End", keyword::END},         {"PgUp", keyword::PGUP},
    {"PgDn", keyword::PGDN},   {"Ins", keyword::INS},     {"Del", keyword::DEL},         {"Ctrl-Q", keyword::CTRL_Q},
    {"Ctrl-Z", keyword::CTRL_Z}, {"Keypad5", keyword::KEYPAD5}, {"Ctrl-Enter", 0x1C0A}, {"Shift-Tab", 0x0F00},
    {"Ctrl-Backspace", 0x0E7F},
}};

// Takes F1 to F10 only: "F10" gives 10, while "F0", "F11" and "F" give nothing.
std::optional<int> FunctionKeyNumber(std::string_view s) {
    if (s.size() < 2 || s[0] != 'F') return std::nullopt;
    int n = 0;
    for (char c : s.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 10) return std::nullopt;
    return n;
}

bool ParseNumber(std::string_view s, uint32_t& out) {
    // Nine digits reach 999999999 at most, which fits 32 bits, so the loop needs no overflow
    // check. On failure `out` is left alone.
    if (s.empty() || s.size() > 9) return false;
    uint32_t v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + static_cast<uint32_t>(c - '0');
    }
    out = v;
    return true;
}

// No slash passes, so the name cannot point into another directory; "." and ".." are refused
// because they name directories themselves.
bool ValidDumpName(std::string_view s) {
    if (s.empty() || s == "." || s == "..") return false;
    for (char c : s) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    }
    return true;
}

}  // namespace

// Tries the table first, then a bare function key, then the prefixes. "Ctrl-F4" loses its prefix,
// "F4" gives 4, and CtrlF(4) is (0x5D + 4) << 8 = 0x6100.
std::optional<uint16_t> KeyWordForName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == name) return k.word;
    }
    if (auto n = FunctionKeyNumber(name)) return keyword::F(*n);
    struct Prefix {
        std::string_view text;
        uint16_t (*word)(int);
    };
    constexpr std::array<Prefix, 3> prefixes = {{
        {"Alt-", keyword::AltF}, {"Ctrl-", keyword::CtrlF}, {"Shift-", keyword::ShiftF},
    }};
    for (const Prefix& p : prefixes) {
        // substr clamps the length, so a name shorter than the prefix just compares unequal.
        if (name.substr(0, p.text.size()) != p.text) continue;
        std::string_view rest = name.substr(p.text.size());
        if (auto n = FunctionKeyNumber(rest)) return p.word(*n);
        // Only Ctrl takes a letter, and only a capital one. 'C' becomes code 3, for which
        // KeyWordForChar gives 0x2E03; 'M' becomes 13 and so yields the word of Enter.
        if (p.text == "Ctrl-" && rest.size() == 1 && std::isupper(static_cast<unsigned char>(rest[0]))) {
            return KeyWordForChar(static_cast<uint8_t>(rest[0] - 'A' + 1));
        }
    }
    return std::nullopt;
}

bool ParseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, ScriptError& error) {
    steps.clear();
    int line = 1;
    std::size_t i = 0;
    auto fail = [&](int at, std::string message) {
        error.line = at;
        error.message = std::move(message);
        return false;
    };
    // The only place where lines are counted. A comment stops before its newline, so that the next
    // turn of the loop counts it.
    auto skipBlanks = [&]() {
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                ++line;
                ++i;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#') {
                while (i < text.size() && text[i] != '\n') ++i;
            } else {
                break;
            }
        }
    };
    // A '#' ends a word even without a blank before it. A quote does not, so a key name and a
    // quoted text need a blank between them.
    auto word = [&]() {
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '#') ++i;
        return text.substr(start, i - start);
    };
    for (;;) {
        skipBlanks();
        if (i >= text.size()) return true;
        const int at = line;
        if (text[i] == '"') {
            ++i;
            std::string utf8;
            bool closed = false;
            while (i < text.size()) {
                char c = text[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Text may not run over a line end; this also keeps the line count right, since
                // newlines are not counted here.
                if (c == '\n') return fail(at, "unclosed quote");
                // A backslash escapes only a quote or another backslash; before any other
                // character it stays in the text as typed.
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) c = text[i++];
                utf8 += c;
            }
            if (!closed) return fail(at, "unclosed quote");
            // The text is converted as a whole, because one character may take several bytes in
            // UTF-8. Each resulting 866 byte is then one key.
            for (char c : Utf8ToCp866(utf8)) {
                const uint16_t w = KeyWordForChar(static_cast<uint8_t>(c));
                if (w == 0) return fail(at, "a character in the text cannot be typed");
                ScriptStep step;
                step.kind = ScriptStep::Kind::Key;
                step.keyWord = w;
                step.line = at;
                steps.push_back(step);
            }
            continue;
        }
        const std::string_view token = word();
        if (token == "dump" || token == "shot" || token == "trace" || token == "wait") {
            // the argument stays on the same line
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
            // With no argument on the line this is empty, since the newline was not skipped, and
            // both checks below refuse an empty word.
            const std::string_view arg = word();
            ScriptStep step;
            step.line = at;
            if (token == "wait") {
                if (!ParseNumber(arg, step.waitMs)) return fail(at, "wait needs a number of milliseconds");
                step.kind = ScriptStep::Kind::Wait;
            } else {
                if (!ValidDumpName(arg)) return fail(at, std::string(token) + " needs a plain file name");
                step.kind = token == "dump"   ? ScriptStep::Kind::Dump
                            : token == "shot" ? ScriptStep::Kind::Shot
                                              : ScriptStep::Kind::Trace;
                step.name = std::string(arg);
            }
            steps.push_back(step);
            continue;
        }
        const auto w = KeyWordForName(token);
        if (!w) return fail(at, "unknown key name '" + std::string(token) + "'");
        ScriptStep step;
        step.kind = ScriptStep::Kind::Key;
        step.keyWord = *w;
        step.line = at;
        steps.push_back(step);
    }
}

}  // namespace pc
