// Yes/no choosers over a two-item horizontal bar: item 0 (ДА in most bars), item 1, or Esc.
#pragma once
#include <cstdint>

#include "menu_result.h"

namespace shell {

// The chooser item the answer choosers share: where the next question starts and where the last
// one ended.
extern int16_t chooserItem;

// A chooser the dialogs call: selects the topic (nullptr: none) and gives item 0, item 1 or Esc.
using YesNoChooser = ui::MenuResult (*)(int16_t menu, const char* topicKey);

// The answer chooser: starts on chooserItem, Left and Right wrap, every other key is ignored; the
// topic (nullptr: none) is selected while it waits. The caller closes the bar.
ui::MenuResult ChooseAnswerKey(int16_t menu, const char* topicKey);

// What the framework's bar does with a result that is neither item 0 nor item 1.
enum class BarRetry : uint8_t {
    Silent,  // a key is asked again at once; Esc is given back
    Bell,    // anything else, Esc too, rings the bell on standard output and is asked again
};

// The framework's bar (HMenuRun), asked again until it gives item 0, item 1 or (Silent) Esc. The
// caller closes the bar.
ui::MenuResult ChooseBar(int16_t menu, const char* topicKey);
ui::MenuResult ChooseBar(int16_t menu, const char* topicKey, BarRetry retry);

}  // namespace shell
