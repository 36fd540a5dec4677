// The forecast mode: the demand model, the four parameters typed field by field, and a forecast for
// each F2 or F8 until the visit ends with F9 or F7.
#include <array>
#include <cstdio>
#include <cstring>

#include "cursor.h"
#include "dorv/firm_screens.h"
#include "dorv/forecast_screens.h"
#include "dorv/game.h"
#include "dorv/key_lines.h"
#include "dorv/profile.h"
#include "dorv/screens.h"
#include "dorv/topics.h"
#include "editor.h"
#include "globals.h"
#include "help.h"
#include "keys.h"
#include "menu.h"
#include "menu_select_help.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace dorv {
namespace {

// Runs a visit to the forecast mode: a demand model is chosen, four parameters are typed, and
// forecasts are computed until an exit code ends the visit. ForecastModeRun owns the loop, and
// ForecastEnterField turns keys into state that the loop reads from the session: calcRequested at
// 0 asks for a forecast, forecastField names the field for the next call, and a negative
// forecastExitCode leaves. Parameters sit in the table entry at f.index, except sb, which the
// forecasts of a visit share. A parameter of 0 counts as not typed yet.
constexpr uint8_t PANEL_ATTR = 0x74;
constexpr uint8_t TYPING_ATTR = 0x1F;
constexpr uint8_t FORMULA_ATTR = 0x1E;
constexpr uint8_t TITLE_ATTR = 0x74;
constexpr int16_t VALUE_COL = 40;

// Six blanks are written at blanksCol before the typed text goes to textCol. For A1 in the linear
// model they cover columns 23 to 28 and stop just before the asterisk at 29.
struct FormulaPlace {
    int16_t blanksCol, textCol, row;
};

// One parameter field: its help topic, the digits typed, its format and range, and where its typed
// text goes in the formula window by model (linear, nonlinear).
struct ParameterField {
    const char* caption;
    const char* topic;
    int16_t digits;
    bool integerOnly;
    const char* format;
    double low;  // B1: the lowest value taken; the others: taken only above it
    // Makes the lower bound inclusive; without it the value must lie strictly above low.
    bool lowTaken;
    double above;  // taken only below it
    bool message;  // ShowOutOfRange when refused
    std::array<FormulaPlace, 2> formula;
};

// Fields are numbered from 1 in this order, which ValueOf repeats in its switch; field n is
// FIELDS[n - 1] and stands on panel row n - 1.
constexpr std::array<ParameterField, 4> FIELDS = {{
    {"   Эластичность  спроса     , A1",
     topic::FORECAST_A1,
     4,
     false,
     "%7.1f",
     0,
     false,
     10000,
     false,
     {{{23, 23, 1}, {24, 24, 1}}}},
    {"   Эластичность предложения , A2",
     topic::FORECAST_A2,
     4,
     false,
     "%7.1f",
     0,
     false,
     10000,
     false,
     {{{23, 23, 2}, {23, 23, 2}}}},
    {"   Емкость   рынка          , B1",
     topic::FORECAST_B1,
     4,
     true,
     "%7.0f",
     100,
     true,
     10000,
     true,
     {{{39, 39, 1}, {32, 33, 1}}}},
    {"   Себестоимость            , Sb",
     topic::FORECAST_SB,
     3,
     false,
     "%7.1f",
     0,
     false,
     1000,
     false,
     {{{39, 39, 2}, {39, 39, 2}}}},
}};

constexpr const char* FORMULA_TITLE = "             МОДЕЛЬ ПРОГНОЗА";
// The gaps around the names leave room for the typed numbers, so a change of spacing here needs
// new columns in FIELDS.
constexpr const char* DEMAND_LINEAR_TEXT = "   СПРОС     SP(t) = -  A1   *C(t)  +     B1";
constexpr const char* DEMAND_NONLINEAR_TEXT = "   СПРОС     SP(t) = F(   A1  ,   B1  , C(t) )";
constexpr const char* SUPPLY_TEXT = "ПРЕДЛОЖЕНИЕ  PR(t) =    A2   *[C(t-1) -   Sb ]";

ForecastEntry& EntryInPlay(Session& s) {
    ForecastState& f = s.model.forecast;
    return f.table[static_cast<std::size_t>(f.index)];
}

// Returns a reference, so the same lookup serves reading and storing. Field 4 is not in the entry:
// changing it changes the one value shared by later forecasts too.
float& ValueOf(Session& s, int16_t field) {
    ForecastEntry& e = EntryInPlay(s);
    switch (field) {
        case 1:
            return e.a1;
        case 2:
            return e.a2;
        case 3:
            return e.b1;
        default:
            return s.model.forecast.sb;
    }
}

// Relies on InRange refusing 0, which leaves 0 free to mean a field still to be filled.
bool AllSet(Session& s) {
    const ForecastEntry& e = EntryInPlay(s);
    return e.a1 != 0 && e.a2 != 0 && e.b1 != 0 && s.model.forecast.sb != 0;
}

// Prints the stored value, not the text being typed, so calling it after a refused input brings
// the old number back. The seven blanks first wipe what was typed there.
void ShowValue(Session& s, int16_t field, uint8_t attr) {
    const ParameterField& d = FIELDS[static_cast<std::size_t>(field - 1)];
    const int row = field - 1;
    ui::WinPutsAttrAt(WIN_FORECAST_PARAMETERS, VALUE_COL, row, "       ", attr);
    char text[32];
    std::snprintf(text, sizeof text, d.format, static_cast<double>(ValueOf(s, field)));
    ui::WinPutsAttrAt(WIN_FORECAST_PARAMETERS, VALUE_COL, row, text, attr);
}

// For B1, 100 passes and 99 does not; for Sb, 0.1 passes while 0 and 1000 do not.
bool InRange(const ParameterField& d, double v) {
    if (v == 0) return false;
    const bool low = d.lowTaken ? v >= d.low : v > d.low;
    return low && v < d.above;
}

// Wraps round, so Enter or Down on field 4 leads to field 1 again.
int16_t NextField(int16_t field) {
    return field == 4 ? 1 : static_cast<int16_t>(field + 1);
}

int16_t PreviousField(int16_t field) {
    return field == 1 ? 4 : static_cast<int16_t>(field - 1);
}

// Holds the program for three seconds and then removes itself, without waiting for a key.
void ShowFullMessage() {
    ui::WinOpenExploding(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, 0, 0, FORECAST_MSG_FULL_1);
    ui::WinPutsAt(WIN_MESSAGE, 0, 1, FORECAST_MSG_FULL_2);
    pc::Bell();
    pc::delay(3000);
    ui::WinClose(WIN_MESSAGE);
}

// Ctrl-F4: the firm history; from the start menu the last completed firm block.
void ShowFirmHistory(Session& s) {
    FirmState& f = s.model.firm;
    // Coming from the start menu, the block in play is passed over for the one before it: with
    // currentBlock 3, block 2 is shown.
    const int16_t block =
        s.forecastFromStartMenu == 1 ? static_cast<int16_t>(f.currentBlock - 1) : f.currentBlock;
    if (f.firmTurns < 0 || block < 1) {
        ShowNoHistory();
        return;
    }
    // HistoryShowTable takes its block from the session rather than as an argument, so
    // currentBlock is switched for the call and must be put back, or the firm game would go on in
    // the wrong block.
    const int16_t kept = f.currentBlock;
    f.currentBlock = block;
    HistoryShowTable(s);
    f.currentBlock = kept;
}

// The visit's end after F9 or F7: the forecast block's save question.
void EndBlockOfVisit(Session& s) {
    // An index still at its starting value means there is no forecast of this visit to ask about.
    if (s.model.forecast.index == 1) return;
    ui::topRowInUse = 1;
    BlockEndForecast(s);
    ui::topRowInUse = 0;
}

}  // namespace

