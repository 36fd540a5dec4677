/*
 * Derives the 25 amounts of a month from its production, sales, investment and tax rates. The
 * amounts build on one another in a double array with 1-based numbers, so the order of the
 * assignments matters. Only the last loop narrows them to float and stores them, leaving each
 * quarterAmount untouched.
 */
#include "qem/model/business_operations.h"

namespace qem {

void OperationsCompute(const AccountingMonthState& month, const TaxRates& taxes,
                       BusinessOperations& operations) {
    const double c = month.unitCost;
    const double q = month.production;
    const double vat = taxes.vat;
    std::array<double, OPERATION_COUNT + 1> a{};  // a[n] is the amount of operation n

    a[1] = 0.4 * c * q;  // materials
    a[2] = a[1] * vat + a[1];
    a[3] = a[2] - a[1];
    a[4] = a[1];
    a[5] = c * q;
    a[6] = c * month.sold;
    a[7] = static_cast<double>(month.price) * month.sold;
    // The price includes VAT, so the tax is taken out of the revenue: at a rate of 0.2, revenue of
    // 120 holds 0.2 / 1.2 * 120 = 20.
    a[8] = vat / (1 + vat) * a[7];
    a[9] = month.investment;
    a[10] = a[9];
    a[11] = month.depreciation;
    // Wages and the contribution on them share 60% of the production cost: for 600 and a rate of
    // 0.25, wages are 480 and a[13] is 120.
    const double wages = 0.6 * c * q / (1 + taxes.payrollContribution);
    a[12] = wages;
    a[13] = taxes.payrollContribution * wages;
    a[15] = wages * taxes.pensionFromWages;
    const double untaxed = static_cast<double>(taxes.minimumWage) * month.labour;
    // The pension deduction a[15] lowers the taxed base, so it is computed first; wages within the
    // untaxed minimum give 0.
    a[14] = wages - a[15] > untaxed ? (wages - a[15] - untaxed) * taxes.incomeTax : 0.0;
    a[16] = a[14];
    a[17] = a[15];
    a[18] = wages - a[14] - a[15];
    a[19] = a[18];
    a[20] = a[8];
    a[21] = taxes.propertyTax * (c * month.stock + month.newFixedCapital);
    a[22] = (a[7] - a[8]) * taxes.otherTaxes;
    a[23] = month.profitTax;
    // Materials, wages and contributions add up to a[5] and cancel out, which leaves depreciation,
    // property tax and other taxes.
    a[24] = a[4] + a[11] + a[12] + a[13] + a[21] + a[22] - a[5];
    a[25] = a[7] - a[6] - a[8] - a[24];

    for (int n = 1; n <= OPERATION_COUNT; ++n) operations[n - 1].amount = static_cast<float>(a[n]);
}

}  // namespace qem
