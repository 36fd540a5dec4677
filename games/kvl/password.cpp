// The password question of F7 and the masked line it reads.
#include "keys.h"
#include "kvl/construction.h"
#include "kvl/profile.h"
#include "kvl/screens.h"
#include "password_prompt.h"
#include "short_input.h"

namespace kvl {

// One return value carries two results: Esc's key code when Esc ended the entry, whatever had been
// typed, else what InputAtXY returned.
int16_t InputMaskedLine(int16_t column, int16_t row, int16_t maximum, char* buffer, uint8_t attr,
                        bool masked) {
    int16_t endKey = 0;
    const int16_t taken = shell::InputAtXY(column, row, maximum, buffer, attr, masked ? 1 : 0, &endKey);
    return endKey == ui::KEY_ESC ? ui::KEY_ESC : taken;
}

// Without a start-up argument constructionAllowed is 0 and the player is never asked. A Wrong
// check leaves the switch by break and shares the final return.
PasswordAnswer ConfigAskPassword(Session& s) {
    if (s.constructionAllowed == 0) return PasswordAnswer::NoPassword;
    switch (shell::PasswordAsk(kPasswordPrompt, s.password.c_str())) {
        case shell::PasswordCheck::Right:
            return PasswordAnswer::Right;
        case shell::PasswordCheck::Cancelled:
            return PasswordAnswer::Cancelled;
        case shell::PasswordCheck::Wrong:
            break;
    }
    return PasswordAnswer::Wrong;
}

}  // namespace kvl
