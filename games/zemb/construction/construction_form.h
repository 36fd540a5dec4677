// The construction mode's number forms: the shared field form, its fields blanked as wide as they
// are typed or shown, typed from the first field until the form lets Esc go.
#pragma once
#include "field_form.h"

namespace zemb {

struct Session;

// An empty form in the construction mode's manner.
ui::FieldForm ConstructionForm();
// Every value and the derived values shown, then the fields typed from the first.
void ConstructionFormRun(const ui::FieldForm& form);

// A message of window 7 with a number written into it at column gap.
void ConsMessageNumbered(const char* text, int gap, int number, int ms);

}  // namespace zemb
