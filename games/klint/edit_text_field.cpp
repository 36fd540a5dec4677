// The cost value's entry field: the framework's number field with Esc the only key handed back.
#include "editor.h"
#include "keys.h"
#include "klint/game.h"
#include "settings.h"
#include "window.h"

namespace klint {

int16_t EditTextField(int16_t window, char* buffer, std::size_t bufferSize, int maxDigits, bool integerOnly) {
    static constexpr ui::KeySet ONLY_ESC{ui::KEY_ESC};
    // A window that is not open takes no field: Esc, so the caller never waits on it.
    if (!ui::WindowIsOpen(window) || bufferSize == 0) return ui::KEY_ESC;
    const int16_t result = ui::WinInputNumberKeys(window, buffer, bufferSize, static_cast<int16_t>(maxDigits),
                                                  integerOnly, ONLY_ESC);
    return result == ui::KEY_ESC ? ui::KEY_ESC : ui::KEY_ENTER;
}

}  // namespace klint
