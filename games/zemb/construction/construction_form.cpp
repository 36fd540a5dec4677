/*
 * Prepares and runs the construction mode's number forms on the shared field form, and shows
 * messages with a number written into them.
 */
#include "zemb/construction/construction_form.h"

#include <string>

#include "zemb/game.h"

namespace zemb {

ui::FieldForm ConstructionForm() {
    ui::FieldForm form;
    form.blank = ui::FieldBlank::WidthOrValue;
    return form;
}

void ConstructionFormRun(const ui::FieldForm& form) {
    if (form.fields.empty()) return;
    ui::FieldFormShowAll(form);
    ui::FieldFormRun(form);
}

void ConsMessageNumbered(const char* text, int gap, int number, int ms) {
    std::string s(text);
    const std::string digits = std::to_string(number);
    // The digits overwrite as many characters, so the text keeps its length; digits that would not
    // fit are left out.
    if (gap >= 0 && static_cast<std::size_t>(gap) + digits.size() <= s.size()) {
        s.replace(static_cast<std::size_t>(gap), digits.size(), digits);
    }
    GameMessage(s.c_str(), ms);
}

}  // namespace zemb
