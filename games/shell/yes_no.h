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

// The framework's bar (HMenuRun), asked again until it gives item 0, item 1 or Esc. The caller
// closes the bar.
ui::MenuResult ChooseBar(int16_t menu, const char* topicKey);

}  // namespace shell
