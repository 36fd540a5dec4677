// The plan screen: the choices of its three lines taken from the values kept at its opening, the
// compute question, the help topics, the reminder while a month waits for its posting, F9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyboard.h"
#include "menu.h"
#include "qem/model/plan_choice.h"
#include "window.h"

namespace qemtest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;

const pctest::ScriptItem ENTER = K(kw::ENTER), DOWN = K(kw::DOWN), UP = K(kw::UP), ESC = K(kw::ESC),
                         RIGHT = K(kw::RIGHT), F2 = K(kw::F(2)), F9 = K(kw::F(9));

class PlanTest : public GameTest {
protected:
    // The plan screen from its first line, as the main menu leaves it.
    int16_t Plan(Keys keys) {
        session->menuItem = 0;
        Script(std::move(keys));
        const int16_t r = qem::PlanEnterMonth(*session);
        EXPECT_TRUE(frontEnd->Finished());
        return r;
    }
    // The screen at the last wait on the plan menu (its lines' topics), after the last choice.
    const Screen& LastOnThePlanMenu() const {
        std::size_t last = frontEnd->waits.size();
        while (last > 0 && frontEnd->topics[last - 1] != "13" && frontEnd->topics[last - 1] != "14" &&
               frontEnd->topics[last - 1] != "15")
            --last;
        EXPECT_GT(last, 0u);
        return frontEnd->waits.at(last - 1);
    }
    bool PlanWindowsClosed() const {
        return !ui::WindowIsOpen(qem::WIN_PLAN) && !ui::WindowIsOpen(qem::WIN_OPERATIVE) &&
               !ui::WindowIsOpen(qem::WIN_PLAN_HEADING) && ui::MenuAt(qem::MENU_PLAN).isOpen == 0;
    }
};

