// The saturating effects of innovation, marketing and capital investment. Up to its threshold an
// effect equals the spending; above it the effect jumps to the threshold plus a logistic term.
#pragma once

namespace firma {

// Above 100: 100 + 30 / (1000 exp(-0.08 x) + 1).
double InnovationEffect(double innovation);
// Above 150: 150 + 50 / (10 exp(-0.01 x) + 1).
double MarketingEffect(double marketing);
// Above 200: 200 + 50 / (10 exp(-0.01 x) + 1).
double CapitalEffect(double capitalInvestment);

}  // namespace firma
