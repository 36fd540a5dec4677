// The exchange's screens: buying and selling through the quantity entry, its keys, and the
// game's vertical menus.
#include "yal/exchange.h"

#include <cstdio>

#include "game_fixture.h"
#include "help.h"
#include "menu.h"
#include "window.h"

namespace yaltest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::SPACE;
using pc::keyword::UP;

constexpr int SATURN = 1;
constexpr int PLAYER = 1;  // the second player: window 7, cash at screen column 44 of row 19
constexpr auto SHARES = yal::MarketKind::shares;
constexpr auto BONDS = yal::MarketKind::bonds;

// A refused trade leaves the cash, the table and both counters as they were, while an accepted one
// counts once whatever its size, so a typed 0 still gives one purchase or sale. A purchase lowers
// only the offer and a sale only the demand: 3 bonds bought at 87 from 375 leave 114 and an offer
// of 3 - 3 = 0. With a nullptr message, ms is not looked at.
struct TradeCase {
    const char* name;
    bool buy;
    yal::MarketKind kind;
    const char* typed;
    float cash;
    const char* message;  // in window 8 from its interior column 0, nullptr: accepted
    uint32_t ms;
    const char* cashShown;                          // the portfolio's cash afterwards
    int offerShown, demandShown, purchases, sales;  // САТУРН on the market table, its counters
};

// САТУРН: shares at 75, 5 offered, 3 wanted; bonds at 87, 3 offered, 5 wanted. The second player
// holds 4 shares and 6 bonds.
const TradeCase TRADE_CASES[] = {
    {"SharesAboveTheOffer", true, SHARES, "6", 10, "    Такого числа акций нет в продаже!", 2500, "10", 5, 3,
     0, 0},
    {"SharesAboveTheCash", true, SHARES, "5", 374.75f, "      У Вас не хватает наличности!", 2500, "375", 5,
     3, 0, 0},
    {"SharesForAllTheCash", true, SHARES, "5", 375, nullptr, 0, "0", 0, 3, 1, 0},
    {"NoShares", true, SHARES, "0", 375, nullptr, 0, "375", 5, 3, 1, 0},
    {"BondsAboveTheOffer", true, BONDS, "4", 375, "  Такого числа облигаций нет в продаже!", 2500, "375", 3,
     5, 0, 0},
    {"BondsAboveTheCash", true, BONDS, "3", 260, "       У Вас не хватает наличности!", 2500, "260", 3, 5, 0,
     0},  // 3 x 87 = 261
    {"BondsBought", true, BONDS, "3", 375, nullptr, 0, "114", 0, 5, 1, 0},
    // Above the holding and above the demand: the holding is looked at first.
    {"SharesAboveTheHolding", false, SHARES, "5", 375, "     Такого числа акций у Вас нет!", 2500, "375", 5,
     3, 0, 0},
    {"SharesAboveTheDemand", false, SHARES, "4", 375, "    Спрос на акции меньше указанного", 2500, "375", 5,
     3, 0, 0},
    {"SharesSold", false, SHARES, "3", 375, nullptr, 0, "600", 5, 0, 0, 1},
    {"NoSharesSold", false, SHARES, "0", 375, nullptr, 0, "375", 5, 3, 0, 1},
    {"AMinusIsNotTaken", false, SHARES, "-2", 375, nullptr, 0, "525", 5, 1, 0, 1},
    {"BondsAboveTheHolding", false, BONDS, "7", 375, "   Такого числа облигаций у Вас нет!", 2500, "375", 3,
     5, 0, 0},
    {"BondsAboveTheDemand", false, BONDS, "6", 375, "  Спрос на облигации меньше указанного!", 2500, "375", 3,
     5, 0, 0},
    {"BondsSold", false, BONDS, "5", 0, nullptr, 0, "435", 3, 0, 0, 1},  // 5 x 87
};

class Trade : public GameTest, public ::testing::WithParamInterface<TradeCase> {};

