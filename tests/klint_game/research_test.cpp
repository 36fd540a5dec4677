// The research mode played in process: its screens, the prompts' keys, the continue question, the
// segmentation or its refusal, the block's end and the capacities.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"
#include "klint/model/research_history.h"
#include "klint/windows.h"
#include "menu.h"
#include "window.h"

namespace klinttest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;

// Window 7's row 0 is screen row 2, window 9's row 6; window 3's rows 0 - 4 are screen rows 16 - 20
// from column 8; window 2's prompt row 11 from column 22; window 4's question row 10 from column 2;
// window 5's question row 12 from column 25.
constexpr int MARKET_ROW = 2, PARAMETER_ROW = 6, RESULT_X = 8, RESULT_ROW = 16;

// From the main menu on its first item into the research of a market and a parameter (1 .. 3).
Keys EnterResearch(int market, int parameter) {
    Keys keys{K(kw::ENTER)};
    for (int i = 1; i < market; ++i) keys.push_back(K(kw::DOWN));
    keys.push_back(K(kw::ENTER));
    for (int i = 1; i < parameter; ++i) keys.push_back(K(kw::DOWN));
    keys.push_back(K(kw::ENTER));
    return keys;
}

const Keys YES{K(kw::ENTER)};
const Keys NO{K(kw::RIGHT), K(kw::ENTER)};

