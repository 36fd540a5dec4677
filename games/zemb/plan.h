// The plan screens: the forms on which the player sets the enterprise's decisions before a turn,
// and the projected finance statement of the plan.
#pragma once
#include <cstdint>
#include <vector>

namespace zemb {

void EditProductionPlan();
void EditFinancePlan();
void EditMarketingPlan();
void ShowPlanPreview();

// Messages of the plan forms (window 7).
constexpr const char* MSG_OVER_CAPACITY = "   План выпуска превышает мощность ! ";
constexpr const char* MSG_ONE_CREDIT = " В партии можно взять только один кредит";
constexpr const char* MSG_REPAY_REFUSED = "  Согласно условиям кредит не принимается";
constexpr const char* MSG_COSTS_OVER_INFLOWS = "    Затраты превышают поступления ";
constexpr const char* MSG_SALES_OVER_STOCK = "По товару   план сбыта превышает наличие";
constexpr int MSG_SALES_OVER_STOCK_GAP = 10;  // where the good's number goes

// --- the form engine ---

// One number field of a form: where it stands, how it is typed and shown, the value it edits.
struct PlanField {
    int16_t window = 0;
    int16_t col = 0, row = 0;  // interior coordinates of the window
    int16_t width = 7;         // characters typed
    const char* format = "%7.1f";
    float* value = nullptr;
    int up = -1, down = -1;  // fields reached by Up and Down (-1: none)
    bool enabled = true;
    int16_t kind = 0;  // the form's own tag (row kind)
    int16_t item = 0;  // the form's own index (good, credit kind)
    int16_t market = 0;
};

// What a form's check makes of a typed value.
enum class FieldCheck {
    accept,  // stored (perhaps cut by the check); on to the next field
    refuse,  // not stored; the field is blanked and asked again (the check showed its message)
};

struct PlanForm {
    std::vector<PlanField> fields;
    FieldCheck (*check)(const PlanField& field, double& value) = nullptr;
    void (*onEnter)(const PlanField& field) = nullptr;  // before a field is read
    bool leaveAtEnd = false;                            // moving on from the last field leaves the form
};

enum class FormExit { esc, end };

// Shows every field's value.
void PlanFormShowAll(const PlanForm& form);
void PlanFormShowField(const PlanField& field);
// Reads fields from index on until Esc (or past the last field when the form says so); index is
// left on the field read last.
FormExit PlanFormRun(PlanForm& form, int& index);

}  // namespace zemb
