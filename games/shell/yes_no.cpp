/*
 * Asks two-item questions over a horizontal bar in two ways: ChooseAnswerKey runs it with a
 * selector of its own that remembers the item in chooserItem, while ChooseBar runs the standard
 * selection and repeats it until the result is acceptable.
 */
#include "yes_no.h"

#include "help.h"
#include "menu.h"
#include "menu_select.h"
#include "pc.h"

namespace shell {

int16_t chooserItem = 0;

namespace {

// The selector receives only the menu's number, so the topic reaches it through this variable,
// which has to be set before HMenuRun.
const char* answerTopic = nullptr;

ui::MenuResult AnswerSelect(int menu) {
    const ui::MenuSelection answer{.item = &chooserItem,
                                   .topic = answerTopic,
                                   .highlight = ui::MenuHighlight::UntilMoved,
                                   .space = ui::MenuSpace::Unserved,
                                   .otherKeys = ui::MenuOtherKeys::Ignored};
    return ui::MenuSelect(static_cast<int16_t>(menu), answer);
}

}  // namespace

ui::MenuResult ChooseAnswerKey(int16_t menu, const char* topicKey) {
    answerTopic = topicKey;
    return ui::HMenuRun(menu, AnswerSelect);
}

ui::MenuResult ChooseBar(int16_t menu, const char* topicKey) {
    return ChooseBar(menu, topicKey, BarRetry::Silent);
}

ui::MenuResult ChooseBar(int16_t menu, const char* topicKey, BarRetry retry) {
    for (;;) {
        if (topicKey != nullptr) ui::HelpSetTopic(topicKey);
        const ui::MenuResult r = ui::HMenuRun(menu);
        if (r.IsItemBelow(2)) return r;
        // In silent mode a key other than Esc falls through to the next round.
        if (retry == BarRetry::Silent) {
            if (r.IsEscape()) return r;
        } else {
            pc::StdoutPutc(7);
        }
    }
}

}  // namespace shell
