#include "game.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "pc.h"
#include "window.h"

namespace zemb {

void GameMessage(const char* text, int ms) {
    ui::WinOpen(WIN_MESSAGE);
    ui::WinGotoXY(WIN_MESSAGE, 0, 0);
    ui::WinPuts(WIN_MESSAGE, text);
    pc::delay(static_cast<unsigned>(ms));
    ui::WinClose(WIN_MESSAGE);
}

void GameNotReady() {
    GameMessage("           Раздел в разработке", 1500);
}

namespace {

const char* TopicOfKind(int kind) {
    switch (kind) {
        case 1:
            return " name   ";
        case 2:
            return " 31     ";
        case 3:
            return " 33     ";
        case 4:
            return " F9     ";
        case 5:
            return " F10    ";
        case 6:
            return " soh    ";
        case 7:
            return " 34     ";
        default:
            return nullptr;
    }
}

}  // namespace

int GameAskYesNo(int16_t menu, int topicKind) {
    ui::MenuSlot* m = ui::MenuFind(menu);
    if (m == nullptr || m->itemCount == 0) return -1;
    ui::HMenuRun(menu, [](int) { return 0; });  // shows the items only
    if (hMenuItem < 0 || hMenuItem >= m->itemCount) hMenuItem = 0;
    for (;;) {
        ui::HMenuDrawItem(menu, hMenuItem, m->hiAttr);
        if (const char* topic = TopicOfKind(topicKind); topic != nullptr) helpTopic = topic;
        const int key = ui::GetKey();
        ui::HMenuDrawItem(menu, hMenuItem, m->attr);
        if (key == ui::KEY_ENTER) return hMenuItem;
        if (key == ui::KEY_ESC) return -1;
        if (key == ui::KEY_LEFT)
            hMenuItem = static_cast<int16_t>(hMenuItem == 0 ? m->itemCount - 1 : hMenuItem - 1);
        if (key == ui::KEY_RIGHT)
            hMenuItem = static_cast<int16_t>(hMenuItem + 1 >= m->itemCount ? 0 : hMenuItem + 1);
    }
}

}  // namespace zemb
