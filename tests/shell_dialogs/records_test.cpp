// Every field of the nine games' results dialog and block chooser records, against the values kept
// in records.txt.
#include <gtest/gtest.h>

#include <string>

#include "../ui/record_text.h"
#include "all_profiles.h"
#include "block_chooser.h"
#include "results_game.h"

namespace {

using recordtext::RecordText;

// Turns the results dialog and block chooser records of the games into named lines of text and
// compares them with a stored file. The test walks the two lists of games, starts a heading for
// each record and calls the matching field function, which passes windows, menus and text places
// on to small helpers. All of them add to one RecordText, so nothing is judged until both loops
// have run. A field added to a record is compared only once it has a line here as well as in the
// stored file.
void WindowFields(RecordText& r, const std::string& field, const shell::WindowSpec& w) {
    r.Numbers(field, {w.number, w.x1, w.y1, w.x2, w.y2, w.shadow, w.frame, w.winAttr, w.textAttr});
}

void MenuFields(RecordText& r, const std::string& field, const shell::MenuSpec& m) {
    r.Numbers(field, {m.number, m.x, m.y, m.attr, m.hiAttr});
}

void PlaceFields(RecordText& r, const std::string& field, const shell::TextPlace& p) {
    r.Numbers(field, {p.col, p.row});
}

// Gives the chooser function a fixed name, since its address could not be kept in a text file. A
// function that is not one of the two known ones gives "other", so a further chooser needs its own
// case to be told apart.
std::string ChooserName(shell::YesNoChooser chooser) {
    if (chooser == nullptr) return "null";
    if (chooser == shell::ChooseAnswerKey) return "ChooseAnswerKey";
    // The cast states the wanted signature, which settles the choice if ChooseBar is overloaded.
    if (chooser == static_cast<shell::YesNoChooser>(shell::ChooseBar)) return "ChooseBar";
    return "other";
}

void ResultsFields(RecordText& r, const shell::ResultsGame& g) {
    r.Text("game", g.game);
    // Goes by the container's size, not by reportCount, so an entry beyond the count is recorded
    // too.
    for (std::size_t i = 0; i < g.reports.size(); ++i) {
        const shell::ReportKind& k = g.reports[i];
        const std::string field = "reports[" + std::to_string(i) + "]";
        r.Text(field + ".defaultName", k.defaultName);
        r.Text(field + ".prompt", k.prompt);
        r.Number(field + ".nameCol", k.nameCol);
        WindowFields(r, field + ".nameBox", k.nameBox);
    }
    r.Number("reportCount", g.reportCount);
    WindowFields(r, "inputLine", g.inputLine);
    WindowFields(r, "messageBox", g.messageBox);
    r.Number("messageRow2", g.messageRow2);
    MenuFields(r, "nameChooser", g.nameChooser);
    WindowFields(r, "createBox", g.createBox);
    MenuFields(r, "createChooser", g.createChooser);
    r.Number("createDefinedAfresh", g.createDefinedAfresh);
    r.Text("topicAsk", g.topicAsk);
    r.Text("topicOverwrite", g.topicOverwrite);
    r.Text("topicEntry", g.topicEntry);
    r.Text("topicCreate", g.topicCreate);
    r.Text("entryLine1", g.entryLine1);
    r.Text("entryLine2", g.entryLine2);
    for (std::size_t i = 0; i < g.ownFiles.size(); ++i)
        r.Text("ownFiles[" + std::to_string(i) + "]", g.ownFiles[i]);
    r.Number("messageMs", g.messageMs);
    // Kept as the enumerator's number, so reordering the enumeration shows up as a difference.
    r.Number("driveSignal", static_cast<int>(g.driveSignal));
    r.Line("chooser", ChooserName(g.chooser));
    WindowFields(r, "writeFailBox", g.writeFailBox);
    PlaceFields(r, "writeFailPlace1", g.writeFailPlace1);
    PlaceFields(r, "writeFailPlace2", g.writeFailPlace2);
    r.Text("writeFailText1", g.writeFailText1);
    r.Number("writeFailMs", g.writeFailMs);
}

void BlockChooserFields(RecordText& r, const shell::BlockChooserGame& g) {
    r.Text("game", g.game);
    WindowFields(r, "window", g.window);
    WindowFields(r, "firstBlockWindow", g.firstBlockWindow);
    r.Text("topicKey", g.topicKey);
    r.Number("escKeepsMoved", g.escKeepsMoved);
    r.Number("oneBlockMs", g.oneBlockMs);
    r.Text("labelText", g.labelText);
    r.Number("textCol", g.textCol);
    r.Number("labelCol", g.labelCol);
    r.Number("labelRow", g.labelRow);
    r.Number("numberCol", g.numberCol);
    r.Number("numberAttr", g.numberAttr);
}

TEST(GameRecords, EveryFieldOfEveryRecord) {
    RecordText r;
    for (const shell::ResultsGame* g : pctest::GAME_RESULTS) {
        r.Record(std::string("results.") + g->game);
        ResultsFields(r, *g);
    }
    for (const shell::BlockChooserGame* g : pctest::GAME_BLOCK_CHOOSERS) {
        r.Record(std::string("blockChooser.") + g->game);
        BlockChooserFields(r, *g);
    }
    // The path is made by joining adjacent literals, so the macro must expand to a string literal.
    EXPECT_EQ(r.Lines(), recordtext::FileText(PC_TEST_DATA_DIR "/records.txt"));
}

}  // namespace
