// The three plan lines of a month and the choices of their submenus. Every choice is taken from
// the values kept when the plan screen opened, not from an earlier choice on the same screen.
#pragma once
#include "qem/model/month_state.h"

namespace qem {

enum class PlanLine { volume, investment, price };

// In the order of the submenus' items (the price submenu has no "none").
enum class PlanChoice { keep, increase, decrease, none };

// Shown beside a plan line: "( сохранить )" when the screen opens, then the last choice's text.
constexpr const char* PLAN_TEXT_KEEP = "( сохранить )";
constexpr const char* PLAN_TEXT_INCREASE = "( увеличить )";
constexpr const char* PLAN_TEXT_DECREASE = "( уменьшить )";
constexpr const char* PLAN_TEXT_NONE = "(    нет    )";

struct PlanKept {
    float planVolume;
    float investment;
    float price;
};

PlanKept PlanKeep(const AccountingMonthState& month);
// НЕТ to the compute question: the kept values come back.
void PlanRestore(AccountingMonthState& month, const PlanKept& kept);

// Sets the line's plan value for the choice. Volume: +15 % (from 0 it becomes the capacity), -15 %,
// none 0. Investment: +25 % (from 0 it becomes 0.12 K), -25 %, none 0. Price: +20 %, -20 %
// ("none" keeps it).
void PlanApplyChoice(AccountingMonthState& month, const PlanKept& kept, PlanLine line, PlanChoice choice);
const char* PlanChoiceText(PlanChoice choice);

}  // namespace qem
