/*
 * Turns spending into effect through one shared curve with three sets of constants. Just above 100
 * innovation jumps to about 122.5; the curve then flattens towards threshold plus span, here 130.
 */
#include "firma/model/effects.h"

#include <cmath>

namespace firma {

namespace {

double Saturating(double x, double threshold, double span, double weight, double rate) {
    return x > threshold ? threshold + span / (weight * std::exp(-rate * x) + 1) : x;
}

}  // namespace

double InnovationEffect(double innovation) {
    return Saturating(innovation, 100, 30, 1000, 0.08);
}

double MarketingEffect(double marketing) {
    return Saturating(marketing, 150, 50, 10, 0.01);
}

double CapitalEffect(double capitalInvestment) {
    return Saturating(capitalInvestment, 200, 50, 10, 0.01);
}

}  // namespace firma
