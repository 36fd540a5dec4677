/*
 * Builds the decision form from a table that pairs each row with a field of ManagerDecision and a
 * help topic. The form's fields point straight into the session, so the framework edits the live
 * decisions. Its callbacks remember the current row, warn about the sales plan and pass the
 * function keys to the game. GameDecisionLoop runs the form again from the remembered row whenever
 * it returns.
 */
#include "firma/decision_form.h"

#include <array>
#include <cstdio>

#include "firma/game.h"
#include "firma/game_texts.h"
#include "firma/history.h"
#include "firma/message_box.h"
#include "firma/report_texts.h"
#include "firma/topics.h"
#include "firma/windows.h"
#include "keys.h"
#include "window_text.h"

namespace firma {
namespace {

constexpr int16_t FORM_PLAN_HEADING_COL = 22;
constexpr uint8_t ROW_MARK = 0x11;  // ◄

// A pointer to member lets the table be constant; DecisionForm applies it to the session it is
// given.
struct FormRowSpec {
    float ManagerDecision::*value;
    const char* topic;
};

// SpecOf indexes this by FormRow without a range check, so the order must match the enum, and
// FORM_LABELS must keep the same order too.
constexpr std::array<FormRowSpec, FORM_ROWS> ROWS = {{
    {&ManagerDecision::productionPlan, topic::PRODUCTION_PLAN},
    {&ManagerDecision::innovation, topic::INNOVATION},
    {&ManagerDecision::marketing, topic::MARKETING},
    {&ManagerDecision::capitalInvestment, topic::CAPITAL_INVESTMENT},
    {&ManagerDecision::price, topic::PRICE},
    {&ManagerDecision::salesPlan, topic::SALES_PLAN},
}};

// Enter on the empty field and Down to the next row, Up to the one before; both wrap.
constexpr std::array<ui::FormKey, 3> FORM_KEYS = {{
    {ui::KEY_ENTER, ui::FieldMove::Next},
    {ui::KEY_DOWN, ui::FieldMove::Next},
    {ui::KEY_UP, ui::FieldMove::Previous},
}};

const FormRowSpec& SpecOf(FormRow row) {
    return ROWS[static_cast<std::size_t>(row)];
}

// The mark beside the value of the row being typed into; the other rows' marks cleared.
void ShowMark(FormRow current) {
    // Rewrites each row's mark, so there is no need to know which row had it before.
    for (int i = 0; i < FORM_ROWS; ++i) {
        const auto row = static_cast<FormRow>(i);
        const char mark[] = {row == current ? static_cast<char>(ROW_MARK) : ' ', '\0'};
        ui::WinPutsAttrAt(WIN_FORM, FORM_MARK_COL, FormLineOf(row), mark, ATTR_ROW_MARK);
    }
}

// The typed sales plan against the stock and what can be produced.
void WarnOfSalesPlan(const ManagerTurnState& state, double salesPlan) {
    // Works on a copy holding the typed number, so the test sees the new plan and the session's
    // state is not changed from here.
    ManagerTurnState typed = state;
    typed.decision.salesPlan = static_cast<float>(salesPlan);
    if (SalesPlanExceeds(typed)) GameMessage(MSG_SALES_PLAN_TOO_HIGH);
}

}  // namespace

const char* FormTopic(FormRow row) {
    return SpecOf(row).topic;
}

// The fields and callbacks refer to the session, which must outlive the returned form.
ui::FieldForm DecisionForm(Session& session) {
    ui::FieldForm form;
    for (int i = 0; i < FORM_ROWS; ++i) {
        const auto row = static_cast<FormRow>(i);
        // item carries the row's index, from which the callbacks below recover the FormRow.
        form.fields.push_back({.window = WIN_FORM,
                               .col = FORM_FIELD_COL,
                               .row = FormLineOf(row),
                               .shownCol = FORM_VALUE_COL,
                               .width = FORM_FIELD_CHARS,
                               .format = game_text::VALUE_FORMAT,
                               .real = &(session.model.state.decision.*SpecOf(row).value),
                               .topic = FormTopic(row),
                               .item = static_cast<int16_t>(i)});
    }
    form.keys = FORM_KEYS;
    form.blank = ui::FieldBlank::WidthOrValue;
    form.cursorWhileTyping = true;
    // Saving the row here is what lets GameDecisionLoop resume on it.
    form.onEnter = [&session](const ui::NumberField& f) {
        session.formRow = static_cast<FormRow>(f.item);
        ShowMark(session.formRow);
    };
    // MoveTo the same item keeps the player on the row, warning or not. Only typing a sales plan
    // triggers the test; a production plan changed later is not compared here.
    form.check = [&session](const ui::NumberField& f, double& value) {
        if (static_cast<FormRow>(f.item) == FormRow::SalesPlan) WarnOfSalesPlan(session.model.state, value);
        return ui::FieldOutcome::MoveTo(f.item);
    };
    // The handlers act on the session directly; any other key arriving here has no effect.
    form.onKey = [&session](const ui::NumberField&, int16_t key) {
        if (key == ui::KEY_F2) GameRunTurn(session);
        if (key == ui::KEY_F4) HistoryShow(session);
        if (key == ui::KEY_F9) GameStartOver(session);
        return ui::FormStep{};  // the same row again
    };
    return form;
}

void FormDrawFrame(Session& session) {
    ui::WinPutsAttrAt(WIN_FORM, FORM_PLAN_HEADING_COL, 0, report_text::PLAN_HEADING, ATTR_PLAN_HEADING);
    char label[16];
    for (int i = 0; i < FORM_ROWS; ++i) {
        std::snprintf(label, sizeof label, "%-12s", game_text::FORM_LABELS[static_cast<std::size_t>(i)]);
        ui::WinPutsAttrAt(WIN_FORM, FORM_LABEL_COL, FormLineOf(static_cast<FormRow>(i)), label, ATTR_LABEL);
    }
    // Shows the values through the same form that takes the typing, so places and format agree.
    ui::FieldFormShowAll(DecisionForm(session));
}

// One form serves every pass, because its fields point at the session's values and see what a turn
// or restart changes. The loop itself has no exit: the program ends from GameConfirmExit.
void GameDecisionLoop(Session& session) {
    const ui::FieldForm form = DecisionForm(session);
    for (;;) ui::FieldFormRun(form, static_cast<int>(session.formRow));
}

}  // namespace firma
