// The game's messages in window 8: the turn's overdue credits and repayments, the configuration
// file's failures and the history's limit.
#include <cstdio>
#include <string>

#include "kvl/game.h"
#include "kvl/model/investment_config.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr unsigned CONFIG_MESSAGE_SECONDS = 3;
constexpr int MESSAGE_WIDTH = 37;  // window 8's interior

// The file's name without its directory, cut to at most `room` characters.
std::string FileNameOf(const std::string& path, std::size_t room) {
    // The colon counts as a separator too, so "C:base.ifk" gives "base.ifk". A path without any
    // separator is already the name.
    const std::size_t cut = path.find_last_of("\\/:");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (name.size() > room) name.resize(room);
    return name;
}

// One byte is taken as one screen column. A text of 25 starts at (37 - 25) / 2 = 6, and one of 40
// gives -1, which becomes column 0.
int Centred(const std::string& text) {
    const int col = (MESSAGE_WIDTH - static_cast<int>(text.size())) / 2;
    return col < 0 ? 0 : col;
}

}  // namespace

// Holds the game for the given seconds, then closes the window; a null line is skipped. The
// questions use the same window slot, so the text colour is borrowed for the two lines and put
// back before the wait.
void GameMessage(int col1, const char* line1, int col2, const char* line2, unsigned seconds,
                 uint8_t textAttr) {
    ui::WindowSlot& w = ui::WindowAt(WIN_MESSAGE);
    const uint8_t attr = w.textAttr;
    ui::WinOpen(WIN_MESSAGE);
    w.textAttr = textAttr;
    if (line1 != nullptr) ui::WinPutsAt(WIN_MESSAGE, col1, 0, line1);
    if (line2 != nullptr) ui::WinPutsAt(WIN_MESSAGE, col2, 1, line2);
    w.textAttr = attr;
    pc::sleep(seconds);
    ui::WinClose(WIN_MESSAGE);
}

void GameShowMarketMessages(const Session& s, const MarketMessages& messages) {
    for (const MarketMessage& m : messages) {
        if (m.kind == MarketMessageKind::creditOverdue) {
            ui::WindowSlot& w = ui::WindowAt(WIN_MESSAGE);
            // The bank's name serves as the window's title for this one message. It is set back to
            // null afterwards, as in the window table, or the next question would appear under the
            // bank's name.
            w.title = ConfigName(s.model.config, NAME_BANKS + m.index);
            GameMessage(3, CREDIT_OVERDUE_LINE1, 2, CREDIT_OVERDUE_LINE2, CREDIT_OVERDUE_SECONDS);
            w.title = nullptr;
        } else {
            char client[40], sum[64];
            // The index counts from 0 and the clients from 1, so index 0 is shown as client 1.
            std::snprintf(client, sizeof client, CLIENT_REPAYS_FORMAT, m.index + 1);
            std::snprintf(sum, sizeof sum, CLIENT_REPAID_SUM_FORMAT, static_cast<double>(m.amount));
            GameMessage(3, client, 1, sum, CLIENT_REPAYS_SECONDS, CLIENT_REPAYS_ATTRIBUTE);
        }
    }
}

void GameShowConfigWriteFailure(const std::string& path, ConfigStatus status) {
    // Every status but a full disk is shown as the general write failure.
    const std::string text = ConfigStatusText(status == ConfigStatus::diskFull ? ConfigStatus::diskFull
                                                                               : ConfigStatus::writeFailed);
    // The leading space and at most 35 characters of the name make 36, within the window's 37.
    const std::string name = " " + FileNameOf(path, MESSAGE_WIDTH - 2);
    GameMessage(Centred(text), text.c_str(), Centred(name), name.c_str(), CONFIG_MESSAGE_SECONDS);
}

void GameShowConfigReadFailure(const std::string& path, ConfigStatus status) {
    constexpr const char* HEAD = " Файл ";
    constexpr const char* TAIL = " не принят:";
    // HEAD takes 6 columns and TAIL 11, which leaves 20 for the name, so the longest line fills
    // the 37 columns exactly. With "base.ifk" the line is 25 long.
    const std::string line1 = HEAD + FileNameOf(path, MESSAGE_WIDTH - 6 - 11) + TAIL;
    const std::string line2 = ConfigStatusText(status);
    GameMessage(Centred(line1), line1.c_str(), Centred(line2), line2.c_str(), CONFIG_MESSAGE_SECONDS);
}

}  // namespace kvl
