// The credit offers of the five banks and the cap the net assets put on them.
#pragma once
#include <cstdint>

#include "kvl/model/portfolio_state.h"
#include "random.h"

namespace kvl {

// The offer a bank makes at the start of a block (turn t): term, rate, maximum and due turn drawn.
void BankInitOffer(BankCredit& bank, int16_t t, pc::RandomSource& random);

// The offer of every third turn t at deposit rate d: a bank whose credit is not 0 offers nothing
// (maximum 0, its credit keeps its terms); the others draw a new term, rate, maximum and due turn.
void BankMakeOffer(BankCredit& bank, double depositRate, int16_t t, pc::RandomSource& random);

// Lowers the maximum to share x net assets when that is below it, cut to two significant digits.
void BankCapCredit(BankCredit& bank, double netAssets);

// The cut of a capped maximum: above 10^7 (up to 10^8) to millions, above 10^6 to hundred thousands,
// ... above 100 to tens, each rounded down; up to 100 it stays.
double CreditCapCut(double value);

}  // namespace kvl
