// The journal: the editor's keys against the postings and messages, the role menu and the driver
// that counts the month, the automatic posting with its steps and the speed dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyboard.h"
#include "qem/journal_view.h"
#include "qem/ledger_screens.h"
#include "qem/screens.h"
#include "window.h"

namespace qemtest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;
using pctest::operator+;
using qem::Posting;

const pctest::ScriptItem ENTER = K(kw::ENTER), DOWN = K(kw::DOWN), UP = K(kw::UP), ESC = K(kw::ESC),
                         RIGHT = K(kw::RIGHT), LEFT = K(kw::LEFT), PGUP = K(kw::PGUP), PGDN = K(kw::PGDN),
                         F2 = K(kw::F(2));
const Keys ESC_NO = {ESC, RIGHT, ENTER};  // Esc, then НЕТ
const Keys ESC_YES = {ESC, ENTER};

const std::string NO_DEBIT = "       Не заполнена графа ДЕБЕТ";
const std::string UNFINISHED = "   Бухгалтерская проводка не завершена";
const std::string INCOMPLETE = "     Журнал регистрации не заполнен";
const std::string WRONG = "  Бухгалтерская проводка содержит ошибки";
const std::string NOT_DONE = "   Хозяйственная операция не проводилась";

// Keys typed in order; the account cursor is kept across operations, so each step starts where
// the last left it.
struct Typing {
    int cursor = 0;
    Keys keys;
    // Down (wrapping) to the account.
    Typing& To(int account) {
        while (cursor != account) {
            keys.push_back(DOWN);
            cursor = (cursor + 1) % qem::ACCOUNT_COUNT;
        }
        return *this;
    }
    Typing& Add(const Keys& more) {
        keys = keys + more;
        return *this;
    }
    // Debit, Right, credit, each chosen with Enter.
    Typing& Post(int debit, int credit) { return To(debit).Add({ENTER, RIGHT}).To(credit).Add({ENTER}); }
};

class JournalTest : public GameTest {
protected:
    // A month at the start values (shifts 0): volume 60, price 40, no investment, so operations
    // 9 and 10 have amount 0 and every other one not.
    void SetUp() override {
        GameTest::SetUp();
        session->model.month.postingPending = 1;
        ASSERT_EQ(qem::GameComputeMonth(session->model), qem::MonthOutcome::computed);
    }
    // The editor over the role's journal in its window.
    int16_t Edit(int16_t role, Keys keys) {
        qem::LedgerResetJournal(*session);
        qem::JournalSetUpRole(session->model.journal, role);
        Script(std::move(keys));
        qem::JournalOpen(*session);
        int16_t result = -100;
        try {
            result = qem::LedgerEditJournal(*session);
        } catch (const pctest::ScriptEnded&) {
            ADD_FAILURE() << "keys used up; topics:" << ::testing::PrintToString(frontEnd->topics);
        }
        qem::JournalClose();
        EXPECT_TRUE(frontEnd->Finished());
        return result;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : Messages()) {
            if (m.ms != 1300) continue;
            std::string row = WindowRow(m.screen, qem::WIN_MESSAGE, 0);
            row.erase(row.find_last_not_of(' ') + 1);
            texts.push_back(row);
        }
        return texts;
    }
    Posting PostingOf(int operation) const {
        return session->model.journal.postings[static_cast<std::size_t>(operation - 1)];
    }
};

