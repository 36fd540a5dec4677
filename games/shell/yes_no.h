// Yes/no choosers over a two-item horizontal bar: 0 for ДА, 1 for НЕТ, -1 for Esc.
#pragma once
#include <cstdint>

namespace shell {

// The chooser item the answer choosers share: where the next question starts and where the last
// one ended.
extern int16_t chooserItem;

// A chooser the dialogs call: selects the topic (nullptr: none) and returns 0, 1 or -1.
using YesNoChooser = int (*)(int16_t menu, const char* topicKey);

// The answer chooser: starts on chooserItem, Left and Right wrap, every other key is ignored; the
// topic (nullptr: none) is selected while it waits. The caller closes the bar.
int ChooseAnswerKey(int16_t menu, const char* topicKey);

// The framework's bar (HMenuRun), asked again until it gives 0, 1 or -1. The caller closes the bar.
int ChooseBar(int16_t menu, const char* topicKey);

}  // namespace shell
