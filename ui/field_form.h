// A form of number fields typed with the program's number editor: where each field stands, how it is
// typed and shown, the value it edits (a real or a whole number), the field it leads to, its range,
// and the form's check, refresh and leave rules.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "keys.h"

namespace ui {

// What a check makes of a typed value.
enum class FieldCheck : uint8_t {
    Accept,  // stored (as the check may have changed it); on to the next field
    Refuse,  // not stored; the field is typed again (a message was shown where there is one)
    Keep,    // not stored; the old value is shown again and the form moves on
    MoveTo,  // stored; on to the field the outcome names
};

struct FieldOutcome {
    FieldCheck check = FieldCheck::Accept;
    int field = -1;  // MoveTo: the field to go to (outside the form: the next one)

    static constexpr FieldOutcome Accept() { return {}; }
    static constexpr FieldOutcome Refuse() { return {FieldCheck::Refuse}; }
    static constexpr FieldOutcome Keep() { return {FieldCheck::Keep}; }
    static constexpr FieldOutcome MoveTo(int field) { return {FieldCheck::MoveTo, field}; }
};

// Where a key handed back by the editor leads.
enum class FieldMove : uint8_t {
    Stay,      // the same field again
    Next,      // the next enabled field; past the last, the form's PastLast rule
    Previous,  // the previous enabled field; before the first, the last
    Above,     // the field's up neighbour, when it has an enabled one (else Stay)
    Below,     // its down neighbour
    To,        // the field the step names (FormStep::field)
    Leave,     // the form's leave rule (Esc)
    End,       // the form ends at once
};

struct FormStep {
    FieldMove move = FieldMove::Stay;
    int field = -1;  // To
};

struct FormKey {
    int16_t key = 0;
    FieldMove move = FieldMove::Stay;
};

// Enter on an empty field and Right to the next field, Left to the previous one, Up and Down to the
// field above or below, Esc leaves.
inline constexpr std::array<FormKey, 6> FORM_KEYS_ARROWS = {{{KEY_ENTER, FieldMove::Next},
                                                             {KEY_RIGHT, FieldMove::Next},
                                                             {KEY_LEFT, FieldMove::Previous},
                                                             {KEY_UP, FieldMove::Above},
                                                             {KEY_DOWN, FieldMove::Below},
                                                             {KEY_ESC, FieldMove::Leave}}};

// The cells a field blanks.
enum class FieldBlank : uint8_t {
    FormatWidth,   // what the format writes for 0, before the field is typed into; values are printed over
    WidthOrValue,  // the typed width or the value as shown, the wider (at most 12 cells), before the field
                   // is typed into and before its value is shown again
};

// What a field shows when it is entered.
enum class FieldEntry : uint8_t {
    Blanked,     // blanked by the form's rule
    ValueShown,  // its value, the cursor at its start
};

// Past the last field.
enum class PastLast : uint8_t { Wraps, Ends };

// A range of the value as typed (for a whole field its whole part). A value outside it shows the
// message and takes the outcome (Refuse or Keep); the form's check sees only values inside.
struct FieldRange {
    double low = 0, high = 0;
    const char* below = nullptr;  // the message below low (nullptr: none)
    const char* above = nullptr;  // above high (nullptr: below's)
    FieldCheck outcome = FieldCheck::Refuse;
    bool zeroOnlyAlone = false;  // 0 lies inside only typed as a lone "0" ("00" lies below)
};

struct NumberField {
    int16_t window = 0;
    int16_t col = 0, row = 0;  // interior coordinates of the window
    int16_t shownCol = -1;     // where the value is shown, typed at col (-1: shown where it is typed)
    int16_t width = 7;         // digits typed (in the older editor: characters)
    bool integerOnly = false;
    const char* format = "%7.1f";
    float* real = nullptr;     // the value edited: a real ...
    int16_t* whole = nullptr;  // ... or a whole number (the whole part of what is typed)
    int16_t shownAdd = 0;      // a whole value is shown and typed this much higher than it is stored
    bool enabled = true;
    int up = -1, down = -1;  // the fields Above and Below lead to (-1: none)
    std::optional<FieldRange> range;
    uint8_t valueAttr = 0;        // the value shown in this attribute (0: the window's text attribute)
    uint8_t enteredAttr = 0;      // FieldEntry::ValueShown: the value as the field is entered (0: valueAttr)
    const char* topic = nullptr;  // help topic selected while the field is typed into (nullptr: none)
    int16_t kind = 0;             // the form's own tags: the row kind, and the item and part of the row
    int16_t item = 0;
    int16_t part = 0;
};

struct FieldForm {
    std::vector<NumberField> fields;
    // Checks a typed value inside its range; empty: every value is accepted.
    std::function<FieldOutcome(const NumberField& field, double& value)> check;
    // Shows what follows from the values: after every value stored or kept, and in FieldFormShowAll.
    std::function<void()> refresh;
    // Before a field is typed into.
    std::function<void(const NumberField& field)> onEnter;
    // As the editor returns, before what it gave is dealt with.
    std::function<void(const NumberField& field)> afterTyping;
    // The leave rule: -1 lets the form be left, else the field to type again (it showed its message).
    std::function<int()> leave;
    // A key handed back that the key table does not name (empty: Stay).
    std::function<FormStep(const NumberField& field, int16_t key)> onKey;
    // Shows a range message.
    std::function<void(const char* text)> message;
    std::span<const FormKey> keys = FORM_KEYS_ARROWS;
    FieldBlank blank = FieldBlank::FormatWidth;
    FieldEntry entry = FieldEntry::Blanked;
    PastLast pastLast = PastLast::Wraps;
    bool cursorWhileTyping = false;  // the cursor is shown only while a field is typed into
    bool loneZeroTyped = true;       // a lone 0 is a typed 0 (false: the field is typed again)
};

enum class FormExit : uint8_t {
    Left,   // the leave rule let the form go (Esc)
    Ended,  // past the last field where that ends the form, a key that ends it, or no enabled field
};

struct FormResult {
    FormExit exit = FormExit::Ended;
    int field = -1;  // the field typed into last
};

// Up and Down by the fields' places: each field leads to the nearest row above and below it in its
// window, to the field there nearest in column (of two as near, the first).
void FieldFormLinkByPlace(FieldForm& form);

// Every field's value, then the refresh.
void FieldFormShowAll(const FieldForm& form);
// The field's value; a field shown apart from where it is typed gets its typing cells emptied too.
void FieldFormShowField(const FieldForm& form, const NumberField& field);
// Types the fields from first on (a disabled or missing one: the first enabled field) until the form
// is left or ends.
FormResult FieldFormRun(const FieldForm& form, int first = 0);

}  // namespace ui
