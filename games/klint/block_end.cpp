// The end of a research block: the save question, the report, and the block kept or played again.
#include "help.h"
#include "klint/research_report.h"
#include "klint/screens.h"
#include "klint/topics.h"
#include "klint/windows.h"
#include "menu.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace klint {
namespace {

constexpr const char* SAVE_QUESTION = "   Сохpанить pезультаты? ";
constexpr uint32_t NOT_KEPT_MS = 2000;

}  // namespace

// With run.k at zero nothing is asked, saved or discarded, and blockEndAsked keeps its value.
void BlockEnd(Session& s) {
    ResearchRun& run = s.model.research;
    if (run.k == 0) return;
    run.blockEndAsked = true;
    ui::HelpSetTopic(topic::SAVE);
    ui::WinOpenExploding(WIN_QUESTION);
    ui::WinPutsAt(WIN_QUESTION, 2, 0, SAVE_QUESTION);
    const ui::MenuResult answer = shell::ChooseBar(MENU_QUESTION, nullptr, shell::BarRetry::Bell);
    ui::HMenuClose(MENU_QUESTION);
    ui::WinClose(WIN_QUESTION);
    // Item 1 alone discards the block; whatever else ChooseBar returns goes on to the report and
    // the save.
    if (answer.IsItem(1)) {
        ResearchBlockDiscard(run, s.model.researchHistory);
        return;
    }
    // The report comes first and does not depend on the save below, so a block that ends as
    // notKept has still been passed to it.
    ResultsAppendBlock(s);
    if (ResearchBlockSave(run, s.model.researchHistory) == ResearchBlockOutcome::notKept) ShowBlockNotKept();
}

// Holds the program for NOT_KEPT_MS, two seconds, then closes by itself without waiting for a key.
void ShowBlockNotKept() {
    ui::WinOpenExploding(WIN_NOTICE);
    ui::WinPutsAt(WIN_NOTICE, 0, 0, RESEARCH_MSG_NOT_KEPT_1);
    ui::WinPutsAt(WIN_NOTICE, 0, 1, RESEARCH_MSG_NOT_KEPT_2);
    pc::delay(NOT_KEPT_MS);
    ui::WinClose(WIN_NOTICE);
}

}  // namespace klint