// Has no way out without a choice: any answer other than the first two items draws the menu again.
// The model is stored in the firm's state, where the forecast code also reads it.
void ChooseDemandModel(Session& s) {
    ui::WinOpen(WIN_FORECAST_BACK);
    ui::DesktopFill();
    KeyLegendShow(KeyLine::StartMenu);
    for (;;) {
        // Both are marked closed by hand, so each pass opens them from the same state whatever the
        // flags held before.
        ui::WindowAt(WIN_MENU_FRAME).isOpen = 0;
        ui::MenuAt(MENU_MODEL).isOpen = 0;
        ui::WinOpen(WIN_MENU_FRAME);
        ui::ScrPutText(27, 7, " ПРОГНОЗ ДОРВАЛЯ ", TITLE_ATTR);
        const ui::MenuResult chosen = shell::VMenuSelectHelp(MENU_MODEL, kModelMenu, s.menuItem);
        ui::VMenuClose(MENU_MODEL);
        ui::WinClose(WIN_MENU_FRAME);
        if (chosen.IsItem(0) || chosen.IsItem(1)) {
            s.model.firm.demandModel = chosen.IsItem(0) ? DEMAND_LINEAR : DEMAND_NONLINEAR;
            return;
        }
    }
}

// Inside the loop, continue keeps the user on the same field after a refusal or a history screen,
// while return hands control back to ForecastModeRun. What happened is told through the session,
// as there is no return value.
void ForecastEnterField(Session& s) {
    ForecastState& f = s.model.forecast;
    for (;;) {
        const int16_t field = s.forecastField;
        const ParameterField& d = FIELDS[static_cast<std::size_t>(field - 1)];
        const int16_t row = static_cast<int16_t>(field - 1);
        ui::HelpSetTopic(d.topic);
        ShowValue(s, field, TYPING_ATTR);
        ui::WindowAt(WIN_FORECAST_PARAMETERS).textAttr = TYPING_ATTR;
        ui::WinGotoXY(WIN_FORECAST_PARAMETERS, VALUE_COL, row);
        ui::CursorShow();
        ui::topRowInUse = 1;
        char buffer[81] = {};
        const int16_t r = ui::WinInputNumber(WIN_FORECAST_PARAMETERS, buffer, sizeof buffer, d.digits,
                                             d.integerOnly ? 1 : 0);
        ui::CursorHide();
        ui::topRowInUse = 0;
        ui::WindowAt(WIN_FORECAST_PARAMETERS).textAttr = PANEL_ATTR;

        switch (r) {
            case ui::KEY_F2:
            case ui::KEY_F8:
                // Tests the stored value, not the buffer: digits typed but not yet entered do not
                // count towards the forecast.
                if (ValueOf(s, field) == 0) continue;
                // A full table is reported only when a forecast could really start; with a
                // parameter still 0 the request goes back to the caller, which asks for fields
                // again.
                if (AllSet(s) && !ForecastHasRoom(f)) {
                    ShowFullMessage();
                    continue;
                }
                // Zero means requested here; ForecastModeRun sets -1 before each call, so other
                // keys leave the request off.
                s.calcRequested = 0;
                s.forecastMethod = r == ui::KEY_F2 ? 0 : 1;
                return;
            case ui::KEY_F9: {
                ui::topRowInUse = 1;
                const bool restart = GameConfirmRestart();
                ui::topRowInUse = 0;
                if (!restart) continue;
                EndBlockOfVisit(s);
                pc::textbackground(7);
                pc::textcolor(1);
                pc::clrscr();
                // The caller leaves its loops on a value below 0, so the exit codes have to stay
                // negative.
                s.forecastExitCode = FORECAST_NEW_START;
                return;
            }
            case ui::KEY_F4:
                HistoryShowForecastTable(s, f.block);
                continue;
            case ui::KEY_CTRL_F4:
                ShowFirmHistory(s);
                continue;
            case ui::KEY_F7:
                if (!ConfirmSwitchToControl()) continue;
                EndBlockOfVisit(s);
                // Tells a visit begun at the start menu from one made out of the firm mode, which
                // FirmVisitForecastMode recognises by the second code.
                s.forecastExitCode = s.forecastFromStartMenu == 1 ? FORECAST_TO_FIRM : FORECAST_BACK_TO_FIRM;
                return;
            case ui::KEY_UP:
                // The next field is stored first, but the redraw uses the local copy, so the field
                // being left gets its normal colour back.
                s.forecastField = PreviousField(field);
                ShowValue(s, field, PANEL_ATTR);
                return;
            case ui::KEY_DOWN:
            case ui::EDIT_ENTER_FIRST:
                s.forecastField = NextField(field);
                ShowValue(s, field, PANEL_ATTR);
                return;
            case ui::EDIT_INTEGER:
            case ui::EDIT_REAL:
            case ui::EDIT_LONE_ZERO: {
                // A lone zero becomes 0 and is then refused by InRange like any other value out of
                // range.
                const double v = r == ui::EDIT_LONE_ZERO ? 0 : std::atof(buffer);
                if (!InRange(d, v)) {
                    ShowValue(s, field, PANEL_ATTR);
                    if (d.message) ShowOutOfRange();
                    continue;
                }
                // Must come before ShowValue, which prints from the stored value.
                ValueOf(s, field) = static_cast<float>(v);
                s.forecastField = NextField(field);
                ShowValue(s, field, PANEL_ATTR);
                const FormulaPlace& place = d.formula[s.model.firm.demandModel == DEMAND_LINEAR ? 0 : 1];
                ui::WinPutsAttrAt(WIN_FORECAST_FORMULAS, place.blanksCol, place.row, "      ", FORMULA_ATTR);
                // The formula receives the text as typed and the panel the formatted number: 12
                // entered for A1 reads 12 in the formula and 12.0 in the panel.
                ui::WinPutsAttrAt(WIN_FORECAST_FORMULAS, place.textCol, place.row, buffer, FORMULA_ATTR);
                pc::textbackground(7);
                pc::textcolor(1);
                return;
            }
            default:
                continue;
        }
    }
}

