// The headless key script: key names, "text", dump NAME, shot NAME, trace NAME, wait MS, # comments.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

struct ScriptStep {
    enum class Kind { Key, Dump, Shot, Trace, Wait };
    Kind kind = Kind::Key;
    uint16_t keyWord = 0;
    std::string name;  // dump, shot and trace
    uint32_t waitMs = 0;
    int line = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The key word of a key name ("F1", "Enter", "Ctrl-F4", ...), or nothing.
std::optional<uint16_t> KeyWordForName(std::string_view name);

// Parses a whole script; on failure `error` tells the line and the fault.
bool ParseKeyScript(std::string_view text, std::vector<ScriptStep>& steps, ScriptError& error);

}  // namespace pc
