// Construction mode: the instructor's menu, the counts of competitors and markets, market names.
#include "zemb/construction/construction.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cursor.h"
#include "editor.h"
#include "globals.h"
#include "menu.h"
#include "screen.h"
#include "window.h"
#include "yes_no.h"
#include "zemb/game.h"
#include "zemb/model/config_file.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

constexpr const char* TITLE = "      КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ ";
constexpr const char* PROMPT = "Вводите : ";
constexpr int16_t COUNT_FIELD_COL = 10;
constexpr int16_t COUNT_FIELD_WIDTH = 2;

constexpr const char* RENAME_QUESTION = "  Будете менять названия рынков ?";
// Names are placed by window column and input fields by screen column, both with the same pitch:
// for market 2 the name is at 4 + 24 = 28 and the field at 10 + 24 = 34.
constexpr int16_t NAME_ROW = 1, NAME_COL = 4, NAME_FIELD_X = 10, NAME_FIELD_Y = 13, NAME_PITCH = 12;
constexpr uint8_t NAME_FIELD_ATTR = 119, NAME_INPUT_ATTR = 32;
constexpr int NAME_MESSAGE_MS = 1500;

// Asks in the open window for a number of two characters until it is within low..high.
int AskCount(int16_t window, int low, int high) {
    for (;;) {
        ui::WinGotoXY(window, 0, 0);
        ui::WinPuts(window, PROMPT);
        // Wipes a refused number before the next try.
        ui::WinPuts(window, "  ");
        ui::WinGotoXY(window, COUNT_FIELD_COL, 0);
        char buffer[COUNT_FIELD_WIDTH + 1] = {};
        const int16_t r = ui::WinInputNumber(window, buffer, sizeof buffer, COUNT_FIELD_WIDTH);
        // Any other outcome of the input asks again, so there is no way out without a number.
        if (r != ui::EDIT_INTEGER && r != ui::EDIT_REAL) continue;
        // Without a digit atof gives 0, which would pass as an answer where low is 0.
        if (std::strpbrk(buffer, "0123456789") == nullptr) continue;
        // The fraction is dropped before the range test: ".5" counts as 0, and "-1" stays -1 and
        // is refused.
        const double value = std::trunc(std::atof(buffer));
        if (value >= low && value <= high) return static_cast<int>(value);
    }
}

// Puts the highlight on the item after the one just done, from the last back to the first: with 7
// items 1 becomes 2 and 6 becomes 0. When the menu is not found or has no items the count is taken
// as 1, which avoids a remainder by zero and gives item 0.
void MoveItemDown(Session& s) {
    const ui::MenuSlot* m = ui::MenuFind(MENU_CONSTRUCTION);
    const int count = m != nullptr && m->itemCount > 0 ? m->itemCount : 1;
    s.vMenuItem = static_cast<int16_t>((s.vMenuItem + 1) % count);
}

// Reads a market's new name into its field; an empty entry keeps the old name.
void AskMarketName(Session& s, int market) {
    const auto x = static_cast<int16_t>(NAME_FIELD_X + NAME_PITCH * market);
    for (;;) {
        std::array<char, MARKET_NAME_LEN + 1> typed{};
        if (InputAtXY(x, NAME_FIELD_Y, MARKET_NAME_LEN, typed.data(), NAME_INPUT_ATTR, 0) == 0) return;
        if (ConfigMarketNameValid(typed.data())) {
            MarketName& name = s.config.marketNames[static_cast<std::size_t>(market)];
            // memcpy copies no terminating zero, so this fill supplies it and also removes the
            // tail of a longer old name.
            name.fill('\0');
            std::memcpy(name.data(), typed.data(), std::strlen(typed.data()));
            return;
        }
        // A blank would split the name in the configuration file.
        GameMessage(ConfigStatusText(ConfigStatus::badName), NAME_MESSAGE_MS);
    }
}

// Files item: the chooser; the chosen file is read, Esc leaves the working file in place.
void ChooseConfiguration(Session& s) {
    ui::VMenuClose(MENU_CONSTRUCTION);
    ui::WinClose(WIN_CONSTRUCTION_TITLE);
    GameSetTopic(topic::CHOOSER);
    // Set while the chooser is up; every branch below runs on to the line that clears it.
    ui::altF7Flag = 1;
    std::string chosen;
    // An empty path without Esc means there was no file to choose, and then neither the path nor
    // the configuration changes.
    if (ConfigChooseFile(s, &chosen) == -1) {
        std::strcpy(s.configPath.data(), WORK_CONFIG_FILE);
    } else if (!chosen.empty()) {
        const ConfigResult r = ConfigRead(chosen.c_str(), s.config);
        // The path and names are taken over only after a good read, so a refused file does not
        // become the configuration in use.
        if (r.status == ConfigStatus::ok) {
            ConfigTakeChosenFile(s, chosen);
        } else {
            GameMessage(ConfigStatusText(r.status), 2000);
        }
    }
    // The start values follow the configuration in every case, as at the start of a block.
    GameStartBlock(s.config, s.state, s.turnsPlayed);
    ui::altF7Flag = 0;
}

void ShowTitle() {
    ui::WinOpen(WIN_CONSTRUCTION_TITLE);
    ui::WinGotoXY(WIN_CONSTRUCTION_TITLE, 0, 0);
    ui::WinPuts(WIN_CONSTRUCTION_TITLE, TITLE);
}

}  // namespace