// Sets one company and one player to known figures, runs a single trade through the keys, then
// compares the messages, the screen and the counters with the case.
TEST_P(Trade, ChecksMessagesAndCash) {
    const TradeCase& t = GetParam();
    // A reference into the session, not a copy: the counters read through it at the end are those
    // the trade has changed.
    yal::CompanyState& c = session->model.market.companies[SATURN];
    c.sharePrice = 75;
    c.shareOffer = 5;
    c.shareDemand = 3;
    c.bondPrice = 87;
    c.bondOffer = 3;
    c.bondDemand = 5;
    yal::PlayerPortfolio& p = session->model.market.players[PLAYER];
    p.cash = t.cash;
    p.sharesHeld[SATURN] = 4;
    p.bondsHeld[SATURN] = 6;
    session->model.engine.currentPlayer = PLAYER;
    // The market kind comes before the drawing, since the table shows the offer and demand of that
    // market. Table and portfolios are drawn before the trade because the checks below read their
    // cells.
    session->marketKind = t.kind;
    yal::ExchangeShowMarketTable(*session);
    yal::ExchangeShowPortfolios(*session, PLAYER);
    // Enter on the empty first row goes to САТУРН's; the row is entered again after the trade.
    Script(std::vector{K(ENTER)} + Type(t.typed) + std::vector{K(ESC)});
    if (t.buy)
        yal::ExchangeBuy(*session);
    else
        yal::ExchangeSell(*session);
    // Every scripted key must have been used; otherwise the last shot would not be the wait for
    // Esc that the next check takes it for.
    ASSERT_TRUE(frontEnd->Finished());
    EXPECT_EQ(frontEnd->keyShots.back().cursorRow, 16);

    // The message window is closed again by the end, so its text is taken from the shots made
    // during delays. Leading blanks are kept to check the position too. Comparing whole lists also
    // proves that an accepted trade pauses nowhere and a refused one exactly once.
    std::vector<std::pair<std::string, uint32_t>> shown;
    for (const auto& d : frontEnd->delayShots) shown.emplace_back(Trim(d.shot.Row(11, 23, 41)), d.ms);
    std::vector<std::pair<std::string, uint32_t>> expected;
    if (t.message != nullptr) expected.emplace_back(t.message, t.ms);
    EXPECT_EQ(shown, expected);

    // The amount stands right-aligned in 8 columns, so blanks are cut on both sides. The screen
    // rounds but the check of the cash does not: 374.75 is shown as 375 and still does not pay for
    // 5 x 75 = 375.
    EXPECT_EQ(Trim(RowNow(19, 44, 8).substr(RowNow(19, 44, 8).find_first_not_of(' '))), t.cashShown);
    char value[16];
    // Padding to 11 fills the whole slice from column 30 to 40, so digits left over from a wider
    // earlier value would fail the comparison.
    std::snprintf(value, sizeof value, "%11d", t.offerShown);
    EXPECT_EQ(RowNow(5, 30, 11), value);  // САТУРН's column ends at screen column 40
    std::snprintf(value, sizeof value, "%11d", t.demandShown);
    EXPECT_EQ(RowNow(4, 30, 11), value);
    // Shares and bonds have separate counters; only the pair of the market traded in is compared.
    const bool shares = t.kind == SHARES;
    EXPECT_EQ(shares ? c.sharePurchases : c.bondPurchases, t.purchases);
    EXPECT_EQ(shares ? c.shareSales : c.bondSales, t.sales);
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_QUANTITY));
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_MESSAGE));
}

// GoogleTest builds the test names from these strings, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Trade, ::testing::ValuesIn(TRADE_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

// Up from the first row wraps to the last, company 3, and 7 stays within its offer of 9. No player
// is chosen here, so the purchase goes to player 0 of the reset session.
TEST_F(GameTest, TradedQuantityStandsBesideItsCompany) {
    session->model.market.companies[3].shareOffer = 9;
    session->model.market.companies[3].sharePrice = 10;
    Script(std::vector{K(UP)} + Type("7") + std::vector{K(ESC)});
    yal::ExchangeBuy(*session);
    // Window 11 from screen column 56: the names at interior column 1, the quantities at 17.
    const Shot& entry = frontEnd->keyShots.front();
    // The first shot is taken before any key is handled, so the quantities are still 0.
    EXPECT_EQ(entry.Row(15, 56, 22), " ЮПИТЕР            0  ");
    EXPECT_EQ(entry.Row(18, 56, 22), " МАРС              0  ");
    // Attr takes the column first, Row the row first. The field spans 56 + 10 = 66 to 56 + 15 =
    // 71, and column 72 is the first cell past it.
    EXPECT_EQ(entry.Attr(66, 15), 0x74);  // the field of the first row, interior columns 10-15
    EXPECT_EQ(entry.Attr(71, 15), 0x74);
    EXPECT_EQ(entry.Attr(72, 15), 0x30);
    EXPECT_EQ(frontEnd->keyShots.back().Row(18, 56, 22), " МАРС              7  ");
    EXPECT_EQ(session->model.market.players[0].sharesHeld[3], 7);
}

// The rows are one longer than the keys, because the wait for the closing Esc is recorded as well.
struct EntryKeysCase {
    const char* name;
    std::vector<pctest::ScriptItem> keys;  // then Esc
    std::vector<int> rows;                 // the row entered at each key
};

class EntryKeys : public GameTest, public ::testing::WithParamInterface<EntryKeysCase> {};

// Follows the cursor through the quantity window: screen row 15 is entry row 0. At each wait the
// cursor must be visible and the help topic unchanged.
TEST_P(EntryKeys, MoveBetweenTheRows) {
    const EntryKeysCase& t = GetParam();
    Script(t.keys + std::vector{K(ESC)});
    yal::ExchangeBuy(*session);
    ASSERT_TRUE(frontEnd->Finished());
    std::vector<int> rows;
    for (const Shot& shot : frontEnd->keyShots) {
        EXPECT_TRUE(shot.cursorShown);
        EXPECT_EQ(shot.topic, " 4      ");
        rows.push_back(shot.cursorRow - 15);
    }
    EXPECT_EQ(rows, t.rows);
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_QUANTITY));
    // Passing an empty field with Enter is no trade, unlike a typed 0, which counts as a purchase.
    EXPECT_EQ(session->model.market.companies[0].sharePurchases, 0);
}