class ResearchTest : public GameTest {
protected:
    // The first wait screen that shows the text, from the one numbered from on.
    int WaitShowing(const std::string& text, int from = 0) const {
        for (int i = from; i < static_cast<int>(frontEnd->waits.size()); ++i) {
            if (Shows(frontEnd->waits[static_cast<std::size_t>(i)], text)) return i;
        }
        return -1;
    }
    int CountShowing(const std::string& text) const {
        int n = 0;
        for (const Screen& s : frontEnd->waits) n += Shows(s, text) ? 1 : 0;
        return n;
    }
    const Screen& Wait(int i) const { return frontEnd->waits.at(static_cast<std::size_t>(i)); }
    std::string Report() const {
        std::ifstream in("klint.rez", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    const klint::ResearchHistory& History() const { return session->model.researchHistory; }
};

// Market B, marketing 150 researched, B = 52, cost value 4: E(150) = 570 / (1 + 150 e^-1.5) + 85 =
// 101.54, so orders = trunc(4.5 sqrt(101) - 0.5 * 10 + 52 + 0.03 * 20) = trunc(92.82) = 92, sales
// 920, profit 920 - 4 / 1.87 * 92 * (1 + (20 / 170)^0.2) - 20 - 150 = 920 - 325.06 - 170 = 424.9.
TEST_F(ResearchTest, ScreensOfTheFirstTurn) {
    Script(EnterResearch(2, 2) + Typed("10") + Typed("150") + Typed("20"));
    RunMainMenu();
    EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "seeded before B";
    EXPECT_EQ(session->model.research.researchBase, 52);
    EXPECT_EQ(session->gameMode, klint::GameMode::Research);

    const int market = WaitShowing("КАКОЙ  РЫНОК  БУДЕТЕ  ИССЛЕДОВАТЬ ?");
    ASSERT_GE(market, 0);
    EXPECT_EQ(RowOf(Wait(market), 24, 0, 14), "   F1-помощь  ");
    EXPECT_EQ(RowOf(Wait(market), 7, 19, 46), "                РЫНОК    B                    ");

    const int parameter = WaitShowing("КАКОЙ  ПАРАМЕТР  БУДЕТЕ  ИССЛЕДОВАТЬ ?");
    ASSERT_GT(parameter, market);
    const Screen& p = Wait(parameter);
    EXPECT_EQ(RowOf(p, MARKET_ROW, 19, 33), "         Исследуется   рынок    B");
    EXPECT_EQ(AttrOf(p, 51, MARKET_ROW), 0x1E);
    EXPECT_EQ(AttrOf(p, 50, MARKET_ROW), 0x1A);

    const int prompt = WaitShowing("ЦЕНА ПРОДАЖИ ? :");
    ASSERT_GT(prompt, parameter);
    const Screen& q = Wait(prompt);
    EXPECT_EQ(RowOf(q, PARAMETER_ROW, 19, 44), " Исследуется параметр   ЗАТРАТЫ НА МАРКЕТИНГ");
    EXPECT_EQ(AttrOf(q, 43, PARAMETER_ROW), 0x1E);
    EXPECT_EQ(RowOf(q, 11, 22, 21), "    ЦЕНА ПРОДАЖИ ? : ");
    EXPECT_EQ(RowOf(q, 24, 0, 14), "  F1-помощь  F");  // the entry's key line
    EXPECT_GE(WaitShowing(" ЗАТРАТЫ НА МАРКЕТИНГ ? : "), 0);
    EXPECT_GE(WaitShowing(" ЗАТРАТЫ НА ТЕХНОЛОГИЮ ? : "), 0);

    const Screen& r = frontEnd->waits.back();
    EXPECT_EQ(RowOf(r, RESULT_ROW, RESULT_X, 62),
              "         затраты     затраты      число     прогноз    прогноз");
    EXPECT_EQ(AttrOf(r, RESULT_X, RESULT_ROW), 0x5E);
    EXPECT_EQ(RowOf(r, RESULT_ROW + 4, RESULT_X, 62),
              " 10.0    150.0         20.0        92         920       424.9 ");
    EXPECT_EQ(AttrOf(r, RESULT_X, RESULT_ROW + 4), 0x5A);
    EXPECT_EQ(RowOf(r, 10, 2, 35), "    Будете продолжать исследование?");
    EXPECT_EQ(RowOf(r, 24, 0, 35), "  F1-помощь F3-задания F4-история F");
    EXPECT_EQ(ui::currentTopicKey, std::string("4"));
    EXPECT_EQ(session->model.research.k, 1);
}

// Market А, price 0 (the single digit 0), marketing 50, technology 20: orders trunc(0.2 sqrt(50) +
// 72 + 1) = 74, no sales shown, profit -4 / 1.87 * 74 * (1 + (20 / 70)^0.2) - 70 = -351.5.
TEST_F(ResearchTest, PriceZeroShowsNoSales) {
    Script(EnterResearch(1, 1) + Typed("0") + Typed("50") + Typed("20"));
    RunMainMenu();
    EXPECT_EQ(RowOf(frontEnd->waits.back(), RESULT_ROW + 4, RESULT_X, 61),
              "  0.0     50.0         20.0        74          -       -351.5");
}

// Anything but a value inside 0 < v < 10000 asks the same prompt again, without a message.
TEST_F(ResearchTest, PromptsAskAgainSilently) {
    Script(EnterResearch(1, 1) + Typed("0.0") + Keys{K(kw::ENTER), K(kw::F(4)), K(kw::ESC)} +
           pctest::Keys("12345") + Keys{K(kw::ENTER)} + Typed("9999.95") + Typed("1"));
    RunMainMenu();
    EXPECT_EQ(frontEnd->Bells(), 0);
    EXPECT_TRUE(frontEnd->delays.empty());
    // Esc is no key of the field: it is refused like a letter. 12345 keeps 1234, 9999.95 keeps 9999.9: the
    // price is the first value taken.
    EXPECT_EQ(session->model.research.price[0], 1234);
    EXPECT_FLOAT_EQ(session->model.research.marketing[0], 9999.9f);
    EXPECT_EQ(session->model.research.technology[0], 1);
    EXPECT_EQ(session->model.research.k, 1);
}

// F9 at a prompt: the restart question; no asks the prompt again, yes leaves the mode without the
// save question (no turn yet).
TEST_F(ResearchTest, RestartFromAPrompt) {
    Script(EnterResearch(1, 1) + Typed("10") + Keys{K(kw::F(9))} + NO + Keys{K(kw::F(9))} + YES);
    RunMainMenu();
    const int question = WaitShowing("  Переходим на начало игры ?");
    ASSERT_GE(question, 0);
    EXPECT_EQ(RowOf(Wait(question), 12, 25, 28), "  Переходим на начало игры ?");
    EXPECT_TRUE(Shows(Wait(question + 2), " ЗАТРАТЫ НА МАРКЕТИНГ ? : "));
    EXPECT_EQ(WaitShowing("Сохpанить pезультаты?"), -1);
    EXPECT_TRUE(Shows(frontEnd->waits.back(), "ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА"));
    EXPECT_EQ(session->gameMode, klint::GameMode::MainMenu);
    EXPECT_EQ(History().slotCounter, 0);
}

// No after the first turn: the block's end at once; after two turns the refusal first.
TEST_F(ResearchTest, NoAfterOneAndAfterTwoTurns) {
    Script(EnterResearch(1, 1) + Typed("10") + Typed("50") + Typed("20") + NO);
    RunMainMenu();
    const Screen& one = frontEnd->waits.back();
    EXPECT_EQ(RowOf(one, 12, 27, 25), "   Сохpанить pезультаты? ");
    EXPECT_EQ(RowOf(one, RESULT_ROW + 4, RESULT_X, 12), " 10.0     50");  // the turn stays
    EXPECT_EQ(ui::currentTopicKey, std::string("8"));

    Fresh();
    Script(EnterResearch(1, 1) + Typed("10") + Typed("50") + Typed("20") + YES + Typed("20") + NO);
    RunMainMenu();
    const Screen& two = frontEnd->waits.back();
    EXPECT_EQ(RowOf(two, RESULT_ROW + 2, 23, 39), "КОЛИЧЕСТВО  ИССЛЕДОВАНИЙ  НЕ  ПОЗВОЛЯЕТ");
    EXPECT_EQ(RowOf(two, RESULT_ROW + 3, 23, 33), "    ПРОВЕСТИ  СЕГМЕНТАЦИЮ  СПРОСА");
    EXPECT_EQ(AttrOf(two, 23, RESULT_ROW + 2), 0x5F);
    EXPECT_EQ(RowOf(two, 12, 27, 25), "   Сохpанить pезультаты? ");
    EXPECT_FALSE(klint::ResearchHasSegmentation(History(), 1));
}

// Four price turns 10, 20, 30, 40 on market А, B = 52: orders 54, 34, 14, 0; w = 10: low {10} 54,
// middle {20, 30} 24, high {40} 0; segments 54 - 24, 24 - 0, 0.
TEST_F(ResearchTest, SegmentationAfterFourTurns) {
    Script(EnterResearch(1, 1) + Typed("10") + Typed("50") + Typed("20") + YES + Typed("20") + YES +
           Typed("30") + YES + Typed("40") + NO);
    RunMainMenu();
    const Screen& s = frontEnd->waits.back();
    EXPECT_EQ(RowOf(s, RESULT_ROW, RESULT_X + 10, 38), "      цена       прогноз числа заказов");
    EXPECT_EQ(AttrOf(s, RESULT_X + 10, RESULT_ROW), 0x5E);
    EXPECT_EQ(RowOf(s, RESULT_ROW + 2, RESULT_X + 8, 26), "  низкая  :           30.0");
    EXPECT_EQ(RowOf(s, RESULT_ROW + 3, RESULT_X + 8, 26), "  средняя :           24.0");
    EXPECT_EQ(RowOf(s, RESULT_ROW + 4, RESULT_X + 8, 26), "  высокая :            0.0");
    const klint::SegmentValues seg = History().segmentation[1];
    EXPECT_EQ(seg, (klint::SegmentValues{30, 24, 0}));
}

// The block's end: no gives the turns back, yes keeps them after the report; the second block's
// turns follow an empty slot and its report is appended without the name dialog.
TEST_F(ResearchTest, BlockEndNoAndYes) {
    const Keys threeValues = Typed("10") + Typed("50") + Typed("20");
    Script(EnterResearch(1, 1) + threeValues + YES + Typed("20") + NO + NO);
    RunMainMenu();
    EXPECT_EQ(History().slotCounter, 0);
    EXPECT_EQ(History().currentBlock, 1);
    EXPECT_FALSE(std::filesystem::exists("klint.rez"));

    Fresh();
    Script(EnterResearch(1, 1) + threeValues + NO + YES + YES /* klint.rez ? */ + EnterResearch(3, 3) +
           threeValues + NO + YES);
    RunMainMenu();
    EXPECT_EQ(History().currentBlock, 3);
    EXPECT_EQ(History().slotCounter, 4);  // turn 1 in slot 1, slot 2 empty, turn 1 of block 2 in slot 3
    EXPECT_EQ(History().blockStartTable[3], 3);
    EXPECT_EQ(History().blockMarket[2], klint::MARKET_C);
    EXPECT_EQ(History().blockParameter[2], klint::RESEARCH_TECHNOLOGY);
    const std::string report = Report();
    EXPECT_NE(report.find("Результаты игры в блоке  N: 1 "), std::string::npos);
    EXPECT_NE(report.find("Результаты игры в блоке  N: 2 "), std::string::npos);
    EXPECT_EQ(CountShowing("Результаты записать в файл"), 1) << "the second block without the dialog";
}

// F9 at the continue question: the restart question, then the block's end.
TEST_F(ResearchTest, RestartFromTheContinueQuestion) {
    Script(EnterResearch(1, 1) + Typed("10") + Typed("50") + Typed("20") + Keys{K(kw::F(9))} + NO +
           Keys{K(kw::F(9))} + YES);
    RunMainMenu();
    const int again = WaitShowing("Будете продолжать исследование?", WaitShowing("Переходим на начало игры"));
    EXPECT_GT(again, 0);
    EXPECT_TRUE(Shows(frontEnd->waits.back(), "Сохpанить pезультаты?"));
}

// A run holds 300 turns: yes to a 301st is refused with a message and the question asked again.
TEST_F(ResearchTest, RunOfThreeHundredTurns) {
    Keys keys = EnterResearch(1, 1) + Typed("1") + Typed("0") + Typed("0");
    for (int t = 2; t <= klint::RESEARCH_MAX_TURNS; ++t) keys = keys + YES + Typed("5");
    Script(keys + YES + NO);
    RunMainMenu();
    EXPECT_EQ(session->model.research.k, klint::RESEARCH_MAX_TURNS);
    const std::vector<Screen> full = ShownFor(2000);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(RowOf(full[0], 8, 26, 28), "  Сыграно 300 партий: больше");
    EXPECT_EQ(RowOf(full[0], 9, 26, 27), "  исследований в блоке нет.");
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_TRUE(Shows(frontEnd->waits.back(), "Сохpанить pезультаты?"));
    EXPECT_EQ(History().slotCounter, klint::RESEARCH_MAX_TURNS);
}

// Twenty blocks kept: the 21st is reported, then given back with a message and played again.
TEST_F(ResearchTest, BlockBeyondTheHistory) {
    klint::ResearchHistory& h = session->model.researchHistory;
    h.currentBlock = klint::RESEARCH_LAST_BLOCK;
    h.blockStartTable[klint::RESEARCH_LAST_BLOCK] = 6019;  // block 20's last turn
    h.slotCounter = 6020;                                  // its empty slot
    Script(EnterResearch(1, 1) + Typed("10") + Typed("50") + Typed("20") + NO + YES + YES);
    Run([this] { klint::MainMenuPass(*session); });
    EXPECT_NE(Report().find("Результаты игры в блоке  N: 21 "), std::string::npos);
    const std::vector<Screen> said = ShownFor(2000);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(RowOf(said[0], 8, 26, 26), "  В истории уже 20 блоков:");
    EXPECT_EQ(RowOf(said[0], 9, 26, 27), "  этот блок в нее не вошел.");
    EXPECT_EQ(h.currentBlock, klint::RESEARCH_LAST_BLOCK);
    EXPECT_EQ(h.slotCounter, 6020);
}

// The mode's menus are drawn again at the next entry, on the first item.
TEST_F(ResearchTest, SecondEntryDrawsTheMenusAgain) {
    Script(EnterResearch(1, 1) + Keys{K(kw::F(9))} + YES + Keys{K(kw::ENTER)});
    RunMainMenu();
    const Screen& s = frontEnd->waits.back();
    EXPECT_EQ(RowOf(s, 6, 19, 46), "                РЫНОК    А                    ");
    EXPECT_EQ(RowOf(s, 8, 19, 46), "                РЫНОК    C                    ");
    EXPECT_EQ(AttrOf(s, 19, 6), 0x1E);
    EXPECT_EQ(AttrOf(s, 19, 8), 0x20);
    EXPECT_EQ(random.SeedCount(), 2u);
}

}  // namespace
}  // namespace klinttest
