// The tax-rate editor's working copies: the seven rates in percent and the minimum wage times
// 1000000, by the editor's rows.
#pragma once
#include <array>

#include "qem/model/month_state.h"

namespace qem {

constexpr int TAX_ROWS = 8;
constexpr int TAX_WAGE_ROW = 7;
constexpr double TAX_RATE_MAX = 100;
constexpr double TAX_WAGE_MAX = 99999;

using TaxWorkingCopies = std::array<float, TAX_ROWS>;

// Rows: profit tax, property tax, VAT, contributions on the wage fund, pension from wages, income
// tax, other taxes, minimum wage.
TaxWorkingCopies TaxWorkingCopiesOf(const TaxRates& rates);
void TaxStoreWorkingCopies(const TaxWorkingCopies& values, TaxRates& rates);
// A typed number the row takes: above 0, at most 100 (99999 for the minimum wage).
bool TaxValueInRange(int row, double value);

}  // namespace qem