// Anything but the first item, a cancelled menu included, counts as a no.
bool ConfirmSwitchToControl() {
    ui::HelpSetTopic(topic::TO_FIRM_MODE);
    ui::topRowInUse = 1;
    ui::WinOpen(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, 1, 0, "Переходим в режим управления?");
    const ui::MenuResult answer = shell::ChooseBar(MENU_YES_NO, topic::TO_FIRM_MODE, shell::BarRetry::Bell);
    ui::HMenuClose(MENU_YES_NO);
    ui::WinClose(WIN_MESSAGE);
    ui::topRowInUse = 0;
    return answer.IsItem(0);
}

// The outer loop makes one forecast a pass; the inner one gathers fields until a forecast is both
// requested and possible.
void ForecastModeRun(Session& s) {
    ForecastState& f = s.model.forecast;
    ChooseDemandModel(s);
    s.playMode = PlayMode::Forecast;
    f.index = 1;
    ui::DesktopFill();

    const bool linear = s.model.firm.demandModel == DEMAND_LINEAR;
    ui::WinOpenExploding(WIN_FORECAST_FORMULAS);
    ui::WinPutsAt(WIN_FORECAST_FORMULAS, 0, 0, FORMULA_TITLE);
    ui::WinPutsAt(WIN_FORECAST_FORMULAS, 0, 1, linear ? DEMAND_LINEAR_TEXT : DEMAND_NONLINEAR_TEXT);
    ui::WinPutsAt(WIN_FORECAST_FORMULAS, 0, 2, SUPPLY_TEXT);

    // Clearing the first entry and sb makes AllSet false, so a visit cannot compute with
    // parameters left from an earlier one.
    f.table[1] = ForecastEntry{};
    f.sb = 0;

    ui::WinOpenExploding(WIN_FORECAST_PARAMETERS);
    ui::WindowAt(WIN_FORECAST_PARAMETERS).textAttr = PANEL_ATTR;
    for (int16_t field = 1; field <= 4; ++field) {
        ui::WinPutsAt(WIN_FORECAST_PARAMETERS, 0, field - 1,
                      FIELDS[static_cast<std::size_t>(field - 1)].caption);
        ShowValue(s, field, PANEL_ATTR);
    }
    s.forecastField = 1;
    KeyLegendShow(KeyLine::ForecastTopIncomplete);
    KeyLegendShow(KeyLine::Forecast);

    bool topLineFull = false;
    for (;;) {
        pc::textbackground(7);
        pc::textcolor(1);
        s.forecastExitCode = 0;
        // Past the first entry, the last parameters are carried forward so that the user need only
        // change what differs. Price and deals are not copied, and sb needs no copy.
        if (f.index != 1) {
            const ForecastEntry& last = f.table[static_cast<std::size_t>(f.index - 1)];
            ForecastEntry& next = f.table[static_cast<std::size_t>(f.index)];
            next.a1 = last.a1;
            next.a2 = last.a2;
            next.b1 = last.b1;
        }
        do {
            s.calcRequested = -1;
            s.forecastMethod = 0;
            s.processResult = PROCESS_FOUND;
            ForecastEnterField(s);
            if (s.forecastExitCode < 0) break;
            // The fuller key line is put up once, when the fourth value arrives; values cannot
            // return to 0 afterwards, so it stays valid.
            if (!topLineFull && AllSet(s)) {
                KeyLegendShow(KeyLine::ForecastTop);
                topLineFull = true;
            }
        } while (s.calcRequested != 0 || !AllSet(s));
        // The break above leaves only the inner loop; this second test ends the visit before
        // anything is computed.
        if (s.forecastExitCode < 0) break;
        ForecastComputeTurn(s);
    }
    ui::WinClose(WIN_FORECAST_RESULT);
    ui::WinClose(WIN_FORECAST_FORMULAS);
    ui::WinClose(WIN_FORECAST_PARAMETERS);
    ui::WinClose(WIN_FORECAST_BACK);
}

}  // namespace dorv
