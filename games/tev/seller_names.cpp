// F8 before a block's first turn: the names of the eight seller firms, typed row by row.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "cursor.h"
#include "editor_field.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "screen.h"
#include "tev/game.h"
#include "tev/key_lines.h"
#include "tev/screens.h"
#include "tev/topics.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

// Edits the seller names in place, one row at a time, until Esc. AuctionEditSellerNames draws all
// rows, then repeatedly highlights one, lets SellerNameEntry read into a fresh buffer and acts on
// the code it returns. The model changes only through StoreName, and only when Enter ended a
// nonempty entry. The other codes close the window, open the history or move to another row.
constexpr int16_t NAME_COL = 27;
constexpr uint8_t NAME_ATTR = 0x76;
constexpr uint8_t FIELD_ATTR = 0x1F;
constexpr const char* TITLE = " Названия фирм-продавцов ";
constexpr int16_t TITLE_X = 26, TITLE_Y = 6;
constexpr uint8_t TITLE_ATTR = 0x74;
constexpr const char* FIELD_BLANKS = "        ";

// Asks about the key read last, so it must be called before another key is read. Extended keys are
// refused even if their code falls in the character range; codes above 127 pass.
bool IsCharacterKey(int16_t key) {
    return !ui::LastKeyExtended() && key >= ' ' && key != 127;
}

void PutName(const Session& s, int16_t row, uint8_t attr) {
    char text[SELLER_NAME_LENGTH + 1];
    std::snprintf(text, sizeof text, "%8s", s.model.sellerNames[static_cast<std::size_t>(row)].data());
    ui::WinPutsAttrAt(WIN_SELLER_NAMES, NAME_COL, row, text, attr);
}

void StoreName(Session& s, int16_t row, const char* typed) {
    SellerName& name = s.model.sellerNames[static_cast<std::size_t>(row)];
    // Clears the whole name first, so that a shorter one keeps no tail: XY typed over ABCDEFGH
    // leaves XY, not XYCDEFGH.
    name.fill('\0');
    std::copy_n(typed, std::min<std::size_t>(std::strlen(typed), SELLER_NAME_LENGTH), name.begin());
}

int16_t RowAfter(int16_t row, int16_t key) {
    // Adding SELLER_COUNT - 1 steps back without going negative: with eight rows, row 0 gives 7 %
    // 8 = 7. Any key other than Up steps forward, so Enter, with or without text, goes to the next
    // row, and the last row wraps to 0.
    if (key == ui::KEY_UP) return static_cast<int16_t>((row + SELLER_COUNT - 1) % SELLER_COUNT);
    return static_cast<int16_t>((row + 1) % SELLER_COUNT);
}

}  // namespace

// Reads one name and returns NAME_TYPED, NAME_UNTYPED or the key that broke the entry off. The
// buffer must have room for maxLength characters and a closing zero; a negative maxLength counts
// as 0.
int16_t SellerNameEntry(int16_t window, char* buffer, int16_t maxLength) {
    ui::EditField field(window, buffer, static_cast<std::size_t>(std::max<int16_t>(maxLength, 0)) + 1);
    if (!field.Usable()) return NAME_UNTYPED;
    const std::size_t limit =
        std::min(field.Capacity(), static_cast<std::size_t>(std::max<int16_t>(maxLength, 0)));
    std::size_t typed = 0;
    for (;;) {
        const int16_t key = field.ReadKey();
        if (key == ui::KEY_BACKSPACE) {
            field.EraseLast(typed, field.StartCol());
        } else if (key == ui::KEY_ENTER) {
            field.EndEntry(typed);
            return typed > 0 ? NAME_TYPED : NAME_UNTYPED;
        } else if (key == ui::KEY_ESC || key == ui::KEY_F4 || key == ui::KEY_UP || key == ui::KEY_DOWN) {
            // Leaves without EndEntry. The caller stores nothing for these keys, so text typed
            // before Up or Down is dropped.
            return key;
        } else if (IsCharacterKey(key)) {
            if (typed < limit) {
                field.Store(typed, static_cast<uint8_t>(key));
            } else {
                // A character past the limit is shown and erased again, not stored, and the entry
                // goes on with the text it had.
                field.Echo(static_cast<uint8_t>(key));
                field.Erase(field.StartCol());
            }
        }
    }
}

void AuctionEditSellerNames(Session& s) {
    KeyLegendShow(KeyLine::Entry);
    ui::WinOpen(WIN_SELLER_NAMES);
    ui::ScrPutText(TITLE_X, TITLE_Y, TITLE, TITLE_ATTR);
    for (int16_t row = 0; row < SELLER_COUNT; ++row) {
        char label[32];
        std::snprintf(label, sizeof label, "%d. Ценные бумаги фирмы :", row + 1);
        ui::WinPutsAt(WIN_SELLER_NAMES, 1, row, label);
        PutName(s, row, NAME_ATTR);
    }
    int16_t row = 0;
    for (;;) {
        ui::HelpSetTopic(topic::SELLER_NAMES);
        ui::WinPutsAttrAt(WIN_SELLER_NAMES, NAME_COL, row, FIELD_BLANKS, FIELD_ATTR);
        PutName(s, row, FIELD_ATTR);
        // The cursor goes to the field's first column, so typing starts over the old name instead
        // of continuing it.
        ui::WinGotoXY(WIN_SELLER_NAMES, NAME_COL, row);
        ui::CursorShow();
        std::array<char, SELLER_NAME_LENGTH + 1> buffer{};
        const int16_t key = SellerNameEntry(WIN_SELLER_NAMES, buffer.data(), SELLER_NAME_LENGTH);
        ui::CursorHide();
        if (key == ui::KEY_ESC) {
            ui::WinClose(WIN_SELLER_NAMES);
            return;
        }
        if (key == ui::KEY_F4) {
            HistoryShowTable(s);
            // Stays on the same row; the next pass repaints its field and starts a new entry.
            continue;
        }
        if (key == NAME_TYPED) StoreName(s, row, buffer.data());
        // Repaints from the model before the row changes, which removes the highlight and any
        // abandoned typing.
        PutName(s, row, NAME_ATTR);
        row = RowAfter(row, key);
    }
}

}  // namespace tev
