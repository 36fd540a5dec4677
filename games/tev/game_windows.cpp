// The windows and menus the game defines at start-up.
#include "menu.h"
#include "missing_file.h"
#include "tev/game.h"
#include "tev/profile.h"
#include "window_spec.h"

namespace tev {
namespace {

// Number, rectangle, shadow, frame, window and text attributes, title.
constexpr shell::WindowSpec WINDOWS[] = {
    {WIN_ORDER_CHOICE, 0, 0, 79, 24, 0, 1, 0x1F, 0x11},
    {WIN_OFFER_DAY, 10, 2, 67, 8, 1, 1, 0x7F, 0x71},
    {WIN_TRADING_DAY, 1, 4, 50, 14, 1, 1, 0x7F, 0x71},
    {WIN_PART_PARCEL, 22, 17, 55, 22, 1, 1, 0x1F, 0x1B},
    {WIN_AUCTION_MESSAGE, 19, 16, 56, 22, 1, 1, 0x1F, 0x1E},
    {WIN_DAY_REPORT, 18, 5, 61, 18, 1, 1, 0x7F, 0x71},
    {WIN_TAKE_PART, 16, 18, 62, 21, 1, 1, 0x19, 0x1F},
    {WIN_KIND_MENU, 13, 6, 64, 14, 1, 1, 0x3B, 0x30},
    {WIN_GRAPH_BACKDROP, 0, 0, 79, 24, 0, 0, 0x70, 0x70},
    {WIN_HISTORY, 0, 0, 79, 24, 0, 1, 0x19, 0x1E, HISTORY_TITLE},
    {WIN_DECISION, 10, 17, 65, 21, 1, 1, 0x3F, 0x0E},
    {WIN_OWN_FUNDS, 15, 17, 60, 20, 1, 1, 0x1B, 0x1F},
    {WIN_ORDER_NOTICE, 20, 6, 57, 16, 1, 1, 0x1F, 0x1E},
    {WIN_PARCEL_OFFER, 14, 11, 63, 15, 1, 1, 0x7F, 0x71},
    {WIN_COMPETITORS, 54, 4, 76, 14, 1, 1, 0x7F, 0x71},
    {WIN_SELLER_NAMES, 18, 6, 57, 15, 1, 1, 0x7F, 0x71},
    {WIN_RESULTS_NAME, 10, 7, 70, 11, 1, 1, 0x7F, 0x71},
    {WIN_RESULTS_INPUT, 14, 13, 66, 15, 1, 1, 0x3E, 0x3F},
    {WIN_NONE_CHOSEN, 18, 11, 61, 13, 1, 1, 0x4A, 0x4F},
    {WIN_QUESTION, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F},
    {WIN_BLOCK_CHOOSER, 25, 7, 60, 11, 1, 1, 0x21, 0x20},
    {WIN_EXIT, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F},
    {WIN_TURN_BOX, 24, 0, 54, 2, 1, 1, 0x1B, 0x1F},
    {WIN_PLAYER_ORDERS, 13, 5, 65, 18, 1, 1, 0x7F, 0x71},
    {WIN_PRICE_STEP, 19, 16, 57, 20, 1, 1, 0x7F, 0x71},
    // The help, assignment and description viewers; the missing-file window.
    {40, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {41, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {42, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {tools::MISSING_FILE_WINDOW, 18, 11, 61, 13, 1, 1, 0x4A, 0x4F},
};

// The order matters: AuctionChooseKind reads item 0 as American and item 1 as Dutch. Blanks pad
// both texts to 40 characters, so the two rows are equally wide.
constexpr const char* KIND_ITEMS[] = {"              Американский              ",
                                      "              Голландский               "};
// Item 0 takes part here, while in the Dutch list item 0 declines. An index therefore means
// nothing without the auction kind; only item 2, giving up the lot, is the same in both.
constexpr const char* DECISION_AMERICAN_ITEMS[] = {"    УЧАСТВУЮ    ", "  НЕ  УЧАСТВУЮ  ",
                                                   "  ОТКАЗ ОТ ЛОТА "};
constexpr const char* DECISION_DUTCH_ITEMS[] = {"  НЕ  УЧАСТВУЮ  ", "    УЧАСТВУЮ    ", "  ОТКАЗ ОТ ЛОТА "};
// Both texts are padded to 15 characters, those of the next list to 13; a new wording should keep
// the width of its list.
constexpr const char* RETRY_ITEMS[] = {"   ПОВТОРИТЬ   ", " НЕ ЗАПИСЫВАТЬ "};
constexpr const char* CANCEL_ITEMS[] = {"  ПОВТОРИТЬ  ", "  ОТМЕНИТЬ   "};

// The ДА/НЕТ bars: number, position, attribute, highlight.
constexpr shell::MenuSpec YES_NO_BARS[] = {
    {MENU_PART_PARCEL, 30, 21, 0x1E, 0x5E}, {MENU_TAKE_PART, 30, 20, 0x1E, 0x4E},
    {MENU_OWN_FUNDS, 30, 19, 0x1E, 0x5E},   {MENU_QUESTION, 30, 13, 0x4E, 0x1E},
    {MENU_RESULTS, 30, 10, 0x74, 0x1E},     {MENU_EXIT, 30, 13, 0x4E, 0x1E},
};

}  // namespace

// Gives the menu numbers their items, so it must run before a screen runs a menu by its number.
void GameDefineMenus() {
    ui::VMenuDefine(MENU_KIND, KIND_ITEMS, nullptr, 1, 1, 2, 18, 8, 0x7F, 0x1E);
    // The table holds only places and colours; the item texts come from the shell, so another
    // ДА/НЕТ bar needs just a row.
    for (const shell::MenuSpec& bar : YES_NO_BARS) shell::YesNoBarDefine(bar);
    // The 3 has to equal the number of items. Three texts of 16 characters side by side from
    // column 13 would end at column 60, inside WIN_DECISION, which spans 10 to 65.
    ui::HMenuDefine(MENU_DECISION_AMERICAN, DECISION_AMERICAN_ITEMS, nullptr, 0, 3, 13, 19, 0x3E, 0x5E);
    ui::HMenuDefine(MENU_DECISION_DUTCH, DECISION_DUTCH_ITEMS, nullptr, 0, 3, 13, 19, 0x3E, 0x5E);
    // Two items of 15 from column 26 would end at 55, and the next bar's two of 13 from column 29
    // at 54, so both sit around the same middle.
    ui::HMenuDefine(MENU_RESULTS_RETRY, RETRY_ITEMS, nullptr, 0, 2, 26, 12, 0x4E, 0x71);
    ui::HMenuDefine(MENU_RESULTS_CANCEL, CANCEL_ITEMS, nullptr, 0, 2, 29, 12, 0x4E, 0x71);
}

void GameDefineWindows() {
    // The whole array goes in without a separate count, so a window added to the table is defined
    // with no change here.
    shell::WindowSpecDefineAll(WINDOWS);
}

}  // namespace tev
