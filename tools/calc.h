// The pop-up calculator (Alt-F3): a 27 x 5 text window over the screen with a display line, the four
// operations, raising to a power, one memory, a sign key and arrow keys that move the window.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "help.h"
#include "saved_row.h"

namespace tools {

constexpr int CALC_WIDTH = 27;
constexpr int CALC_HEIGHT = 5;
constexpr int CALC_ENTRY_MAX = 14;
constexpr int CALC_DISPLAY_CELLS = 18;  // from the sign cell to the cell after the operator
constexpr double CALC_LIMIT = 99999999999999.0;
constexpr double CALC_UNDERFLOW = 1e-12;
constexpr double CALC_POWER_SNAP = 1.000000000001;

// Pending operators (and CalcShowOperator codes; 5 shows the result mark).
constexpr int16_t CALC_OP_NONE = -1;
constexpr int16_t CALC_OP_ADD = 0;
constexpr int16_t CALC_OP_SUB = 1;
constexpr int16_t CALC_OP_MUL = 2;
constexpr int16_t CALC_OP_DIV = 3;
constexpr int16_t CALC_OP_POWER = 4;
constexpr int16_t CALC_SHOW_EQUALS = 5;

// Error codes.
constexpr int16_t CALC_ERR_NONE = 0;
constexpr int16_t CALC_ERR_DIVIDE_BY_ZERO = 1;
constexpr int16_t CALC_ERR_OVERFLOW = 2;
constexpr int16_t CALC_ERR_NEGATIVE_BASE = 3;
constexpr int16_t CALC_ERR_ZERO_POWER_ZERO = 4;

extern const std::array<const char*, 5> CALC_ERROR_MESSAGES;  // by error code; 0 unused

// Registers a sign change after a recall acts on.
constexpr int16_t CALC_RECALL_E = 1;
constexpr int16_t CALC_RECALL_R = 2;

// What differs between the programs (a program's profile holds its record).
struct CalcSettings {
    const char* topicKey = "34";        // help topic while the calculator runs
    const char* exitTopicKey = "F10";   // topic selected on closing while the exit dialogue is active
    bool saveTopRow = true;             // row 0 is kept while topRowInUse is 1
    bool errorTone = true;              // 100 Hz for 150 ms before an error message
    bool topicOnlyOutsideExit = false;  // the game's topic pointer is moved only without an exit dialogue
    int16_t keyLineContext = 13;        // the key line painted while the calculator runs
};

struct CalcState {
    int16_t open = 0;
    int16_t x = 1, y = 1;  // top-left corner, 1-based text coordinates
    std::array<uint8_t, CALC_WIDTH * CALC_HEIGHT * 2> background{};  // the screen under the window
    std::array<uint8_t, CALC_WIDTH * CALC_HEIGHT * 2> image{};       // the window itself (moving)

    double r = 0, e = 0, m = 0;
    double recalled = 0;  // the recalled memory with its sign changes
    std::array<char, CALC_ENTRY_MAX + 1> entry{};
    int16_t count = 0;
    int16_t pointPos = -1;
    int16_t pointAllowed = 1;
    int16_t sign = 1;
    int16_t op = CALC_OP_NONE;
    int16_t phase = 0;  // 0 first number, 1 an operation was just applied, 2 a further number
    int16_t resultShown = 0;
    int16_t operatorPending = 0;
    int16_t powerMode = 0;
    int16_t memoryStored = 0;
    int16_t memoryRecalled = 0;
    int16_t memorySign = 0;
    int16_t recallTarget = 0;  // CALC_RECALL_* bits
    int16_t error = CALC_ERR_NONE;
    int16_t keyWaiting = 0;  // an error message was ended by a key that the key loop reads next

    int16_t cursorColumn = 0, cursorRow = 0;  // kept while open (0-based BIOS position)
    int textAttr = 7;
    const char* savedTopic = nullptr;
    int16_t topRowSaved = 0;
    ui::ScreenRow ownTopRow{};  // the rows the calculator keeps while open
    ui::ScreenRow ownBottomRow{};
    ui::ScreenRow topRow{};  // the rows of CalcSaveTopRow and CalcSaveBottomRow
    ui::ScreenRow bottomRow{};
};
extern CalcState calcState;

// Takes the program's variant and the address of the program's current help-topic key (the
// framework's by default; nullptr: none), and registers CalcRun as the key reader's Alt-F3 hook.
// Called after FrameworkInit.
void CalcInstall(const CalcSettings& settings, const char** currentTopicKey = &ui::currentTopicKey);
const CalcSettings& CalcCurrentSettings();

// Opens the calculator, runs it until Esc and closes it; does nothing while it is open.
void CalcRun();

// Drawing, 1-based text coordinates.
void CalcDrawWindow(int16_t x, int16_t y);
void CalcDrawBox(int16_t x, int16_t y, int16_t width, int16_t height, uint8_t frameAttr, uint8_t fillAttr,
                 int16_t doubleLine, int16_t lineChars);
void CalcDrawTitle(int16_t x, int16_t y);
// part 0 the background, 1 the window image; direction 0 screen to buffer, 1 buffer to screen.
void CalcCopyRect(int16_t x, int16_t y, int16_t width, int16_t height, int16_t part, int16_t direction);
// 0 left, 1 up, 2 right, 3 down.
void CalcMoveWindow(int16_t direction);

// Row 0 and row 24 of the screen, kept for the key readers and dialogs that bracket a screen with
// them; the calculator keeps its own copies, so it may open inside such a bracket.
void CalcSaveTopRow();
void CalcRestoreTopRow();
void CalcSaveBottomRow();
void CalcRestoreBottomRow();

// Arithmetic on the state: E from the entry; R = R op E (error code set, R kept on error).
double CalcParseEntry();
int16_t CalcApplyOperation(int16_t op);
int16_t CalcDivide();
int16_t CalcPower(double exponent);

// The display text of a value: 14 significant digits, small exponents written out, cut to 14
// characters after the sign.
std::string CalcFormatValue(double v);
void CalcShowValue(double v);
void CalcShowError();
void CalcShowOperator(int16_t code);
void CalcShowMemoryArrow(int16_t recall);
void CalcClearDisplay();
void CalcShowZero();               // " 0", the cursor on the 0
void CalcShowSign(bool negative);  // the sign cell
void CalcEchoEntry(int i, uint8_t ch,
                   bool erase);  // entry character i; the cursor after it (on it when erased)

}  // namespace tools
