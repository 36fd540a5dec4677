// The block of the results report: the configuration it was played with and its history columns.
#pragma once
#include <cstdint>
#include <string>

#include "kvl/model/history_table.h"

namespace kvl {

constexpr int REPORT_DASHES = 66;
constexpr int REPORT_GROUP_COLUMNS = 4;

// Block `block` of the history: a line of dashes, the configuration file's path, the block number,
// then its columns from the block's opening state on, `turn` + 1 of them, four a group, each row
// with its caption; a negative value is written as a dash.
std::string ResultsFormatBlock(const InvestmentHistory& h, const std::string& configPath, int16_t block,
                               int16_t turn);

}  // namespace kvl
