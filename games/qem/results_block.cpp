// The results report's block: formatted whole, then one checked append through the dialogs.
#include "qem/results_block.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "qem/screens.h"
#include "results_report.h"

namespace qem {
namespace {

// The first group holds six columns, since column 0 is the start state and comes before the first
// five periods.
constexpr int FIRST_GROUP_LAST = 5;
constexpr int GROUP_SIZE = 5;

// Formats one short piece into a fixed buffer. The return value of vsnprintf is the length the
// full text would have had, so it is capped at 127 to avoid reading past the buffer; longer text
// is cut. A negative result, meaning a format error, adds nothing.
void Append(std::string& out, const char* format, ...) {
    char cell[128];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(cell, sizeof cell, format, args);
    va_end(args);
    if (n > 0) out.append(cell, static_cast<std::size_t>(std::min<int>(n, sizeof cell - 1)));
}

// Columns 0 .. last of a table whose column 0 is slot first, in groups.
template <std::size_t ROWS, std::size_t SLOTS>
void AppendGroups(std::string& out, const char* heading, const std::array<const char*, ROWS>& captions,
                  const std::array<std::array<float, SLOTS>, ROWS>& table, int first, int last) {
    // For last = 12 the groups are 0 to 5, 6 to 10 and 11 to 12. With last = 0 only the start
    // state is printed.
    for (int from = 0; from <= last;) {
        const int to = std::min(last, from == 0 ? FIRST_GROUP_LAST : from + GROUP_SIZE - 1);
        out += heading;
        for (int c = from; c <= to; ++c) Append(out, "%9d", c);
        out += "\n";
        for (std::size_t row = 0; row < ROWS; ++row) {
            Append(out, "\n%s", captions[row]);
            for (int c = from; c <= to; ++c) {
                const int slot = first + c;
                // A column that falls outside the table is printed as 0.0 instead of reading past
                // the array, so the columns stay aligned.
                const float v = slot >= 0 && slot < static_cast<int>(SLOTS)
                                    ? table[row][static_cast<std::size_t>(slot)]
                                    : 0.0f;
                Append(out, "%9.1f", static_cast<double>(v));
            }
        }
        out += "\n\n";
        from = to + 1;
    }
}

}  // namespace

// The counters serve as the last column numbers, so a block with 3 computed months prints four
// columns, 0 to 3. The block's first slot is looked up separately for months and quarters.
std::string ResultsFormatBlock(const AccountingModelState& model) {
    const AccountingHistory& h = model.history;
    const int months = model.month.monthsInBlock;
    const int quarters = model.month.quarterInBlock;
    std::string out = "------------------------------------------------------------------\n";
    Append(out, "\n                Результаты игры в блоке  N: %d \n\n", h.blockNumber);
    Append(out, "\n                 Результаты игры за %d партий\n\n", months);
    AppendGroups(out, "\n         номера партий:", MONTH_CAPTION, h.monthHistory,
                 shell::BlockSlotsFirst(h.turnSlots, h.blockNumber), months);
    Append(out, "\n              Баланс предприятия за %d кварталов\n\n", quarters);
    AppendGroups(out, "\n      номера кварталов:", QUARTER_CAPTION, h.quarterBalanceHistory,
                 shell::BlockSlotsFirst(h.quarterSlots, h.blockNumber), quarters);
    return out;
}

// Before the first month is computed there is nothing to report, and the caller gets the same -1
// as for a failed write.
int16_t ResultsAppendBlock(Session& s) {
    if (s.model.month.monthsInBlock == 0) return -1;
    const std::string block = ResultsFormatBlock(s.model);
    return shell::ResultsAppendText(s.report, block) == shell::ResultsAppend::Written ? 1 : -1;
}

}  // namespace qem
