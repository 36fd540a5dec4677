// The calculator's arithmetic: the entry's value and R op E with its error codes.
#include <cmath>

#include "calc.h"

namespace tools {

// Weights a digit by its distance from the decimal point; with pointPos below 0 the point counts
// as standing after the last character. "12.5" has d = 2, so the powers are 1, 0 and -1, giving 10
// + 2 + 0.5. An empty entry gives 0.
double CalcParseEntry() {
    CalcState& s = calcState;
    const int d = s.pointPos >= 0 ? s.pointPos : s.count;
    double value = 0;
    for (int i = 0; i < s.count; ++i) {
        if (i == d) continue;
        const int digit = s.entry[static_cast<std::size_t>(i)] - '0';
        const int power = i < d ? d - i - 1 : d - i;
        value += digit * std::pow(10.0, power);
    }
    s.e = value * s.sign;
    return s.e;
}

int16_t CalcDivide() {
    CalcState& s = calcState;
    if (s.e == 0) return s.error = CALC_ERR_DIVIDE_BY_ZERO;
    // Tested before dividing, so a tiny E is refused without forming a huge quotient. R keeps its
    // old value on an error.
    if (std::fabs(s.e) < std::fabs(s.r) / CALC_LIMIT) return s.error = CALC_ERR_OVERFLOW;
    const double q = s.r / s.e;
    if (std::fabs(q) > CALC_LIMIT) return s.error = CALC_ERR_OVERFLOW;
    s.r = (q != 0 && std::fabs(q) < CALC_UNDERFLOW) ? 0 : q;
    return s.error;
}

int16_t CalcPower(double exponent) {
    CalcState& s = calcState;
    if (s.r == 0 && exponent == 0) return s.error = CALC_ERR_ZERO_POWER_ZERO;
    if (s.r == 0) return s.error;
    if (s.r < 0) return s.error = CALC_ERR_NEGATIVE_BASE;
    if (s.r == 1) return s.error;
    // Overflow only when the result itself is too large: a base below 1 raised to a large
    // power just gets small.
    double p = std::pow(s.r, std::fabs(exponent));
    if (exponent < 0) p = 1 / p;
    // If p underflowed to 0, the reciprocal above is infinite and is refused here. The negated
    // comparison also refuses a NaN, which a plain "greater than" would let through.
    if (!(std::fabs(p) <= CALC_LIMIT)) return s.error = CALC_ERR_OVERFLOW;
    if (p > 1 && p < CALC_POWER_SNAP) p = 1;
    s.r = p;
    return s.error;
}

int16_t CalcApplyOperation(int16_t op) {
    CalcState& s = calcState;
    // CalcDivide and CalcPower return s.error as it stands on success, so it has to be cleared
    // before they run.
    s.error = CALC_ERR_NONE;
    switch (op) {
        case CALC_OP_ADD:
        case CALC_OP_SUB: {
            const double sum = op == CALC_OP_ADD ? s.r + s.e : s.r - s.e;
            if (std::fabs(sum) > CALC_LIMIT) return s.error = CALC_ERR_OVERFLOW;
            s.r = sum;
            break;
        }
        case CALC_OP_MUL:
            // Bounds E by a quotient instead of forming the product: with R = 4, an E beyond
            // CALC_LIMIT / 4 is refused.
            if (s.r != 0 && std::fabs(s.e) > std::fabs(CALC_LIMIT / s.r)) return s.error = CALC_ERR_OVERFLOW;
            s.r = s.r * s.e;
            break;
        case CALC_OP_DIV:
            return CalcDivide();
        case CALC_OP_POWER:
            return CalcPower(s.e);
        default:
            break;
    }
    return s.error;
}

}  // namespace tools