// The materials accountant: 1 (10/60), 2 (60/51), 3 (68/60), 4 (20/10).
TEST_F(JournalTest, EditorKeysToPostingsAndMessages) {
    using A = qem::AccountIndex;
    struct Case {
        const char* name;
        std::function<void(Typing&)> keys;
        int zeroOperation;  // an operation of the role given amount 0 (0: none)
        int16_t result;
        std::vector<std::string> messages;
        Posting operation1;
    };
    const Posting none{};
    const Case cases[] = {
        {"Right before a debit",
         [](Typing& t) { t.Add(Keys{RIGHT} + ESC_NO); },
         0,
         qem::JOURNAL_LEFT,
         {NO_DEBIT},
         none},
        {"PgDn with one side set",
         [](Typing& t) {
             t.To(qem::ACCOUNT_10).Add(Keys{ENTER, PGDN} + ESC_NO);
         },
         0,
         qem::JOURNAL_LEFT,
         {UNFINISHED},
         {qem::ACCOUNT_10, qem::NO_ACCOUNT}},
        {"Enter on amount 0",
         [](Typing& t) {
             t.Add(Keys{PGDN, ENTER} + ESC_NO);
         },
         2,
         qem::JOURNAL_LEFT,
         {NOT_DONE},
         none},
        {"F2 with a gap",
         [](Typing& t) { t.Add(Keys{F2} + ESC_NO); },
         0,
         qem::JOURNAL_LEFT,
         {INCOMPLETE},
         none},
        {"a wrong posting, then the right one",
         // Back to 1 with PgUp: Right (its debit is set), the credit 60, F2.
         [](Typing& t) {
             t.Post(A::ACCOUNT_10, A::ACCOUNT_51).Post(A::ACCOUNT_60, A::ACCOUNT_51);
             t.Post(A::ACCOUNT_68, A::ACCOUNT_60)
                 .Post(A::ACCOUNT_20, A::ACCOUNT_10)
                 .Add({F2, PGUP, PGUP, PGUP, RIGHT});
             t.To(A::ACCOUNT_60).Add({ENTER, F2});
         },
         0,
         0,
         {WRONG},
         {qem::ACCOUNT_10, qem::ACCOUNT_60}},
        {"Esc and ДА writes a right journal",
         [](Typing& t) {
             t.Post(A::ACCOUNT_10, A::ACCOUNT_60).Post(A::ACCOUNT_60, A::ACCOUNT_51);
             t.Post(A::ACCOUNT_68, A::ACCOUNT_60).Post(A::ACCOUNT_20, A::ACCOUNT_10).Add(ESC_YES);
         },
         0,
         0,
         {},
         {qem::ACCOUNT_10, qem::ACCOUNT_60}},
        {"Esc and ДА with a gap stays, then НЕТ",
         [](Typing& t) { t.Add(ESC_YES + ESC_NO); },
         0,
         qem::JOURNAL_LEFT,
         {INCOMPLETE},
         none},
        // Left back to the debit column: Enter sets the debit again; the credit stays.
        {"Left, a new debit",
         [](Typing& t) {
             t.To(qem::ACCOUNT_08).Add({ENTER, RIGHT}).To(qem::ACCOUNT_60).Add(Keys{LEFT, ENTER} + ESC_NO);
         },
         0,
         qem::JOURNAL_LEFT,
         {},
         {qem::ACCOUNT_60, qem::NO_ACCOUNT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        if (c.zeroOperation > 0)
            session->model.operations[static_cast<std::size_t>(c.zeroOperation - 1)].amount = 0;
        Typing typing;
        c.keys(typing);
        EXPECT_EQ(Edit(3, typing.keys), c.result);
        EXPECT_EQ(MessageTexts(), c.messages);
        EXPECT_EQ(PostingOf(1), c.operation1);
        if (c.zeroOperation > 0) {
            EXPECT_EQ(PostingOf(c.zeroOperation), qem::ANSWER_KEY[1]);
        }
        if (c.result == 0) {
            EXPECT_TRUE(qem::JournalRoleCorrect(session->model.journal));
        }
    }
}

// The capital-investment accountant's 9 and 10 have amount 0 (no investment): posted in advance,
// shown without account names; 11 is current, highlighted; the headers show the cursor's account,
// the active one in 49, the other in 17.
TEST_F(JournalTest, TableOfTheRole) {
    Edit(2, Keys{DOWN, RIGHT} + ESC_NO);
    const Screen first = frontEnd->waits.at(0);
    const ui::WindowSlot& w = ui::WindowAt(qem::WIN_WORK);
    const int top = w.y1 + 1, left = w.x1 + 1;
    EXPECT_EQ(RowOf(first, top, left + 25, 27), "квартал 1           месяц 1");
    EXPECT_EQ(RowOf(first, top + 8, left, 78).substr(0, 44), "│ 9│ КУПЛЕНЫ ОСНОВНЫЕ СРЕДСТВА  │        0 │");
    EXPECT_EQ(RowOf(first, top + 8, left + 44, 16), std::string(16, ' '));
    EXPECT_EQ(AttrOf(first, left + 1, top + 8), 113);  // the first operation is current
    EXPECT_EQ(RowOf(first, top + 6, left + 44, 16), "01 ОСНОВНЫЕ     ");
    EXPECT_EQ(AttrOf(first, left + 44, top + 6), 49);
    EXPECT_EQ(AttrOf(first, left + 61, top + 6), 17);
    EXPECT_EQ(frontEnd->topics.at(0), "25");
    // Down: 08 in the active header.
    EXPECT_EQ(RowOf(frontEnd->waits.at(1), top + 6, left + 44, 16), "08 КАПИТАЛЬНЫЕ  ");
}

// Leaving the editor with НЕТ shows the role menu again with every posting empty; the chief
// accountant's 20 - 24 posted right then count the month in its quarter.
TEST_F(JournalTest, DriverCountsTheWrittenMonth) {
    using A = qem::AccountIndex;
    Typing first;
    first.Add({ENTER}).To(A::ACCOUNT_68).Add(Keys{ENTER} + ESC_NO + Keys{ENTER});
    Typing second;  // a new editor: the cursor on 01 again
    second.Post(A::ACCOUNT_68, A::ACCOUNT_51)
        .Post(A::ACCOUNT_20, A::ACCOUNT_68)
        .Post(A::ACCOUNT_20, A::ACCOUNT_68);
    second.Post(A::ACCOUNT_80, A::ACCOUNT_68).Post(A::ACCOUNT_46, A::ACCOUNT_20).Add({F2});
    Script(first.keys + second.keys);
    EXPECT_EQ(qem::LedgerRunJournal(*session), qem::JOURNAL_POSTED);
    EXPECT_TRUE(frontEnd->Finished());
    // The waits: the role menu, 13 keys of the editor, Esc and the two of the bar, the role menu
    // again, then the second editor, whose first wait shows 20 without its debit.
    const auto& w = frontEnd->waits;
    const std::size_t again = 18;
    ASSERT_GT(w.size(), again);
    EXPECT_EQ(frontEnd->topics[0], "20");
    EXPECT_EQ(frontEnd->topics[15], "29");
    EXPECT_EQ(frontEnd->topics[17], "20");
    EXPECT_EQ(frontEnd->topics[again], "25");
    const ui::WindowSlot& win = ui::WindowAt(qem::WIN_WORK);
    EXPECT_EQ(RowOf(w[again], win.y1 + 9, win.x1 + 45, 16), std::string(16, ' '));
    EXPECT_EQ(RowOf(w[again - 4], win.y1 + 9, win.x1 + 45, 16), "68 РАСЧЕТЫ С    ");  // before НЕТ
    const qem::AccountingMonthState& m = session->model.month;
    EXPECT_EQ(m.postingPending, 0);
    EXPECT_EQ(m.monthInQuarter, 1);
    EXPECT_EQ(session->model.journal.postings, qem::ANSWER_KEY);
    for (const qem::BusinessOperation& op : session->model.operations)
        EXPECT_FLOAT_EQ(op.quarterAmount, op.amount);
    // The key lines of the journal: row 0 and row 24, row 0 put back after.
    EXPECT_EQ(RowOf(w[again], 0).substr(0, 17), "F2-запись журнала");
    EXPECT_EQ(RowOf(w[again], 24).substr(0, 12), "   F1-помощь");
    EXPECT_EQ(RowOf(ScreenNow(), 0), RowOf(w[0], 0));
}

TEST_F(JournalTest, DriverResults) {
    struct Case {
        const char* name;
        int16_t monthInQuarter;
        Keys keys;
        int16_t result, monthAfter, pending;
    };
    // The chief accountant's journal written by the program (automatic mode, speed 30).
    const Case cases[] = {
        {"role menu left", 0, {ESC}, qem::JOURNAL_LEFT, 0, 1},
        {"third month", 2, {ENTER}, qem::JOURNAL_QUARTER_COMPLETE, 0, 0},
        {"second month", 1, {ENTER}, qem::JOURNAL_POSTED, 2, 0},
        // ДА and ДА: the block ends; the next block's start clears the posting flag.
        {"restart asked", 0, {K(kw::F(9)), ENTER, ENTER}, qem::JOURNAL_RESTART, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        session->automaticMode = 1;
        session->automaticDelay = 0;
        session->model.month.monthInQuarter = c.monthInQuarter;
        Script(c.keys);
        EXPECT_EQ(qem::LedgerRunJournalAutomatic(*session), c.result);
        EXPECT_EQ(session->model.month.monthInQuarter, c.monthAfter);
        EXPECT_EQ(session->model.month.postingPending, c.pending);
    }
}

// The automatic steps: the operation shown, then debit, credit active, credit, each after the
// delay; an operation of amount 0 only shown. A waiting F2 opens the speed dialog, another key is
// dropped.
TEST_F(JournalTest, AutomaticStepsAndTheSpeedDialog) {
    struct Case {
        const char* name;
        uint16_t waiting;  // a key in the buffer before the posting (0: none)
        Keys keys;
        std::vector<uint32_t> delays;
        int16_t delayAfter;
    };
    // Capital investment: 9 and 10 of amount 0, 11 posted (08/60, 01/08 from the key; 20/02).
    const Case cases[] = {
        {"no key", 0, {}, {900, 900, 900, 900, 900, 900}, 900},
        {"a key dropped", 'x', {}, {900, 900, 900, 900, 900, 900}, 900},
        {"F2 waiting", kw::F(2), {RIGHT, RIGHT, RIGHT, ENTER}, {750, 750, 750, 750, 750, 750}, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        session->automaticMode = 1;
        qem::LedgerResetJournal(*session);
        qem::JournalSetUpRole(session->model.journal, 2);
        Script(c.keys);
        if (c.waiting != 0) pc::KeyboardPush(c.waiting);
        qem::JournalOpen(*session);
        EXPECT_EQ(qem::LedgerFillJournalAutomatic(*session), 0);
        EXPECT_TRUE(frontEnd->Finished());
        std::vector<uint32_t> delays;
        for (const auto& d : frontEnd->delays) delays.push_back(d.ms);
        EXPECT_EQ(delays, c.delays);
        EXPECT_EQ(session->automaticDelay, c.delayAfter);
        EXPECT_EQ(session->model.journal.postings, qem::ANSWER_KEY);
        // The last step: 11 with its debit and credit names, the credit header active.
        const Screen last = frontEnd->delays.back().screen;
        const ui::WindowSlot& w = ui::WindowAt(qem::WIN_WORK);
        EXPECT_EQ(RowOf(last, w.y1 + 13, w.x1 + 45, 33), "20 ОСНОВНОЕ     │02 ИЗНОС ОСНОВН.");
        EXPECT_EQ(AttrOf(last, w.x1 + 62, w.y1 + 7), 49);
    }
}

// The dialog: the level from the delay, Left and Right within 0 .. 30, Enter sets the delay;
// rows 0 and 24 put back.
TEST_F(JournalTest, SpeedDialogLevels) {
    struct Case {
        int16_t delay;
        Keys keys;
        int16_t delayAfter;
        const char* levelShown;
    };
    const Case cases[] = {
        {900, {ENTER}, 900, "12"},
        {900, Keys(13, LEFT) + Keys{ENTER}, 1500, " 0"},
        {50, Keys(3, RIGHT) + Keys{ENTER}, 0, "30"},
        {1500, {RIGHT, ENTER}, 1450, " 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        Fresh();
        session->automaticDelay = c.delay;
        const Screen before = ScreenNow();
        Script(c.keys);
        qem::LedgerSetSpeed(*session, false);
        EXPECT_EQ(session->automaticDelay, c.delayAfter);
        const Screen& shown = frontEnd->waits.back();
        const ui::WindowSlot& w = ui::WindowAt(qem::WIN_SPEED);
        EXPECT_EQ(RowOf(shown, w.y1 + 2, w.x1 + 19, 2), c.levelShown);
        const int level = qem::SpeedLevelOf(c.delayAfter);
        const std::string bar = RowOf(shown, w.y1 + 4, w.x1 + 5, 30);
        EXPECT_EQ(bar, std::string(static_cast<std::size_t>(level), '\xDB') + std::string(30 - level, ' '));
        EXPECT_EQ(RowOf(shown, 24).substr(0, 11), "  F1-помощь");
        EXPECT_EQ(frontEnd->topics.back(), "33");
        EXPECT_EQ(RowOf(ScreenNow(), 24), RowOf(before, 24));
        EXPECT_EQ(RowOf(ScreenNow(), 0), RowOf(before, 0));
    }
}

}  // namespace
}  // namespace qemtest
