#include "yes_no.h"

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"

namespace shell {

int16_t chooserItem = 0;

namespace {

const char* answerTopic = nullptr;

int AnswerSelect(int menu) {
    const auto id = static_cast<int16_t>(menu);
    const ui::MenuSlot* m = ui::MenuFind(id);
    if (m == nullptr || m->itemCount == 0) return -1;
    const int16_t count = m->itemCount;
    if (chooserItem < 0 || chooserItem >= count) chooserItem = 0;
    for (;;) {
        ui::HMenuDrawItem(id, chooserItem, m->hiAttr);
        if (answerTopic != nullptr) ui::HelpSetTopic(answerTopic);
        const int16_t k = ui::GetKey();
        if (k == ui::KEY_ENTER) return chooserItem;
        if (k == ui::KEY_ESC) return -1;
        if (k != ui::KEY_LEFT && k != ui::KEY_RIGHT) continue;
        ui::HMenuDrawItem(id, chooserItem, m->attr);
        chooserItem = static_cast<int16_t>((chooserItem + (k == ui::KEY_RIGHT ? 1 : count - 1)) % count);
    }
}

}  // namespace

int ChooseAnswerKey(int16_t menu, const char* topicKey) {
    answerTopic = topicKey;
    return ui::HMenuRun(menu, AnswerSelect);
}

int ChooseBar(int16_t menu, const char* topicKey) {
    for (;;) {
        if (topicKey != nullptr) ui::HelpSetTopic(topicKey);
        const int r = ui::HMenuRun(menu);
        if (r == 0 || r == 1 || r == -1) return r;
    }
}

}  // namespace shell
