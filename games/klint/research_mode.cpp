// The market-research mode: the market and the parameter chosen, the first turn's three values,
// then the researched value turn by turn until the player stops; the segmentation and the block's end.
#include <array>
#include <cstring>
#include <optional>

#include "conio.h"
#include "editor.h"
#include "help.h"
#include "keys.h"
#include "klint/game.h"
#include "klint/key_lines.h"
#include "klint/research_entry.h"
#include "klint/research_texts.h"
#include "klint/screens.h"
#include "klint/topics.h"
#include "menu.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace klint {
namespace {

constexpr uint8_t CHOSEN_ATTR = 0x1E;  // colour 6 on 1, high intensity

constexpr const char* MARKET_QUESTION = "      КАКОЙ  РЫНОК  БУДЕТЕ  ИССЛЕДОВАТЬ ?  ";
constexpr const char* MARKET_CHOSEN = "         Исследуется   рынок    ";
constexpr const char* PARAMETER_QUESTION = "     КАКОЙ  ПАРАМЕТР  БУДЕТЕ  ИССЛЕДОВАТЬ ?  ";

struct ParameterChosen {
    const char* label;
    const char* name;
};
constexpr std::array<ParameterChosen, 3> PARAMETERS_CHOSEN = {{
    {" Исследуется параметр   ", "ЦЕНА ПРОДАЖИ ТОВАРА"},
    {" Исследуется параметр   ", "ЗАТРАТЫ НА МАРКЕТИНГ"},
    {" Исследуется параметр  ", "ЗАТРАТЫ НА ТЕХНОЛОГИЮ"},
}};

// The first turn's prompts, and a later turn's by parameter.
constexpr std::array<const char*, 3> FIRST_PROMPTS = {
    "    ЦЕНА ПРОДАЖИ ? : ", " ЗАТРАТЫ НА МАРКЕТИНГ ? : ", " ЗАТРАТЫ НА ТЕХНОЛОГИЮ ? : "};
constexpr std::array<const char*, 3> NEXT_PROMPTS = {
    "   ЦЕНА ПРОДАЖИ ? : ", " ЗАТРАТЫ НА МАРКЕТИНГ ? : ", " ЗАТРАТЫ НА ТЕХНОЛОГИЮ ? : "};

constexpr const char* CONTINUE_FIRST = "    Будете продолжать исследование?";
constexpr const char* CONTINUE_LATER = "    Будете продолжать исследование? ";

constexpr uint32_t RUN_FULL_MS = 2000;

// Writes text at (0, 0) of a cleared window and the chosen word in its colour behind it.
void ShowChosen(int16_t window, const char* label, const char* chosen) {
    ui::WinClear(window);
    ui::WinPutsAt(window, 0, 0, label);
    ui::WinPutsAttrAt(window, static_cast<int>(std::strlen(label)), 0, chosen, CHOSEN_ATTR);
}

void ChooseMarket(Session& s) {
    ui::DesktopFill();
    ui::HelpSetTopic(topic::MARKET_CHOICE);
    KeyLegendShow(KeyLine::Choice);
    ui::WinOpenExploding(WIN_MARKET);
    ui::WinClear(WIN_MARKET);
    ui::WinPutsAt(WIN_MARKET, 0, 0, MARKET_QUESTION);
    ui::MenuResult chosen;
    do {
        chosen = ui::VMenuRun(MENU_MARKET);
    } while (!chosen.IsItemBelow(MARKET_COUNT));
    const int market = chosen.item + 1;
    ShowChosen(WIN_MARKET, MARKET_CHOSEN, MarketLetter(market));
    ResearchChooseMarket(s.model.research, market);
}

void ChooseParameter(Session& s) {
    ui::HelpSetTopic(topic::PARAMETER_CHOICE);
    ui::WinOpenExploding(WIN_PARAMETER);
    ui::WinClear(WIN_PARAMETER);
    ui::WinPutsAt(WIN_PARAMETER, 0, 0, PARAMETER_QUESTION);
    ui::MenuResult chosen;
    do {
        chosen = ui::VMenuRun(MENU_PARAMETER);
    } while (!chosen.IsItemBelow(static_cast<int>(PARAMETERS_CHOSEN.size())));
    const ParameterChosen& p = PARAMETERS_CHOSEN[static_cast<std::size_t>(chosen.item)];
    ShowChosen(WIN_PARAMETER, p.label, p.name);
    ResearchChooseParameter(s.model.research, chosen.item + 1);
}

// One prompt in window 2, asked until it gives a value; nothing when the restart question (F9) was
// answered yes. F4 shows the history where the prompt serves it.
std::optional<float> AskValue(Session& s, const char* prompt, bool historyOnF4) {
    for (;;) {
        ui::HelpSetTopic(topic::RESEARCH_VALUE);
        ui::WinOpenExploding(WIN_VALUE_ENTRY);
        ui::WinPutsAt(WIN_VALUE_ENTRY, 0, 0, prompt);
        std::array<char, 16> buffer{};
        const int16_t result = ui::WinInputNumberFixed(WIN_VALUE_ENTRY, buffer.data(), buffer.size(), 0);
        ui::WinClose(WIN_VALUE_ENTRY);
        if (result == ui::KEY_F9) {
            if (GameConfirmRestart()) return std::nullopt;
            continue;
        }
        if (result == ui::KEY_F4 && historyOnF4) {
            HistoryShowTable(s);
            continue;
        }
        if (const std::optional<float> v = ResearchEntryValue(result, buffer.data())) return v;
    }
}

enum class Continue { Yes, No, Restart };

// The continue question until yes, no or a restart: F4 shows the history, yes at a full run says so.
Continue AskContinue(Session& s) {
    const char* text = s.model.research.k == 1 ? CONTINUE_FIRST : CONTINUE_LATER;
    for (;;) {
        KeyLegendShow(KeyLine::ResearchResults);
        ui::HelpSetTopic(topic::CONTINUE);
        ui::WinOpenExploding(WIN_CONTINUE);
        ui::WinPutsAt(WIN_CONTINUE, 0, 0, text);
        const ui::MenuResult answer = ui::HMenuRun(MENU_CONTINUE);
        ui::HMenuClose(MENU_CONTINUE);
        ui::WinClose(WIN_CONTINUE);
        if (answer.IsKey(ui::KEY_F9)) {
            if (GameConfirmRestart()) return Continue::Restart;
        } else if (answer.IsKey(ui::KEY_F4)) {
            HistoryShowTable(s);
        } else if (answer.IsItem(0)) {
            if (ResearchCanContinue(s.model.research)) return Continue::Yes;
            pc::Bell();
            ui::WinOpenExploding(WIN_NOTICE);
            ui::WinPutsAt(WIN_NOTICE, 0, 0, RESEARCH_MSG_RUN_FULL_1);
            ui::WinPutsAt(WIN_NOTICE, 0, 1, RESEARCH_MSG_RUN_FULL_2);
            pc::delay(RUN_FULL_MS);
            ui::WinClose(WIN_NOTICE);
        } else if (answer.IsItem(1)) {
            return Continue::No;
        }
    }
}

// The block's end (unless its question was asked), the mode's windows and menus closed, the
// screen cleared.
void LeaveResearch(Session& s) {
    if (!s.model.research.blockEndAsked) BlockEnd(s);
    ui::WinClose(WIN_RESEARCH_RESULT);
    // The menus are drawn afresh at the next entry.
    ui::VMenuClose(MENU_PARAMETER);
    ui::WinClose(WIN_PARAMETER);
    ui::VMenuClose(MENU_MARKET);
    ui::WinClose(WIN_MARKET);
    pc::textcolor(1);
    pc::textbackground(7);
    pc::clrscr();
}

// The first turn's three values; false when the player restarted.
bool FirstTurn(Session& s) {
    KeyLegendShow(KeyLine::ResearchEntry);
    std::array<float, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<float> v = AskValue(s, FIRST_PROMPTS[i], false);
        if (!v) return false;
        values[i] = *v;
    }
    ResearchFirstTurn(s.model.research, s.model.researchHistory, s.model.costValue, values[0], values[1],
                      values[2]);
    ResearchShowFirstResults(s);
    return true;
}

// A later turn's researched value; false when the player restarted.
bool NextTurn(Session& s) {
    ResearchRun& run = s.model.research;
    const std::optional<float> v =
        AskValue(s, NEXT_PROMPTS[static_cast<std::size_t>(run.parameter - 1)], true);
    if (!v) return false;
    if (ResearchNextTurn(run, s.model.researchHistory, s.model.costValue, *v) ==
        ResearchTurnOutcome::computed) {
        ResearchShowTurnRow(s);
    }
    return true;
}

}  // namespace

void ResearchModeRun(Session& s) {
    s.gameMode = GameMode::Research;
    ResearchModeStart(s.model.research, *s.random);
    ChooseMarket(s);
    ChooseParameter(s);
    if (FirstTurn(s)) {
        for (;;) {
            const Continue answer = AskContinue(s);
            if (answer == Continue::Restart) break;
            if (answer == Continue::No) {
                // After the first turn the block ends at once; later the demand is segmented.
                if (s.model.research.k > 1) {
                    ResearchShowSegmentation(s, ResearchSegment(s.model.research, s.model.researchHistory));
                }
                break;
            }
            if (!NextTurn(s)) break;
        }
    }
    LeaveResearch(s);
}

}  // namespace klint
