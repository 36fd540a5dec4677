#include "yes_no.h"

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"

namespace shell {

int16_t chooserItem = 0;

namespace {

const char* answerTopic = nullptr;

ui::MenuResult AnswerSelect(int menu) {
    const auto id = static_cast<int16_t>(menu);
    const ui::MenuSlot* m = ui::MenuFind(id);
    if (m == nullptr || m->itemCount == 0) return ui::MenuResult::Escape();
    const int16_t count = m->itemCount;
    if (chooserItem < 0 || chooserItem >= count) chooserItem = 0;
    for (;;) {
        ui::HMenuDrawItem(id, chooserItem, m->hiAttr);
        if (answerTopic != nullptr) ui::HelpSetTopic(answerTopic);
        const int16_t k = ui::GetKey();
        if (k == ui::KEY_ENTER) return ui::MenuResult::Item(chooserItem);
        if (k == ui::KEY_ESC) return ui::MenuResult::Escape();
        if (k != ui::KEY_LEFT && k != ui::KEY_RIGHT) continue;
        ui::HMenuDrawItem(id, chooserItem, m->attr);
        chooserItem = static_cast<int16_t>((chooserItem + (k == ui::KEY_RIGHT ? 1 : count - 1)) % count);
    }
}

}  // namespace

ui::MenuResult ChooseAnswerKey(int16_t menu, const char* topicKey) {
    answerTopic = topicKey;
    return ui::HMenuRun(menu, AnswerSelect);
}

ui::MenuResult ChooseBar(int16_t menu, const char* topicKey) {
    for (;;) {
        if (topicKey != nullptr) ui::HelpSetTopic(topicKey);
        const ui::MenuResult r = ui::HMenuRun(menu);
        if (r.IsItemBelow(2) || r.IsEscape()) return r;
    }
}

}  // namespace shell
