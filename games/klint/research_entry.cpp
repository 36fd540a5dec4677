/*
 * Turns a number field's result code and text into a value, or into nullopt, on which AskValue
 * prompts again.
 */
#include "klint/research_entry.h"

#include <cstdlib>

#include "editor.h"
#include "klint/model/research_run.h"

namespace klint {

std::optional<float> ResearchEntryValue(int16_t result, const char* buffer) {
    // Accepted ahead of the range check, which admits only values above 0.
    if (result == ui::EDIT_LONE_ZERO) return 0.0f;
    if ((result != ui::EDIT_INTEGER && result != ui::EDIT_REAL) || buffer == nullptr) return std::nullopt;
    const double v = std::strtod(buffer, nullptr);
    if (!ResearchValueInRange(v)) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace klint
