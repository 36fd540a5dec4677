// The pieces the accounting exercise's screens share: the journal's steps, the speed dialog and
// the automatic pause, the balance sheet.
#pragma once
#include <cstdint>

#include "qem/session.h"

namespace qem {

// The journal's messages, 1300 ms each.
void LedgerMessage(const char* text, int ms = 1300);

// Every posting and entered closing balance forgotten, the role list emptied.
void LedgerResetJournal(Session& s);
// The role menu: 0 after a role was chosen and set up, 1 when the player left (Esc, or restart).
int16_t LedgerChooseRole(Session& s);
// The manual editor: 0 when the journal was written, 27 when left without writing.
int16_t LedgerEditJournal(Session& s);
// The program posts the role's operations step by step; returns 0.
int16_t LedgerFillJournalAutomatic(Session& s);
// 1 when the role's postings equal the key, else the message and 0.
int16_t LedgerCheckRole(Session& s);
// " Вы не записали журнал ..." : 1 for ДА, 0 for НЕТ.
int16_t LedgerAskSaveJournal();

// The speed dialog; keyWaiting: called because a key was waiting, which opens it only when F2.
void LedgerSetSpeed(Session& s, bool keyWaiting);
// A step of the automatic mode: a waiting key to the speed dialog, then the automatic delay.
void LedgerAutomaticPause(Session& s);

// The balance sheet window from the opening balances.
void LedgerShowBalanceSheet(const Session& s);

}  // namespace qem
