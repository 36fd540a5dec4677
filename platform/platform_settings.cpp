/*
 * Turns setting texts into values within their ranges. The parsers return nothing for a bad text;
 * SettingsFault makes a message of that, while SettingsAdapter and SettingsScale put the default
 * in its place. Nothing is cached: the environment is read again at each call.
 */
#include "platform_settings.h"

#include <array>
#include <cstdlib>

namespace pc {
namespace {

struct AdapterName {
    std::string_view name;
    AdapterKind kind;
};
constexpr std::array<AdapterName, 4> kAdapterNames = {{
    {"vga", AdapterKind::Vga},
    {"ega", AdapterKind::Ega},
    {"cga", AdapterKind::Cga},
    {"alt", AdapterKind::Alt},
}};

// Digits only, at most `limit`.
std::optional<uint64_t> Whole(std::string_view text, uint64_t limit) {
    // Nineteen digits stay below 2^64, so the value cannot wrap before it is compared with the
    // limit.
    if (text.empty() || text.size() > 19) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > limit) return std::nullopt;
    return value;
}

// An unset variable and an empty one look the same to callers. The view points into the
// environment, so it holds only while the variable is unchanged.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::optional<AdapterKind> AdapterFromName(std::string_view name) {
    for (const AdapterName& a : kAdapterNames) {
        if (a.name == name) return a.kind;
    }
    return std::nullopt;
}

std::optional<int> ScaleFromText(std::string_view text) {
    const auto value = Whole(text, MAX_SCALE);
    // Whole checks only the upper bound, so 0 is refused here.
    if (!value || *value < 1) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<uint64_t> StartSecondsFromText(std::string_view text) {
    return Whole(text, MAX_START_SECONDS);
}

std::string SettingsFault() {
    const std::string_view adapter = Env("PC_ADAPTER");
    // The parser refuses an empty name too, so an unset variable has to be let through first.
    if (!adapter.empty() && !AdapterFromName(adapter)) {
        return "PC_ADAPTER must be vga, ega, cga or alt, not '" + std::string(adapter) + "'.";
    }
    const std::string_view scale = Env("PC_SCALE");
    if (!scale.empty() && !ScaleFromText(scale)) {
        return "PC_SCALE must be a whole number from 1 to " + std::to_string(MAX_SCALE) + ", not '" +
               std::string(scale) + "'.";
    }
    return {};
}

AdapterKind SettingsAdapter() {
    return AdapterFromName(Env("PC_ADAPTER")).value_or(AdapterKind::Vga);
}

int SettingsScale() {
    return ScaleFromText(Env("PC_SCALE")).value_or(DEFAULT_SCALE);
}

}  // namespace pc