// The four rows form a ring. Two Ups from row 0 give 3, then 2; in the unused keys case Down moves
// to row 1 and the four keys after it leave the cursor there, which makes six waits in all.
const EntryKeysCase ENTRY_KEYS_CASES[] = {
    {"EnterOnAnEmptyFieldWraps", {K(ENTER), K(ENTER), K(ENTER), K(ENTER)}, {0, 1, 2, 3, 0}},
    {"DownAndSpaceGoOn", {K(DOWN), K(SPACE), K(DOWN), K(SPACE)}, {0, 1, 2, 3, 0}},
    {"UpFromTheFirstGoesToTheLast", {K(UP), K(UP)}, {0, 3, 2}},
    {"UnusedKeysKeepTheRow",
     {K(DOWN), K(pc::keyword::F(2)), K(pc::keyword::F(7)), K(pc::keyword::F(8)), K(pc::keyword::CtrlF(4))},
     {0, 1, 1, 1, 1, 1}},
    // A letter is erased at once; the field stays open on its row.
    {"LettersAreNotTaken", {K(DOWN), K(0x1E61)}, {0, 1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EntryKeys, ::testing::ValuesIn(ENTRY_KEYS_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

// One int stands for three kinds of result. That works because these menus have two items and the
// keys handed back have codes above 1, such as 97 for 'a', the low byte of 0x1E61.
struct MenuCase {
    const char* name;
    int16_t menu;
    std::vector<pctest::ScriptItem> keys;
    int result;                       // an item (0, 1), -1 for Esc, else the key handed back
    std::vector<std::string> topics;  // at each key
};

ui::MenuResult ExpectedResult(int result) {
    if (result == -1) return ui::MenuResult::Escape();
    if (result == 0 || result == 1) return ui::MenuResult::Item(result);
    return ui::MenuResult::Key(result);
}

class VerticalMenu : public GameTest, public ::testing::WithParamInterface<MenuCase> {};

// Runs a menu on scripted keys and checks its result, the help topic at each wait and the colours
// it leaves behind.
TEST_P(VerticalMenu, ItemsKeysAndTopics) {
    const MenuCase& t = GetParam();
    // Stands for the caller's topic. A menu without topics of its own must leave it selected, as
    // the bond operations case expects, so it is set before the menu runs.
    ui::HelpSetTopic(" 3      ");
    // menuItem counts from 1, the result from 0: Enter straight away returns item 0.
    session->menuItem = 1;  // each run starts at the first item
    Script(t.keys);
    EXPECT_EQ(ui::VMenuRun(t.menu), ExpectedResult(t.result));
    std::vector<std::string> topics;
    // Each shot precedes the handling of its key, so the effect of Down shows in the topic of the
    // following wait.
    for (const Shot& shot : frontEnd->keyShots) topics.push_back(shot.topic);
    EXPECT_EQ(topics, t.topics);
    const ui::MenuSlot& m = ui::MenuAt(t.menu);
    // Only a chosen item has colours to compare; Esc and handed back keys choose none. The items
    // stand on rows y1 + 1 and y1 + 2: with result 1 the chosen one is at y1 + 2 and the other at
    // y1 + 2 - 1.
    if (t.result >= 0 && t.result < 2) {
        // The chosen item stays bright, the other plain.
        EXPECT_EQ(AttrNow(m.x1 + 2, m.y1 + 1 + t.result), m.hiAttr);
        EXPECT_EQ(AttrNow(m.x1 + 2, m.y1 + 2 - t.result), m.attr);
    }
    // The menu is closed only now, as the colour checks read its cells from the screen.
    ui::VMenuClose(t.menu);
}

const MenuCase MENU_CASES[] = {
    {"MoveMenuFirstItem", yal::MENU_MOVE, {K(ENTER)}, 0, {" 1      "}},
    {"MoveMenuSecondItemHasThePromptsTopic",
     yal::MENU_MOVE,
     {K(DOWN), K(ENTER)},
     1,
     {" 1      ", " 0      "}},
    {"UpWraps", yal::MENU_MARKET, {K(UP), K(ENTER)}, 1, {" 2      ", " 2      "}},
    {"SpaceAndDownWrap",
     yal::MENU_SHARE_OPERATION,
     {K(SPACE), K(DOWN), K(ENTER)},
     0,
     {" 3      ", " 3      ", " 3      "}},
    {"BondOperationsKeepTheCallersTopic",
     yal::MENU_BOND_OPERATION,
     {K(DOWN), K(ENTER)},
     1,
     {" 3      ", " 3      "}},
    {"Esc", yal::MENU_MARKET, {K(ESC)}, -1, {" 2      "}},
    {"FunctionKeysAreHandedBack", yal::MENU_MOVE, {K(pc::keyword::F(4))}, 190, {" 1      "}},
    {"LettersAreHandedBack", yal::MENU_MARKET, {K(0x1E61)}, 'a', {" 2      "}},
};

INSTANTIATE_TEST_SUITE_P(Cases, VerticalMenu, ::testing::ValuesIn(MENU_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace yaltest
