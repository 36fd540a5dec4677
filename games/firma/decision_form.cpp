#include "firma/decision_form.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "cursor.h"
#include "editor.h"
#include "firma/game.h"
#include "firma/game_texts.h"
#include "firma/message_box.h"
#include "firma/report_texts.h"
#include "firma/topics.h"
#include "firma/windows.h"
#include "help.h"
#include "keys.h"
#include "window.h"
#include "window_text.h"

namespace firma {
namespace {

constexpr int FORM_PLAN_HEADING_COL = 22;
constexpr uint8_t ROW_MARK = 0x11;  // ◄

struct FormRowSpec {
    float ManagerDecision::*value;
    const char* topic;
};

constexpr std::array<FormRowSpec, FORM_ROWS> ROWS = {{
    {&ManagerDecision::productionPlan, topic::PRODUCTION_PLAN},
    {&ManagerDecision::innovation, topic::INNOVATION},
    {&ManagerDecision::marketing, topic::MARKETING},
    {&ManagerDecision::capitalInvestment, topic::CAPITAL_INVESTMENT},
    {&ManagerDecision::price, topic::PRICE},
    {&ManagerDecision::salesPlan, topic::SALES_PLAN},
}};

const FormRowSpec& SpecOf(FormRow row) {
    return ROWS[static_cast<std::size_t>(row)];
}

void PutBlanks(int col, int line, int cells, uint8_t attr) {
    char blanks[16];
    std::snprintf(blanks, sizeof blanks, "%*s", cells, "");
    ui::WinPutsAttrAt(WIN_FORM, col, line, blanks, attr);
}

// The mark beside the value of the row being edited; the other rows' marks cleared.
void ShowMark(FormRow current) {
    for (int i = 0; i < FORM_ROWS; ++i) {
        const auto row = static_cast<FormRow>(i);
        const char mark[] = {row == current ? static_cast<char>(ROW_MARK) : ' ', '\0'};
        ui::WinPutsAttrAt(WIN_FORM, FORM_MARK_COL, FormLineOf(row), mark, ATTR_ROW_MARK);
    }
}

}  // namespace

float& FormValue(ManagerDecision& decision, FormRow row) {
    return decision.*SpecOf(row).value;
}

float FormValue(const ManagerDecision& decision, FormRow row) {
    return decision.*SpecOf(row).value;
}

const char* FormTopic(FormRow row) {
    return SpecOf(row).topic;
}

void FormDrawFrame(const Session& session) {
    ui::WinPutsAttrAt(WIN_FORM, FORM_PLAN_HEADING_COL, 0, report_text::PLAN_HEADING, ATTR_PLAN_HEADING);
    char label[16];
    for (int i = 0; i < FORM_ROWS; ++i) {
        const auto row = static_cast<FormRow>(i);
        std::snprintf(label, sizeof label, "%-12s", game_text::FORM_LABELS[static_cast<std::size_t>(i)]);
        ui::WinPutsAttrAt(WIN_FORM, FORM_LABEL_COL, FormLineOf(row), label, ATTR_LABEL);
        FormShowValue(session, row);
    }
}

void FormShowValue(const Session& session, FormRow row) {
    char text[32];
    std::snprintf(text, sizeof text, game_text::VALUE_FORMAT,
                  static_cast<double>(FormValue(session.model.state.decision, row)));
    PutBlanks(FORM_VALUE_COL, FormLineOf(row), FORM_VALUE_CELLS, ATTR_VALUE);
    ui::WinPutsAttrAt(WIN_FORM, FORM_VALUE_COL, FormLineOf(row), text, ATTR_VALUE);
}

FormKey FormEditRow(Session& session) {
    const FormRow row = session.formRow;
    const int line = FormLineOf(row);
    ui::HelpSetTopic(FormTopic(row));
    ShowMark(row);
    PutBlanks(FORM_FIELD_COL, line, FORM_FIELD_CHARS, ui::WindowAt(WIN_FORM).textAttr);
    ui::WinGotoXY(WIN_FORM, FORM_FIELD_COL, line);
    ui::CursorShow();
    char typed[FORM_FIELD_CHARS + 1] = {};
    const int16_t r = ui::WinInputNumber(WIN_FORM, typed, sizeof typed, FORM_FIELD_CHARS);
    ui::CursorHide();
    // What was typed is stored, or dropped when a key ended the entry: the field is emptied.
    PutBlanks(FORM_FIELD_COL, line, FORM_FIELD_CHARS, ui::WindowAt(WIN_FORM).textAttr);
    switch (r) {
        case ui::EDIT_INTEGER:
        case ui::EDIT_REAL:
            FormValue(session.model.state.decision, row) = static_cast<float>(std::atof(typed));
            FormShowValue(session, row);
            if (row == FormRow::SalesPlan && SalesPlanExceeds(session.model.state))
                GameMessage(MSG_SALES_PLAN_TOO_HIGH);
            return FormKey::Typed;
        case ui::KEY_UP:
            return FormKey::Previous;
        case ui::KEY_F2:
            return FormKey::ComputeTurn;
        case ui::KEY_F4:
            return FormKey::History;
        case ui::KEY_F9:
            return FormKey::StartOver;
        default:  // Enter on the empty field, Down
            return FormKey::Next;
    }
}

FormRow FormMove(FormRow row, FormKey key) {
    const int i = static_cast<int>(row);
    if (key == FormKey::Next) return static_cast<FormRow>((i + 1) % FORM_ROWS);
    if (key == FormKey::Previous) return static_cast<FormRow>((i + FORM_ROWS - 1) % FORM_ROWS);
    return row;
}

void GameDecisionLoop(Session& session) {
    for (;;) {
        const FormKey key = FormEditRow(session);
        switch (key) {
            case FormKey::ComputeTurn:
                GameRunTurn(session);
                break;
            case FormKey::StartOver:
                GameStartOver(session);
                break;
            default:
                session.formRow = FormMove(session.formRow, key);
                break;
        }
    }
}

}  // namespace firma
