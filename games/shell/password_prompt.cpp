/*
 * Runs a password question laid out by a record of positions and texts, then compares the entry
 * with the expected password. PasswordAsk opens the window, reads the entry into a local buffer
 * and hands it to PasswordMatches unless Esc ended it. Right, wrong or cancelled, the call ends
 * with the window closed and the cursor hidden.
 */
#include "password_prompt.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cursor.h"
#include "help.h"
#include "keys.h"
#include "pc.h"
#include "short_input.h"
#include "window.h"
#include "window_text.h"

namespace shell {
namespace {

constexpr std::size_t ENTRY_CAPACITY = 80;  // a screen row

}  // namespace

bool PasswordMatches(const char* typed, const char* password) {
    if (typed == nullptr || password == nullptr) return false;
    const std::size_t a = std::strlen(typed), b = std::strlen(password);
    // Unequal lengths already rule out a match, since | never clears a bit: "ab" against "abc"
    // starts at 1.
    unsigned difference = a == b ? 0U : 1U;
    for (std::size_t i = 0; i < b; ++i) {
        const auto t = static_cast<unsigned char>(i < a ? typed[i] : 0);
        difference |= t ^ static_cast<unsigned char>(password[i]);
    }
    return difference == 0;
}

PasswordCheck PasswordAsk(const PasswordPrompt& p, const char* password) {
    if (p.topic != nullptr) ui::HelpSetTopic(p.topic);
    ui::WinOpen(p.window);
    if (p.prompt != nullptr) ui::WinPutsAt(p.window, p.promptCol, p.promptRow, p.prompt);
    ui::CursorShow();
    std::array<char, ENTRY_CAPACITY + 1> typed{};
    // Held to 0..80, so that the 81 bytes of typed have room for a terminator.
    const auto length = static_cast<int16_t>(std::clamp<int>(p.fieldLength, 0, ENTRY_CAPACITY));
    int16_t endKey = 0;
    InputAtXY(p.fieldX, p.fieldY, length, typed.data(), p.fieldAttr, 1, &endKey);
    if (p.cursorHiddenBeforeAnswer) ui::CursorHide();
    PasswordCheck result = PasswordCheck::Wrong;
    if (endKey == ui::KEY_ESC) {
        result = PasswordCheck::Cancelled;
    } else if (PasswordMatches(typed.data(), password)) {
        result = PasswordCheck::Right;
    } else if (p.wrongText != nullptr) {
        ui::WinPutsAt(p.window, p.wrongCol, p.wrongRow, p.wrongText);
        pc::delay(p.wrongMs);
    }
    typed.fill('\0');
    ui::WinClose(p.window);
    ui::CursorHide();
    return result;
}

}  // namespace shell
