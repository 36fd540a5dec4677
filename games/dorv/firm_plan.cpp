// The plan form: price and output of the next turn, typed with the number editor, and the preview
// of what the plan brings if it sells whole.
#include <array>
#include <cstdio>

#include "dorv/firm_screens.h"
#include "dorv/game.h"
#include "dorv/key_lines.h"
#include "dorv/screens.h"
#include "dorv/topics.h"
#include "field_form.h"
#include "globals.h"
#include "keys.h"
#include "window.h"
#include "window_text.h"

namespace dorv {
namespace {

constexpr uint8_t CAPACITY_ATTR = 116;
constexpr uint8_t VALUE_ATTR = 112;  // the plan's values
constexpr uint8_t TYPING_ATTR = 0x1F;
constexpr uint8_t PREVIEW_ATTR = 0x1E;

// The price and output labels are 36 characters long, so a value written at this column follows
// directly after them.
constexpr int16_t FIELD_COL = 36;
constexpr int16_t PRICE_ROW = 3, OUTPUT_ROW = 5;
constexpr int16_t FIELD_DIGITS = 4;
constexpr int16_t PREVIEW_COL = 42;

// The 3000 is fixed text and does not follow the firm's state; OUTPUT_HIGH below holds the same
// number.
constexpr const char* CAPACITY_LINE = "    ПРОИЗВОДСТВЕННАЯ  МОЩНОСТЬ  :     3000";
constexpr const char* PRICE_LABEL = "   цена продажи                 :   ";
constexpr const char* OUTPUT_LABEL = "   объем производства продукции :   ";
constexpr const char* PRICE_FORMAT = "%7.1f";
constexpr const char* OUTPUT_FORMAT = "%7.0f";
// Row 0 is the heading. Rows 1 to 3 must keep the order sales, costs, profit, because
// ShowPlanPreview writes its values to those rows by number.
constexpr std::array<const char*, 4> PREVIEW_LINES = {
    "      П Л А Н ", "   с учетом запаса          Сбыт    :", "     на складе              Затраты :",
    " (при полном сбыте)         Прибыль :"};

// A value outside its range: ShowOutOfRange shows the whole message.
constexpr const char* MSG_OUT_OF_RANGE = "    Число  ВНЕ  допустимого";
constexpr double PRICE_LOW = 1, PRICE_HIGH = 1000;
constexpr double OUTPUT_LOW = 0, OUTPUT_HIGH = 3000;

// Enter on an empty field, Up and Down: the other field.
constexpr std::array<ui::FormKey, 3> PLAN_KEYS = {{{ui::KEY_ENTER, ui::FieldMove::Next},
                                                   {ui::KEY_UP, ui::FieldMove::Above},
                                                   {ui::KEY_DOWN, ui::FieldMove::Below}}};

void ShowPreviewValue(int16_t row, const char* format, double value) {
    ui::WinPutsAttrAt(WIN_PLAN_PREVIEW, PREVIEW_COL, row, "       ", PREVIEW_ATTR);
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    ui::WinPutsAttrAt(WIN_PLAN_PREVIEW, PREVIEW_COL, row, text, PREVIEW_ATTR);
}

// Describes the two fields and their keys. The fields point straight at f.price and f.output, so
// typing changes the working plan, while the entered values stay as they were until FirmEnterPlan
// accepts them. The callbacks hold references to the session and to outcome, so both must outlive
// the returned form.
ui::FieldForm PlanForm(Session& s, PlanOutcome& outcome) {
    FirmState& f = s.model.firm;
    ui::FieldForm form;
    const ui::FieldRange priceRange{.low = PRICE_LOW, .high = PRICE_HIGH, .below = MSG_OUT_OF_RANGE};
    const ui::FieldRange outputRange{
        .low = OUTPUT_LOW, .high = OUTPUT_HIGH, .below = MSG_OUT_OF_RANGE, .zeroOnlyAlone = true};
    // This is field 0. With two fields, up and down both name the other one: 1 here and 0 in the
    // output field.
    form.fields.push_back({.window = WIN_PLAN,
                           .col = FIELD_COL,
                           .row = PRICE_ROW,
                           .width = FIELD_DIGITS,
                           .format = PRICE_FORMAT,
                           .real = &f.price,
                           .up = 1,
                           .down = 1,
                           .range = priceRange,
                           .valueAttr = VALUE_ATTR,
                           .enteredAttr = TYPING_ATTR,
                           .topic = topic::PLAN_PRICE});
    // Output takes whole numbers, unlike the price. Its item, 1, matches its place in the list,
    // because onEnter stores it in planField, which is also the index the form starts from.
    form.fields.push_back({.window = WIN_PLAN,
                           .col = FIELD_COL,
                           .row = OUTPUT_ROW,
                           .width = FIELD_DIGITS,
                           .integerOnly = true,
                           .format = OUTPUT_FORMAT,
                           .real = &f.output,
                           .up = 0,
                           .down = 0,
                           .range = outputRange,
                           .valueAttr = VALUE_ATTR,
                           .enteredAttr = TYPING_ATTR,
                           .topic = topic::PLAN_OUTPUT,
                           .item = 1});
    form.keys = PLAN_KEYS;
    form.blank = ui::FieldBlank::WidthOrValue;
    form.entry = ui::FieldEntry::ValueShown;
    form.cursorWhileTyping = true;
    // The text passed in is ignored, since ShowOutOfRange brings its own message.
    form.message = [](const char*) { ShowOutOfRange(); };
    form.refresh = [&s] { ShowPlanPreview(s); };
    form.onEnter = [&s](const ui::NumberField& field) {
        s.planField = field.item;
        // Raised on entering a field and lowered again by afterTyping; the two callbacks must stay
        // a pair.
        ui::topRowInUse = 1;
    };
    form.afterTyping = [](const ui::NumberField&) { ui::topRowInUse = 0; };
    // F2 and a confirmed F9 end the form, and outcome tells FirmEnterPlan which of them it was.
    // The other keys, and an F9 that is not confirmed, stay on the same field.
    form.onKey = [&s, &outcome](const ui::NumberField&, int16_t key) {
        switch (key) {
            case ui::KEY_F2:
                outcome = PlanOutcome::Accepted;
                return ui::FormStep{ui::FieldMove::End};
            case ui::KEY_F9:
                if (!GameConfirmRestart()) break;
                // Runs while the plan windows are still open; FirmEnterPlan closes them once the
                // form has ended. Before the first turn of a block, BlockEnd returns without
                // asking anything.
                BlockEnd(s);
                outcome = PlanOutcome::BlockEnded;
                return ui::FormStep{ui::FieldMove::End};
            case ui::KEY_F4:
                // Before the firm's first turn the key does nothing.
                if (s.model.firm.firmTurns != 0) HistoryShowTable(s);
                break;
            case ui::KEY_CTRL_F4:
                FirmShowForecastHistory(s);
                break;
            default:  // F7, F8: the field again
                break;
        }
        return ui::FormStep{ui::FieldMove::Stay};
    };
    return form;
}

}  // namespace

// Opens the windows, draws the starting values, runs the form and closes everything again. The
// caller must look at the result: after BlockEnded no turn may follow.
PlanOutcome FirmEnterPlan(Session& s) {
    FirmState& f = s.model.firm;
    KeyLegendShow(f.firmTurns == 0 ? KeyLine::PlanBeforeFirstTurn : KeyLine::PlanAfterFirstTurn);
    // The form starts from the plan accepted last, so edits left behind by a form that ended the
    // block are dropped here.
    f.price = f.enteredPrice;
    f.output = f.enteredOutput;
    s.planField = 0;

    ui::WinOpen(WIN_PLAN_BACK);
    ui::WinOpenExploding(WIN_PLAN);
    ui::WinOpenExploding(WIN_PLAN_PREVIEW);
    ui::WinPutsAttrAt(WIN_PLAN, 0, 0, CAPACITY_LINE, CAPACITY_ATTR);
    ui::WinPutsAt(WIN_PLAN, 0, PRICE_ROW, PRICE_LABEL);
    char text[32];
    std::snprintf(text, sizeof text, PRICE_FORMAT, static_cast<double>(f.price));
    ui::WinPutsAttrAt(WIN_PLAN, FIELD_COL, PRICE_ROW, text, VALUE_ATTR);
    ui::WinPutsAt(WIN_PLAN, 0, OUTPUT_ROW, OUTPUT_LABEL);
    std::snprintf(text, sizeof text, OUTPUT_FORMAT, static_cast<double>(f.output));
    ui::WinPutsAttrAt(WIN_PLAN, FIELD_COL, OUTPUT_ROW, text, VALUE_ATTR);
    for (std::size_t row = 0; row < PREVIEW_LINES.size(); ++row) {
        ui::WinPutsAt(WIN_PLAN_PREVIEW, 0, static_cast<int>(row), PREVIEW_LINES[row]);
    }
    // Fills the preview for the starting plan, before any typing.
    ShowPlanPreview(s);

    // Accepted is the default, so just the confirmed F9 in onKey turns the result into BlockEnded.
    PlanOutcome outcome = PlanOutcome::Accepted;
    const ui::FieldForm form = PlanForm(s, outcome);
    ui::FieldFormRun(form, s.planField);
    if (outcome == PlanOutcome::Accepted) {
        // Keeps the accepted plan as the starting values of the next form.
        f.enteredPrice = f.price;
        f.enteredOutput = f.output;
    }
    // Closed in the reverse of the order in which they were opened, the backing window last.
    ui::WinClose(WIN_PLAN_PREVIEW);
    ui::WinClose(WIN_PLAN);
    ui::WinClose(WIN_PLAN_BACK);
    return outcome;
}

void ShowPlanPreview(Session& s) {
    const FirmState& f = s.model.firm;
    // Uses the working price and output rather than the entered ones, so the preview follows edits
    // not yet accepted. The result also stays in s.preview.
    s.preview = FirmPlanPreview(f, f.price, f.output);
    ShowPreviewValue(1, "%7.0f", s.preview.sales);
    ShowPreviewValue(2, "%7.1f", s.preview.costs);
    ShowPreviewValue(3, "%7.1f", s.preview.profit);
}

}  // namespace dorv