// Start plan: volume 60, investment 0, price 40; capacity 64, K 1000.
TEST_F(PlanTest, ChoicesAreTakenFromTheKeptPlan) {
    struct Case {
        const char* name;
        float volumeAtStart;
        Keys keys;
        int16_t result;
        float volume, investment, price;
        std::vector<std::string> texts;  // beside the lines after the last choice
        int bells;
    };
    const std::string KEEP = "( сохранить )", UP_T = "( увеличить )", DOWN_T = "( уменьшить )",
                      NONE = "(    нет    )";
    const Case cases[] = {
        {"volume up", 60, {ENTER, DOWN, ENTER, F2}, 0, 69, 0, 40, {UP_T, KEEP, KEEP}, 0},
        {"twice up: from the kept",
         60,
         {ENTER, DOWN, ENTER, ENTER, DOWN, ENTER, F2},
         0,
         69,
         0,
         40,
         {UP_T, KEEP, KEEP},
         0},
        {"none, then up from the kept 60",
         60,
         {ENTER, DOWN, DOWN, DOWN, ENTER, ENTER, DOWN, ENTER, F2},
         0,
         69,
         0,
         40,
         {UP_T, KEEP, KEEP},
         0},
        {"volume down", 60, {ENTER, DOWN, DOWN, ENTER, F2}, 0, 51, 0, 40, {DOWN_T, KEEP, KEEP}, 0},
        {"no production", 60, {ENTER, DOWN, DOWN, DOWN, ENTER, F2}, 0, 0, 0, 40, {NONE, KEEP, KEEP}, 0},
        {"up from 0: the capacity", 0, {ENTER, DOWN, ENTER, F2}, 0, 64, 0, 40, {UP_T, KEEP, KEEP}, 0},
        {"investment up from 0: 0.12 K",
         60,
         {DOWN, ENTER, DOWN, ENTER, F2},
         0,
         60,
         120,
         40,
         {KEEP, UP_T, KEEP},
         0},
        {"price down", 60, {DOWN, DOWN, ENTER, DOWN, DOWN, ENTER, F2}, 0, 60, 0, 32, {KEEP, KEEP, DOWN_T}, 0},
        {"price up, kept",
         60,
         {UP, ENTER, DOWN, ENTER, UP, UP, ENTER, ENTER, F2},
         0,
         60,
         0,
         48,
         {KEEP, KEEP, UP_T},
         0},
        {"Esc in a submenu changes nothing", 60, {ENTER, DOWN, ESC, F2}, 0, 60, 0, 40, {KEEP, KEEP, KEEP}, 0},
        {"Esc, ДА: computed", 60, {ENTER, DOWN, ENTER, ESC, ENTER}, 0, 69, 0, 40, {UP_T, KEEP, KEEP}, 0},
        {"Esc, НЕТ: the kept plan back",
         60,
         {ENTER, DOWN, ENTER, DOWN, ENTER, DOWN, ENTER, ESC, RIGHT, ENTER},
         1,
         60,
         0,
         40,
         {UP_T, UP_T, KEEP},
         0},
        {"Esc, then a stray Esc and F4 ring",
         60,
         {ESC, ESC, K(kw::F(4)), ENTER},
         0,
         60,
         0,
         40,
         {KEEP, KEEP, KEEP},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        session->model.month.planVolume = c.volumeAtStart;
        EXPECT_EQ(Plan(c.keys), c.result);
        const qem::AccountingMonthState& m = session->model.month;
        EXPECT_FLOAT_EQ(m.planVolume, c.volume);
        EXPECT_FLOAT_EQ(m.investment, c.investment);
        EXPECT_FLOAT_EQ(m.price, c.price);
        EXPECT_EQ(m.postingPending, c.result == 0 ? 1 : 0);
        EXPECT_EQ(frontEnd->Bells(), c.bells);
        EXPECT_TRUE(PlanWindowsClosed());
        const Screen& shown = LastOnThePlanMenu();
        for (int line = 0; line < 3; ++line) {
            EXPECT_EQ(RowOf(shown, qem::PLAN_MENU_Y + 1 + line, qem::PLAN_CHOICE_COL, 13),
                      c.texts[static_cast<std::size_t>(line)])
                << "line " << line;
        }
    }
}

// Each line selects its topic, each submenu its own, the compute question "28".
TEST_F(PlanTest, HelpTopicsOfTheLinesTheChoicesAndTheQuestion) {
    Plan({DOWN, DOWN, ENTER, ESC, UP, ENTER, ESC, UP, ENTER, ESC, ESC, RIGHT, ENTER});
    const std::vector<std::string> expected = {"13", "14", "15", "19", "15", "14", "18",
                                               "14", "13", "17", "13", "28", "28"};
    EXPECT_EQ(frontEnd->topics, expected);
}

// The heading, the panel with the month's facts, the three lines with "( сохранить )", key line 2.
TEST_F(PlanTest, TheScreen) {
    session->model.month.quarterInBlock = 1;
    session->model.month.monthInQuarter = 2;
    Plan({F2});
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(WindowRow(s, qem::WIN_PLAN_HEADING, 0), "    КВАРТАЛ  2        МЕСЯЦ  3    ");
    EXPECT_EQ(WindowRow(s, qem::WIN_OPERATIVE, 0), "   ОПЕРАТИВНАЯ ИНФОРМАЦИЯ ( факт )    ");
    EXPECT_EQ(WindowRow(s, qem::WIN_OPERATIVE, 1), " Мощность предприятия          64     ");
    EXPECT_EQ(WindowRow(s, qem::WIN_OPERATIVE, 4), " Цена реализации продукции     40     ");
    EXPECT_EQ(PanelValues(s), "     64|     60|      0|     40|     47|     31");
    // Each line padded to 36 characters, its text two cells further.
    EXPECT_EQ(RowOf(s, qem::PLAN_MENU_Y + 1, qem::PLAN_MENU_X + 1, 51),
              " Объем производства" + std::string(19, ' ') + "( сохранить )");
    EXPECT_EQ(RowOf(s, qem::PLAN_MENU_Y + 3, qem::PLAN_MENU_X + 1, 51),
              " Цена продукции" + std::string(23, ' ') + "( сохранить )");
    EXPECT_EQ(AttrOf(s, qem::PLAN_MENU_X + 1, qem::PLAN_MENU_Y + 1), 0x70);  // the current line
    EXPECT_EQ(AttrOf(s, qem::PLAN_MENU_X + 1, qem::PLAN_MENU_Y + 2), qem::PLAN_MENU_ATTR);
    EXPECT_EQ(AttrOf(s, qem::PLAN_CHOICE_COL, qem::PLAN_MENU_Y + 1), qem::PLAN_MENU_ATTR);
}

// A computed month not yet posted: the panel and the reminder instead of the plan; Esc leaves, F9
// asks the restart question (НЕТ stays, ДА ends the block and leaves).
TEST_F(PlanTest, ReminderWhileTheMonthWaitsForItsPosting) {
    struct Case {
        const char* name;
        Keys keys;
        bool blockEnded;
    };
    const Case cases[] = {
        {"Esc", {ESC}, false},
        {"a stray key, F9 НЕТ, Esc", {ENTER, F9, RIGHT, ENTER, ESC}, false},
        {"F9 ДА, the save question НЕТ", {F9, ENTER, RIGHT, ENTER}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        session->model.month.monthsInBlock = 1;
        session->model.month.postingPending = 1;
        EXPECT_EQ(Plan(c.keys), 1);
        EXPECT_EQ(session->blockRestartRequested, c.blockEnded ? 1 : 0);
        EXPECT_EQ(session->model.month.monthsInBlock, c.blockEnded ? 0 : 1);
        const Screen& s = frontEnd->waits.at(0);
        EXPECT_EQ(WindowRow(s, qem::WIN_POSTING_REMINDER, 0), "    Вы не выполнили проводку счетов   ");
        EXPECT_EQ(WindowRow(s, qem::WIN_POSTING_REMINDER, 1), "     в режиме 'Бухгалтерский учет'    ");
        EXPECT_EQ(PanelValues(s), "     64|     60|      0|     40|     47|     31");
        EXPECT_FALSE(Shows(s, "Объем производства"));
        EXPECT_EQ(RowOf(s, 24),
                  "F1-помощь  F3-задания  F4-история  F5-описание  F9-начало  ESC-возврат F10-выход");
        EXPECT_EQ(frontEnd->topics.at(0), "16");
        EXPECT_FALSE(ui::WindowIsOpen(qem::WIN_POSTING_REMINDER));
        EXPECT_FALSE(ui::WindowIsOpen(qem::WIN_OPERATIVE));
    }
}

// F9 on the plan menu or in a submenu: before the block's first month only "Начало игpы." and
// the plan goes on; after it the question, and ДА ends the block and leaves the plan.
TEST_F(PlanTest, RestartFromThePlan) {
    struct Case {
        const char* name;
        int16_t monthsInBlock;
        Keys keys;
        int16_t result;
        bool blockEnded;
        uint32_t startShownMs;  // "Начало игpы." shown
    };
    const Case cases[] = {
        {"before the first month", 0, {F9, F2}, 0, false, 2500},
        {"in a submenu before the first month", 0, {ENTER, F9, F2}, 0, false, 2500},
        {"after a month, НЕТ", 1, {F9, RIGHT, ENTER, F2}, 0, false, 0},
        {"after a month, ДА", 1, {F9, ENTER, RIGHT, ENTER}, 1, true, 0},
        {"in a submenu, ДА", 1, {DOWN, ENTER, F9, ENTER, RIGHT, ENTER}, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        session->model.month.monthsInBlock = c.monthsInBlock;
        EXPECT_EQ(Plan(c.keys), c.result);
        EXPECT_EQ(session->blockRestartRequested, c.blockEnded ? 1 : 0);
        EXPECT_TRUE(PlanWindowsClosed());
        const auto shown = Messages();
        if (c.startShownMs > 0) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].ms, c.startShownMs);
            EXPECT_EQ(WindowRow(shown[0].screen, qem::WIN_QUESTION, 0), "         Начало игpы.          ");
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

}  // namespace
}  // namespace qemtest
