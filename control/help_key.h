// The help topic of the current wait.
#pragma once

namespace control {

// Makes key the current help topic and remembers it.
void ControlSetHelpKey(const char* key);
// The key last set (nullptr before the first).
const char* ControlHelpKey();

}  // namespace control
