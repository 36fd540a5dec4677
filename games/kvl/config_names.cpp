// The editor of the institutions' names: three funds, three enterprises, five banks.
#include <array>
#include <cstdio>
#include <cstring>

#include "cursor.h"
#include "editor.h"
#include "help.h"
#include "keys.h"
#include "kvl/construction.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/model/investment_config.h"
#include "kvl/topics.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

// Edits the names in a local copy, one row at a time, and puts the copy into the configuration
// when Esc ends the loop. Esc thus drops just the text being typed, while names already entered
// are kept. Each pass shows the current row as a field, reads a line and then stays or moves to a
// neighbouring row. The history's row names are rebuilt from the new names at the end.
constexpr int16_t LINE_COL = 1, FIELD_COL = 38;
// The captions are 37 characters long, so from column 1 the name falls at 38, exactly where the
// field is drawn; a caption of another length would break this.
constexpr uint8_t LINE_ATTR = 113, FIELD_ATTR = 52;
constexpr const char* FUND = "НАЗВАНИЕ ИНВЕСТИЦИОННОГО ФОНДА     : %-10s";
constexpr const char* ENTERPRISE = "НАЗВАНИЕ ПРОМЫШЛЕННОГО ПРЕДПРИЯТИЯ : %-10s";
constexpr const char* BANK = "НАЗВАНИЕ КОММЕРЧЕСКОГО БАНКА       : %-10s";
// A name ends with "#" in the configuration file.
constexpr char NAME_END = '#';
constexpr const char* NAME_END_LINE1 = "Неверно задано название:";
constexpr const char* NAME_END_LINE2 = "знак # в нем недопустим.";
constexpr unsigned NAME_END_SECONDS = 2;

using Names = std::array<InstitutionName, CONFIG_NAMES>;

const char* LineFormat(int row) {
    if (row < NAME_ENTERPRISES) return FUND;
    return row < NAME_BANKS ? ENTERPRISE : BANK;
}

void ShowLine(const Names& names, int row) {
    char text[80];
    std::snprintf(text, sizeof text, LineFormat(row), names[static_cast<std::size_t>(row)].data());
    ui::WinPutsAttrAt(WIN_NAMES, LINE_COL, row, text, LINE_ATTR);
}

void ShowField(const Names& names, int row) {
    char text[16];
    std::snprintf(text, sizeof text, "%-11s", names[static_cast<std::size_t>(row)].data());
    ui::WinPutsAttrAt(WIN_NAMES, FIELD_COL, row, "           ", FIELD_ATTR);
    ui::WinPutsAttrAt(WIN_NAMES, FIELD_COL, row, text, FIELD_ATTR);
}

void StoreName(InstitutionName& name, const char* typed) {
    // Clearing first removes the tail of a longer old name: "XY" over "ABCDE" would otherwise read
    // "XYCDE", as no terminator is copied.
    name.fill('\0');
    std::memcpy(name.data(), typed, strnlen(typed, CONFIG_NAME_LENGTH));
}

}  // namespace

void ConfigEditNames(Session& s) {
    Names names = s.model.config.names;
    ui::WinOpen(WIN_NAMES);
    for (int row = 0; row < CONFIG_NAMES; ++row) ShowLine(names, row);
    ui::CursorShow();
    int row = 0;
    for (;;) {
        ui::HelpSetTopic(topic::NAMES_EDITOR);
        ShowField(names, row);
        ui::WinGotoXY(WIN_NAMES, FIELD_COL, static_cast<int16_t>(row));
        std::array<char, CONFIG_NAME_LENGTH + 1> typed{};
        const int16_t r = ui::WinInputLimited(WIN_NAMES, typed.data(), typed.size(), CONFIG_NAME_LENGTH);
        int next = row;
        if (r == ui::KEY_ESC) break;
        if (r == ui::EDIT_TEXT_DONE) {
            if (std::strchr(typed.data(), NAME_END) != nullptr) {
                GameMessage(6, NAME_END_LINE1, 6, NAME_END_LINE2, NAME_END_SECONDS);
                // The refused text is not stored; the next pass shows the old name again and reads
                // into a fresh buffer.
                continue;
            }
            StoreName(names[static_cast<std::size_t>(row)], typed.data());
            next = row + 1;
        } else if (r == ui::EDIT_ENTER_FIRST || r == ui::KEY_DOWN) {
            // Moving on without typed text stores nothing, so a name can be passed over without
            // being emptied.
            next = row + 1;
        } else if (r == ui::KEY_UP) {
            next = row - 1;
        }
        if (next != row) {
            ShowLine(names, row);
            // Adding the count first keeps the remainder from going negative: of 11 names, -1
            // becomes 10 and 11 becomes 0.
            row = (next + CONFIG_NAMES) % CONFIG_NAMES;
        }
    }
    ShowLine(names, row);
    ui::CursorHide();
    ui::WinClose(WIN_NAMES);
    s.model.config.names = names;
    // Must follow the assignment above, because it reads the names from the configuration.
    HistoryBuildRowNames(s.model.history, s.model.config);
}

}  // namespace kvl
