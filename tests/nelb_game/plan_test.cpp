// The plan entry: the price and the quantity asked again without a message until they lie above 0
// and at most 1000, an empty Enter as 0, a decimal price, a whole quantity, F4 and F9 inside it, the
// forecast and the change question.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "nelb/windows.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;
using pctest::ScriptItem;
using Keys = std::vector<ScriptItem>;

const Keys KEEP = {K(ENTER)};                  // НЕТ to "Будете менять план ?"
const Keys CHANGE = {K(DOWN), K(ENTER)};       // ДА
const Keys RESTART_NO = {K(RIGHT), K(ENTER)};  // НЕТ to "Переходим на начало игры ?"

class PlanEntry : public GameTest {
protected:
    nelb::PlanResult Enter(const Keys& keys) {
        Script(keys);
        return nelb::GameEnterPlan(*session);
    }
};

TEST_F(PlanEntry, KeysAndValues) {
    struct Case {
        const char* name;
        Keys keys;
        float price, quantity;
        int bells;
    };
    const Case cases[] = {
        {"3.5 and 400", Line("3.5") + Line("400") + KEEP, 3.5f, 400, 0},
        {"a price of 0 is asked again", Line("0") + Line("3.5") + Line("400") + KEEP, 3.5f, 400, 0},
        {"a lone 0 typed as 00", Line("00") + Line("2") + Line("400") + KEEP, 2, 400, 0},
        {"over 1000, then 1000", Line("1001") + Line("1000") + Line("400") + KEEP, 1000, 400, 0},
        {"an empty Enter is 0", Line("") + Line("3.5") + Line("400") + KEEP, 3.5f, 400, 0},
        {"one digit after the point", Line("3.55") + Line("400") + KEEP, 3.5f, 400, 0},
        {"F4 before the first turn", Keys{K(F(4))} + Line("3.5") + Line("400") + KEEP, 3.5f, 400, 0},
        {"F9 answered НЕТ", Keys{K(F(9))} + RESTART_NO + Line("3.5") + Line("400") + KEEP, 3.5f, 400, 0},
        {"a quantity of 0", Line("3.5") + Line("0") + Line("400") + KEEP, 3.5f, 400, 0},
        {"a quantity over 1000", Line("3.5") + Line("1001") + Line("1000") + KEEP, 3.5f, 1000, 0},
        {"an empty quantity", Line("3.5") + Line("") + Line("400") + KEEP, 3.5f, 400, 0},
        {"the quantity takes whole numbers", Line("3.5") + Line("3.5") + KEEP, 3.5f, 35, 0},
        {"F9 in the quantity", Line("3.5") + Keys{K(F(9))} + RESTART_NO + Line("400") + KEEP, 3.5f, 400, 0},
        {"ДА: again from the price", Line("3.5") + Line("400") + CHANGE + Line("4") + Line("300") + KEEP, 4,
         300, 0},
        {"Esc at the change question", Line("3.5") + Line("400") + Keys{K(ESC)} + KEEP, 3.5f, 400, 1},
        {"F4 at the change question before a turn", Line("3.5") + Line("400") + Keys{K(F(4))} + KEEP, 3.5f,
         400, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->blockEndDone = 1;
        session->model.planPrice = session->model.planQuantity = 0;
        EXPECT_EQ(Enter(c.keys), nelb::PlanResult::Accepted);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_EQ(session->model.planPrice, c.price);
        EXPECT_EQ(session->model.planQuantity, c.quantity);
        EXPECT_EQ(frontEnd->Bells(), c.bells);
        EXPECT_EQ(session->blockEndDone, 0);
        EXPECT_FALSE(AnyWindowOpen());
    }
}

// A value out of range leaves the field empty again for the next try.
TEST_F(PlanEntry, AValueOutOfRangeIsAskedAgainEmpty) {
    Enter(Line("1001") + Line("3.5") + Line("400") + KEEP);
    const Screen& again = frontEnd->waits[5];  // after 1001 and Enter
    EXPECT_EQ(WindowLine(again, nelb::WIN_PRICE, 0), "      Сообщите цену продажи   :");
}

TEST_F(PlanEntry, ForecastTopicsAndWindows) {
    Enter(Line("3.5") + Line("400") + KEEP);
    const Screen& change = frontEnd->waits.back();
    // Costs 400^0.5 / 130 x 9960 = 1532.31; profit at full sale 3.5 x 400 - 1532.31 = -132.31.
    EXPECT_EQ(WindowLine(change, nelb::WIN_FORECAST, 0), " Прогнозируемые затраты  : 1532.3");
    EXPECT_EQ(WindowLine(change, nelb::WIN_FORECAST, 1), " Прогнозируемая прибыль");
    EXPECT_EQ(WindowLine(change, nelb::WIN_FORECAST, 2), "   (при полном сбыте)    : -132.3");
    EXPECT_EQ(WindowLine(change, nelb::WIN_PLAN_NOTE, 0),
              "     Выпуск продукции не должен превышать   :  1000");
    EXPECT_EQ(WindowLine(frontEnd->waits[4], nelb::WIN_PRICE, 0), "      Сообщите цену продажи   :    3.5");
    EXPECT_EQ(WindowLine(change, nelb::WIN_QUANTITY, 1), "       поставляемой на рынок   :  400");
    EXPECT_EQ(WindowLine(change, nelb::WIN_CHANGE_QUESTION, 0), "   Будете менять план ?");
    const std::vector<std::string> topics = {"2", "2", "2", "2", "3", "3", "3", "3", "4"};
    EXPECT_EQ(frontEnd->topics, topics);
}

// F9 with ДА before a turn of the block: nothing to save, the entry's windows closed, -1.
TEST_F(PlanEntry, RestartBeforeAnyTurn) {
    for (const Keys& keys : {Keys{K(F(9)), K(ENTER)}, Line("3.5") + Keys{K(F(9)), K(ENTER)},
                             Line("3.5") + Line("400") + Keys{K(F(9)), K(ENTER)}}) {
        EXPECT_EQ(Enter(keys), nelb::PlanResult::Restart);
        EXPECT_TRUE(frontEnd->Finished()) << "no save question";
        EXPECT_FALSE(AnyWindowOpen());
        EXPECT_EQ(frontEnd->topics.back(), "9");
    }
}

}  // namespace
}  // namespace nelbtest
