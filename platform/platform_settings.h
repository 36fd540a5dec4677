// The platform's settings from the environment (PC_ADAPTER, PC_SCALE, PC_TIME), checked before a
// program starts: a value outside its range stops the program with a message naming the values allowed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text_adapter.h"

namespace pc {

constexpr int DEFAULT_SCALE = 2;
constexpr int MAX_SCALE = 8;
// The virtual clock's latest start: 9999-12-31 23:59:59 UTC, far from where milliseconds overflow.
constexpr uint64_t MAX_START_SECONDS = 253402300799;

// "vga", "ega", "cga", "alt".
std::optional<AdapterKind> AdapterFromName(std::string_view name);
// A whole number from 1 to MAX_SCALE, digits only.
std::optional<int> ScaleFromText(std::string_view text);
// Seconds since 1970 from 0 to MAX_START_SECONDS, digits only.
std::optional<uint64_t> StartSecondsFromText(std::string_view text);

// The first fault of the settings both front ends read (PC_ADAPTER, PC_SCALE) as a message, or empty.
// An empty value counts as unset.
std::string SettingsFault();
// The settings' values, the defaults where unset or faulty.
AdapterKind SettingsAdapter();
int SettingsScale();

}  // namespace pc
