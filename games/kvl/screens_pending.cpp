// The screens of screens.h that are not built yet: each returns at once and changes nothing. A
// screen that is built moves out of this file into its own.
#include "kvl/screens.h"

namespace kvl {

void HistoryShowMenu(Session&) {}

// Without an argument there is no password; with one, no answer is taken yet.
PasswordAnswer ConfigAskPassword(Session& s) {
    return s.constructionAllowed == 0 ? PasswordAnswer::NoPassword : PasswordAnswer::Wrong;
}

void ConfigMenuRun(Session&) {}

}  // namespace kvl
