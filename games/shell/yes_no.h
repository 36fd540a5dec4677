// Yes/no choosers over a two-item horizontal bar: 0 for ДА, 1 for НЕТ, -1 for Esc.
#pragma once
#include <cstdint>

namespace shell {

// The shared chooser item of the enterprise game's choosers: where the next question starts and
// where the last one ended.
extern int16_t chooserItem;

// A chooser the dialogs call: selects the topic (nullptr: none) and returns 0, 1 or -1.
using YesNoChooser = int (*)(int16_t menu, const char* topicKey);

// The enterprise game's chooser: starts on chooserItem, Left and Right wrap, every other key is
// ignored. The topic kind: 1 " name   ", 2 " 31     ", 3 " 33     ", 4 " F9     ", 5 " F10    ",
// 6 " soh    ", 7 " 34     ", any other none. The caller closes the bar.
int ChooseAnswer(int16_t menu, int16_t topicKind);
int ChooseAnswerKey(int16_t menu, const char* topicKey);
const char* ChooseAnswerTopic(int16_t topicKind);

// The framework's bar (HMenuRun), asked again until it gives 0, 1 or -1. The caller closes the bar.
int ChooseBar(int16_t menu, const char* topicKey);

}  // namespace shell
