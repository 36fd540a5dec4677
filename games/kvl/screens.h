// The screens the main loop leads to: the operation screens (menu 0's items), the statistics (F4),
// the construction mode (at start-up and by F7) and the results report of a saved block.
#pragma once
#include <cstdint>

#include "kvl/session.h"

namespace kvl {

// The operation screens; each runs until Esc.
void OperationCredit(Session& s);
void OperationDeposit(Session& s);
void OperationCurrency(Session& s);
void OperationLoans(Session& s);
void OperationSecurities(Session& s);
// The trading screens of the securities and the entry loop of the credit screen.
void TradeFundShares(Session& s);
void TradeEnterpriseShares(Session& s);
void TradeBonds(Session& s);
void CreditEntry(Session& s);

// F4: the statistics menu over the history table.
void HistoryShowMenu(Session& s);

// The password question's outcome (Cancelled: Esc, nothing compared).
enum class PasswordAnswer : int16_t { Right = 3, Wrong = 77, NoPassword = 78, Cancelled = 27 };
PasswordAnswer ConfigAskPassword(Session& s);
// The construction mode, until "Переход к игре".
void ConfigMenuRun(Session& s);

// Appends the block in play to the results report (asking for the file the first time); false when
// the player wants no report.
bool ResultsAppendBlock(Session& s);

}  // namespace kvl
