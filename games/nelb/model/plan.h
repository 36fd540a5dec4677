// The player's plan: the checks of the price and the quantity the player types, and the forecast
// the entry shows before asking whether the plan is to be changed.
#pragma once

namespace nelb {

constexpr double PLAN_MAX = 1000;        // price and quantity: above 0, at most 1000
constexpr int PLAN_PRICE_DIGITS = 4;     // the price editor: 4 digits, a decimal point allowed
constexpr int PLAN_QUANTITY_DIGITS = 4;  // the quantity editor: 4 digits, whole numbers only

// The note above the entry (window 8, from its column 0 of row 0).
constexpr const char* PLAN_LIMIT_NOTE = "     Выпуск продукции не должен превышать   :  1000       ";

enum class PlanCheck {
    Accepted,
    OutOfRange,  // the field is asked again, with no message
};

// The editor's text read as a real; an empty field counts as 0.
PlanCheck PlanCheckPrice(const char* text, float& price);
// The editor's text read as a whole number; an empty field counts as 0.
PlanCheck PlanCheckQuantity(const char* text, float& quantity);

struct PlanForecast {
    double costs;   // quantity^0.5 x 9960 / 130
    double profit;  // at full sale: price x quantity - costs
};
PlanForecast PlanForecastOf(double price, double quantity);

}  // namespace nelb
