/*
 * Keeps the pointer, not a copy, so the text must outlive it.
 */
#include "help_key.h"

namespace control {
namespace {

const char* helpKey = nullptr;

}  // namespace

void ControlSetHelpKey(const char* key) {
    helpKey = key;
}

const char* ControlHelpKey() {
    return helpKey;
}

}  // namespace control
