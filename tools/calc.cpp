// The calculator's run: opening, the key loop and closing.
#include "calc.h"

#include <cstring>

#include "globals.h"
#include "help.h"
#include "key_word.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "saved_row.h"

namespace tools {

// The one state of the calculator, shared by all functions here. Open clears the numbers and the
// memory but not x and y, so the window opens again at the position they hold.
CalcState calcState;

namespace {

const CalcSettings defaultSettings{};
// Points at the defaults until CalcInstall is called, so it is never null on a first run.
const CalcSettings* settings = &defaultSettings;
const char** topicPointer = nullptr;

constexpr int16_t KEY_TAB = 9;
constexpr int16_t KEY_POINT = '.';

void SelectTopic(const char* key) {
    if (key != nullptr) ui::HelpSelectTopic(key);
}

// The key that ended an error message, read as the key reader reads it.
int16_t ReadWaitingKey() {
    return ui::KeyCodeOf(ui::KeyWordRead());
}

void ShowResultOrError() {
    if (calcState.error != CALC_ERR_NONE) {
        CalcShowError();
    } else {
        CalcShowValue(calcState.r);
    }
}

void EmptyEntry() {
    CalcState& s = calcState;
    // The old characters stay in the array; count alone says how many belong to the entry.
    s.count = 0;
    s.pointPos = -1;
    s.pointAllowed = 1;
}

// Before a digit or a point: the entry restarts after an operation, a new calculation starts
// after a result, a store or a recall.
void PrepareEntry() {
    CalcState& s = calcState;
    if (s.phase == 1 || s.powerMode) {
        EmptyEntry();
        s.phase = 2;
    }
    if (s.resultShown || s.memoryStored || s.memoryRecalled) {
        s.resultShown = s.memoryStored = s.memoryRecalled = 0;
        EmptyEntry();
        s.phase = 0;
        s.sign = 1;
        CalcClearDisplay();
    }
    // Has to follow the block above, which sets phase 0 after a result. With 5 Enter + 3, that
    // block drops the shown result and this one sets phase 2, so 3 becomes the second operand and
    // R keeps 5.
    if (s.operatorPending) {
        s.operatorPending = 0;
        s.phase = 2;
        s.sign = 1;
        CalcClearDisplay();
    }
    if (s.powerMode) {
        s.powerMode = 0;
        s.phase = 2;
        s.sign = 1;
        CalcClearDisplay();
    }
}

void AppendEntry(char ch) {
    CalcState& s = calcState;
    // The point takes one of the 14 places too; characters beyond them are dropped silently.
    if (s.count >= CALC_ENTRY_MAX) return;
    s.entry[static_cast<std::size_t>(s.count)] = ch;
    CalcEchoEntry(s.count, static_cast<uint8_t>(ch), false);
    ++s.count;
}

bool TypingNumber() {
    const CalcState& s = calcState;
    return (s.phase == 0 || s.phase == 2) && !s.resultShown && !s.powerMode;
}

// E from the entry, or the recalled memory (the recall is then used up).
void TakeOperand() {
    CalcState& s = calcState;
    if (s.memoryRecalled) {
        s.e = s.recalled;
        s.memoryRecalled = 0;
    } else {
        CalcParseEntry();
    }
}

// Works strictly from left to right, without precedence. In 2 + 3 * 4 Enter, the + puts 2 in R,
// the * first applies the waiting + and shows 5, and Enter gives 20. In phase 1, or with a result
// shown, nothing is applied and only the operator is replaced, R being the left operand.
void OnOperator(int16_t op) {
    CalcState& s = calcState;
    if (s.powerMode) return;
    s.pointAllowed = 1;
    TakeOperand();
    if (!s.resultShown) {
        if (s.phase == 0) {
            s.r = s.e;
            s.phase = 1;
        } else if (s.phase == 2) {
            CalcApplyOperation(s.op);
            ShowResultOrError();
            s.phase = 1;
        }
    }
    s.op = op;
    CalcShowOperator(op);
    s.operatorPending = 1;
}

// A waiting operation is finished first: in 2 + 3 F2, R becomes 5 and is the base. While powerMode
// is set, operators and Enter are ignored; a digit, a point or a recall supplies the exponent and
// ends it.
void OnPower() {
    CalcState& s = calcState;
    s.powerMode = 1;
    if (s.phase == 2 && !s.resultShown) {
        TakeOperand();
        CalcApplyOperation(s.op);
        ShowResultOrError();
        s.phase = 1;
    } else if (s.phase == 0) {
        TakeOperand();
        s.r = s.e;
    }
    s.op = CALC_OP_POWER;
    CalcShowOperator(CALC_OP_POWER);
    s.pointAllowed = 1;
}

void OnEnter() {
    CalcState& s = calcState;
    if (s.powerMode) return;
    // With a result shown E is left alone, so Enter repeats the last operation: 2 + 3 Enter gives
    // 5, and a further Enter 8. A recalled operand is already in place.
    if (!s.resultShown && !s.memoryRecalled) CalcParseEntry();
    s.resultShown = 1;
    if (s.operatorPending && !s.memoryRecalled) {
        // A number, an operator, Enter: the number with itself. Used once, so that a further
        // Enter repeats the operation with the same E.
        s.e = s.r;
        s.operatorPending = 0;
        CalcShowOperator(CALC_SHOW_EQUALS);
    }
    if (s.phase == 0) {
        s.r = s.e;
        CalcShowOperator(CALC_SHOW_EQUALS);
    } else {
        CalcApplyOperation(s.op);
        if (s.error != CALC_ERR_NONE) {
            CalcShowError();
        } else {
            CalcShowValue(s.r);
            CalcShowOperator(CALC_SHOW_EQUALS);
        }
    }
}

void OnSign() {
    CalcState& s = calcState;
    if (s.memoryRecalled) {
        // Only the recalled copy and the registers it was put in change sign, as recallTarget
        // notes them; the memory m keeps its own.
        s.recalled = -s.recalled;
        if (s.recallTarget & CALC_RECALL_E) s.e = -s.e;
        if (s.recallTarget & CALC_RECALL_R) s.r = -s.r;
        s.memorySign = s.memorySign ? 0 : 1;
        CalcShowSign(s.memorySign != 0);
    } else if (TypingNumber()) {
        s.sign = static_cast<int16_t>(-s.sign);
        CalcShowSign(s.sign < 0);
    }
}

void OnStore() {
    CalcState& s = calcState;
    // In 2 + 3 with the 3 just typed, the memory gets 3, not 5. After an operator or a result it
    // gets R.
    const bool typing = (s.phase == 0 || s.phase == 2) && !s.operatorPending && !s.resultShown;
    s.m = typing ? CalcParseEntry() : s.r;
    CalcShowMemoryArrow(0);
    s.memoryStored = 1;
}

// The recalled memory becomes the operand the display now shows; the memory itself stays.
void OnRecall() {
    CalcState& s = calcState;
    CalcShowValue(s.m);
    CalcShowMemoryArrow(1);
    s.memoryRecalled = 1;
    s.recalled = s.m;
    s.memorySign = s.m < 0 ? 1 : 0;
    // The memory serves as the exponent; phase 2 lets the next Enter or operator apply the power.
    if (s.powerMode) {
        s.e = s.m;
        s.recallTarget = CALC_RECALL_E;
        s.powerMode = 0;
        s.phase = 2;
        s.sign = 1;
        return;
    }
    // The phase decides which register the memory replaces. With 4 in memory, 3 * F7 Enter goes
    // through case 1: E becomes 4, phase 2 makes Enter apply the operation, and R becomes 12.
    switch (s.phase) {
        case 0:
            s.e = s.r = s.m;
            s.recallTarget = CALC_RECALL_E | CALC_RECALL_R;
            break;
        case 1:
            s.e = s.m;
            s.recallTarget = CALC_RECALL_E;
            s.operatorPending = 0;
            s.phase = 2;
            break;
        default:
            if (s.resultShown && !s.operatorPending) {
                s.r = s.m;  // in place of the result shown
                s.recallTarget = CALC_RECALL_R;
            } else {
                s.e = s.m;
                s.recallTarget = CALC_RECALL_E;
            }
            s.operatorPending = 0;
            break;
    }
}

void OnBackspace() {
    CalcState& s = calcState;
    if (s.count == 0 || s.resultShown || s.memoryRecalled || s.powerMode) return;
    if (s.phase == 1 || s.operatorPending) return;  // the display shows R, not the entry
    // Lowered first, so that count is the index of the character removed, both for the display and
    // for the test for a point.
    --s.count;
    CalcEchoEntry(s.count, ' ', true);
    if (s.entry[static_cast<std::size_t>(s.count)] == '.') {
        s.pointAllowed = 1;
        s.pointPos = -1;
    }
}

// Leaves the memory m as it is, so Del keeps it and only Open sets it to 0. The display is not
// touched; both callers follow with CalcShowZero.
void ResetCalculation() {
    CalcState& s = calcState;
    s.r = s.e = 0;
    EmptyEntry();
    s.op = CALC_OP_NONE;
    s.phase = 0;
    s.sign = 1;
    s.resultShown = s.operatorPending = s.powerMode = 0;
    s.memoryStored = s.memoryRecalled = s.memorySign = 0;
    s.recallTarget = 0;
    s.error = CALC_ERR_NONE;
    s.keyWaiting = 0;
}

void Open() {
    CalcState& s = calcState;
    // Each thing is saved before it is changed: the rows before the key legend is painted, the
    // background before the window is drawn, the text attribute before 0x70 is set.
    ui::RowSave(24, s.ownBottomRow);
    // Remembered in the state, so that Close restores row 0 only if it was saved, even if
    // topRowInUse has changed since.
    s.topRowSaved = settings->saveTopRow && ui::topRowInUse == 1 ? 1 : 0;
    if (s.topRowSaved) ui::RowSave(0, s.ownTopRow);
    if (ui::hooks.keyLegendPainter != nullptr) ui::hooks.keyLegendPainter(settings->keyLineContext);
    SelectTopic(settings->topicKey);
    if (topicPointer != nullptr) {
        s.savedTopic = *topicPointer;
        if (!settings->topicOnlyOutsideExit || ui::exitDialogActive == 0) *topicPointer = settings->topicKey;
    }
    ResetCalculation();
    s.m = 0;
    uint8_t row = 0, column = 0;
    pc::BiosGetCursorPos(row, column);
    s.cursorRow = row;
    s.cursorColumn = column;
    s.open = 1;
    CalcCopyRect(s.x, s.y, CALC_WIDTH, CALC_HEIGHT, 0, 0);
    CalcDrawWindow(s.x, s.y);
    s.textAttr = pc::CurrentTextAttr();
    pc::textattr(0x70);
    CalcShowZero();
}

void Close() {
    CalcState& s = calcState;
    CalcCopyRect(s.x, s.y, CALC_WIDTH, CALC_HEIGHT, 0, 1);
    pc::BiosSetCursorPos(static_cast<uint8_t>(s.cursorRow), static_cast<uint8_t>(s.cursorColumn));
    pc::textattr(s.textAttr);
    s.open = 0;
    // Put back before the topic is selected below, which reads the key through the same pointer.
    if (topicPointer != nullptr) *topicPointer = s.savedTopic;
    if (ui::exitDialogActive) {
        SelectTopic(settings->exitTopicKey);
    } else if (topicPointer != nullptr) {
        SelectTopic(*topicPointer);
    }
    if (s.topRowSaved) ui::RowRestore(0, s.ownTopRow);
    ui::RowRestore(24, s.ownBottomRow);
}

}  // namespace

// Keeps the addresses, not copies: the settings record and the topic variable must outlive every
// use of the calculator.
void CalcInstall(const CalcSettings& programSettings, const char** currentTopicKey) {
    settings = &programSettings;
    topicPointer = currentTopicKey;
    ui::hooks.calculator = CalcRun;
}

const CalcSettings& CalcCurrentSettings() {
    return *settings;
}

void CalcRun() {
    CalcState& s = calcState;
    // The loop below reads through ui::GetKey, whose Alt-F3 hook is this same function; a nested
    // call would save the open window as background.
    if (s.open) return;
    Open();
    for (;;) {
        int16_t key = 0;
        if (s.keyWaiting) {
            s.keyWaiting = 0;
            key = ReadWaitingKey();
        } else {
            key = ui::GetKey();
        }
        if (key >= '0' && key <= '9') {
            PrepareEntry();
            AppendEntry(static_cast<char>(key));
        } else if (key == KEY_POINT) {
            if (!s.pointAllowed) continue;
            PrepareEntry();
            // Tested after PrepareEntry, which may have emptied the entry. A point refused for
            // lack of room must leave pointPos and pointAllowed unchanged; in 12. the position
            // stored is 2.
            if (s.count < CALC_ENTRY_MAX) {
                s.pointPos = s.count;
                AppendEntry('.');
                s.pointAllowed = 0;
            }
        } else if (key == '+') {
            OnOperator(CALC_OP_ADD);
        } else if (key == '-') {
            OnOperator(CALC_OP_SUB);
        } else if (key == '*') {
            OnOperator(CALC_OP_MUL);
        } else if (key == '/') {
            OnOperator(CALC_OP_DIV);
        } else if (key == ui::KEY_F2) {
            OnPower();
        } else if (key == ui::KEY_ENTER) {
            OnEnter();
        } else if (key == KEY_TAB) {
            OnSign();
        } else if (key == ui::KEY_F6) {
            OnStore();
        } else if (key == ui::KEY_F7) {
            OnRecall();
        } else if (key == ui::KEY_BACKSPACE) {
            OnBackspace();
        } else if (key == ui::KEY_DEL) {
            ResetCalculation();
            CalcShowZero();
        } else if (key == ui::KEY_LEFT) {
            CalcMoveWindow(0);
        } else if (key == ui::KEY_UP) {
            CalcMoveWindow(1);
        } else if (key == ui::KEY_RIGHT) {
            CalcMoveWindow(2);
        } else if (key == ui::KEY_DOWN) {
            CalcMoveWindow(3);
        } else if (key == ui::KEY_ESC) {
            break;
        }
    }
    Close();
}

}  // namespace tools