// Needs at least one market in play, since it divides by their number. A plan of 100 over 3
// markets gives 33 each, with 1 left out; a plan of 2 gives 0 each. Markets not in play keep what
// they had.
void ConfigSpreadSalesPlan(Session& s) {
    const int markets = MarketsInPlay(s.config);
    for (int g = 0; g < GOODS; ++g) {
        double perMarket = std::floor(s.state.prodPlan[0][g] / markets);
        if (perMarket < 1) perMarket = 0;
        for (int m = 0; m < markets; ++m) s.state.salesPlan[0][g][m] = static_cast<float>(perMarket);
    }
}

void ConfigAskCompetitors(Session& s) {
    ui::WinOpen(WIN_COMPETITORS);
    ui::CursorShow();
    // Competitors are typed, but the stored count includes the player's own enterprise: 3 is
    // stored as 4, and 0 as 1.
    s.config.enterprises = static_cast<int16_t>(AskCount(WIN_COMPETITORS, 0, COMPETITORS_MAX) + 1);
    ui::WinClose(WIN_COMPETITORS);
    ui::CursorHide();
}

void ConfigAskMarkets(Session& s) {
    ui::WinOpen(WIN_MARKETS);
    ui::CursorShow();
    s.config.markets = static_cast<int16_t>(AskCount(WIN_MARKETS, 1, MAX_MARKETS));
    ui::WinClose(WIN_MARKETS);
    ui::CursorHide();
    // Both calls go by the number of markets in play, so the new count has to be stored first.
    RenameMarkets(s);
    ConfigSpreadSalesPlan(s);
}

// Only the first answer opens the name window; any other result leaves the names as they are. Both
// ways end with the topic of the markets item, from which the question was asked.
void RenameMarkets(Session& s) {
    GameSetTopic(topic::RENAME_QUESTION);
    ui::WinOpen(WIN_YES_NO);
    ui::WinGotoXY(WIN_YES_NO, 0, 0);
    ui::WinPuts(WIN_YES_NO, RENAME_QUESTION);
    s.hMenuItem = 0;
    const ui::MenuResult answer = shell::ChooseAnswerKey(MENU_YES_NO_LOW, nullptr);
    ui::HMenuClose(MENU_YES_NO_LOW);
    ui::WinClose(WIN_YES_NO);
    if (answer.IsItem(0)) {
        GameSetTopic(topic::RENAME);
        ui::WinOpen(WIN_MARKET_NAMES);
        const int markets = MarketsInPlay(s.config);
        // All old names and empty fields are painted before the first input, so the whole row is
        // in view while the names are typed one after another.
        for (int m = 0; m < markets; ++m) {
            ui::WinGotoXY(WIN_MARKET_NAMES, static_cast<int16_t>(NAME_COL + NAME_PITCH * m), NAME_ROW);
            ui::WinPuts(WIN_MARKET_NAMES, s.config.marketNames[static_cast<std::size_t>(m)].data());
            ui::ScrPutText(static_cast<int16_t>(NAME_FIELD_X + NAME_PITCH * m), NAME_FIELD_Y, "          ",
                           NAME_FIELD_ATTR);
        }
        ui::CursorShow();
        for (int m = 0; m < markets; ++m) AskMarketName(s, m);
        ui::CursorHide();
        ui::WinClose(WIN_MARKET_NAMES);
    }
    GameSetTopic(topic::MARKETS);
}

// Paints the title anew on each pass, because the files item and the play item close it together
// with the menu. Without a chosen item it returns, and ConfigMenuRun simply starts the next pass.
void ConfigMenuStep(Session& s) {
    KeyLegendShow(KeyLine::ConstructionMenu);
    ShowTitle();
    const ui::MenuResult chosen = ui::VMenuRun(MENU_CONSTRUCTION);
    if (!chosen.IsItem()) return;
    switch (chosen.item) {
        // The highlight stays here after a file was chosen; the editing items below move it on,
        // which leads the instructor through the menu in order.
        case 0:
            ChooseConfiguration(s);
            break;
        case 1:
            ConfigAskCompetitors(s);
            MoveItemDown(s);
            break;
        case 2:
            ConfigAskMarkets(s);
            MoveItemDown(s);
            break;
        case 3:
            EditMarketCharacteristics(s);
            MoveItemDown(s);
            break;
        case 4:
            EditEnterpriseCharacteristics(s);
            MoveItemDown(s);
            break;
        case 5:
            GameSetTopic(topic::BANK);
            ui::CursorShow();
            EditBankRates(s);
            ui::CursorHide();
            MoveItemDown(s);
            break;
        // The configuration is saved before the menu closes and play begins. When GameLoop
        // returns, the menu starts again from its first item.
        case 6:
            ConfigSaveAs(s);
            ui::VMenuClose(MENU_CONSTRUCTION);
            ui::WinClose(WIN_CONSTRUCTION_TITLE);
            GameLoop(s);
            s.vMenuItem = 0;
            break;
        default:
            break;
    }
}

// Never returns: leaving construction mode for play happens inside a step.
void ConfigMenuRun(Session& s) {
    s.vMenuItem = 0;
    for (;;) ConfigMenuStep(s);
}

}  // namespace zemb
