/*
 * Turns typed text into a checked price or quantity and forecasts the result of a plan. Both
 * checks read the leading number and pass it through the same range test, and the caller's
 * variable changes only when the value is accepted.
 */
#include "nelb/model/plan.h"

#include <charconv>
#include <cstring>

#include "nelb/model/market.h"

namespace nelb {

namespace {

// Reads the number at the start of the text as the C library does; nothing readable is 0.
template <typename T>
T LeadingNumber(const char* text) {
    T value = 0;
    if (text == nullptr) return value;
    const char* end = text + std::strlen(text);
    // A number too large for the type also ends as 0, which InRange refuses.
    if (std::from_chars(text, end, value).ec != std::errc{}) value = 0;
    return value;
}

PlanCheck InRange(double value) {
    // Written so that a NaN fails the comparison and is refused.
    return value > 0 && value <= PLAN_MAX ? PlanCheck::Accepted : PlanCheck::OutOfRange;
}

}  // namespace

PlanCheck PlanCheckPrice(const char* text, float& price) {
    const double value = LeadingNumber<double>(text);
    const PlanCheck check = InRange(value);
    if (check == PlanCheck::Accepted) price = static_cast<float>(value);
    return check;
}

PlanCheck PlanCheckQuantity(const char* text, float& quantity) {
    const long value = LeadingNumber<long>(text);
    const PlanCheck check = InRange(static_cast<double>(value));
    if (check == PlanCheck::Accepted) quantity = static_cast<float>(value);
    return check;
}

PlanForecast PlanForecastOf(double price, double quantity) {
    const double costs = PlayerCostOf(quantity);
    // Price 5 and quantity 400 give costs of about 1532.3 and a profit of 467.7.
    return {costs, price * quantity - costs};
}

}  // namespace nelb
