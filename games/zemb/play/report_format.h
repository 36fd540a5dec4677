// The text of one block of the enterprise game's results report.
#pragma once
#include <cstdint>
#include <string>

namespace zemb {

struct Session;

constexpr int REPORT_GROUP_TURNS = 5;  // turns side by side in the report
constexpr int REPORT_DASHES = 66;

// The block's section (code page 866): the dashes, the configuration name (configName), the
// block number, and its turns from the history table in groups of five.
std::string ResultsFormatBlock(Session& s, int16_t block);

}  // namespace zemb
