// Every field of the ten programs' settings records, against the values kept in settings_records.txt.
#include <gtest/gtest.h>

#include <string>

#include "all_profiles.h"
#include "record_text.h"
#include "settings.h"

namespace {

using recordtext::RecordText;

// The codes are written as a whole, not cut off at count, so a change in an entry behind the
// counted ones is noticed too.
void KeySetFields(RecordText& r, const std::string& field, const ui::KeySet& keys) {
    r.Number(field + ".count", keys.count);
    r.Numbers(field + ".codes", keys.codes);
}

// Names are built from the field, for example "statusBarExit.keys[0].column", so one function
// serves both status lines.
void StatusLineFields(RecordText& r, const std::string& field, const ui::StatusLine& line) {
    r.Text(field + ".text", line.text);
    r.Number(field + ".width", line.width);
    r.Number(field + ".attr", line.attr);
    // The loop goes over the whole key list and not up to a missing name; a null name is written
    // as null.
    for (std::size_t i = 0; i < line.keys.size(); ++i) {
        const std::string key = field + ".keys[" + std::to_string(i) + "]";
        r.Text(key + ".name", line.keys[i].name);
        r.Number(key + ".column", line.keys[i].column);
    }
}

// The order of the calls is the order of the lines in the kept file, so moving one here means
// moving its line for every program. A field added to FrameworkSettings is not compared until it
// gets a call here and a line in each record; nothing reports its absence.
void SettingsFields(RecordText& r, const ui::FrameworkSettings& s) {
    r.Number("windowSlots", s.windowSlots);
    r.Number("menuSlots", s.menuSlots);
    r.Number("helpTopicsMax", s.helpTopicsMax);
    r.Number("messageWindow", s.messageWindow);
    r.Number("helpWindow", s.helpWindow);
    r.Number("assignmentWindow", s.assignmentWindow);
    r.Number("descriptionWindow", s.descriptionWindow);
    r.Number("desktopAttr", s.desktopAttr);
    // The enumerations are written as their numbers. Reordering the enumerators changes these
    // lines even when the settings name the same ones as before.
    r.Number("refusalReport", static_cast<int>(s.refusalReport));
    r.Number("shadowStyle", static_cast<int>(s.shadowStyle));
    r.Number("explodingOpen", s.explodingOpen);
    r.Number("hatchedOpen", s.hatchedOpen);
    KeySetFields(r, "vMenuKeys", s.vMenuKeys);
    r.Number("vMenuHotLetters", s.vMenuHotLetters);
    KeySetFields(r, "hMenuKeys", s.hMenuKeys);
    r.Number("hMenuHotLetters", s.hMenuHotLetters);
    r.Number("numberForm", static_cast<int>(s.numberForm));
    KeySetFields(r, "numberKeys", s.numberKeys);
    r.Number("numberEscResult", s.numberEscResult);
    KeySetFields(r, "fixedNumberKeys", s.fixedNumberKeys);
    r.Number("fixedNumberDigits", s.fixedNumberDigits);
    r.Number("textForm", static_cast<int>(s.textForm));
    KeySetFields(r, "textKeys", s.textKeys);
    r.Number("textEnterFirstResult", s.textEnterFirstResult);
    KeySetFields(r, "limitedKeys", s.limitedKeys);
    r.Number("keyReaderFileMessage", s.keyReaderFileMessage);
    r.Number("keyReaderMessageMs", s.keyReaderMessageMs);
    r.Number("keyReaderMessageWholeSeconds", s.keyReaderMessageWholeSeconds);
    r.Number("calculatorKey", static_cast<int>(s.calculatorKey));
    // One line for each entry, so a difference shows which block it belongs to.
    for (std::size_t i = 0; i < s.calculatorBlockWindows.size(); ++i)
        r.Number("calculatorBlockWindows[" + std::to_string(i) + "]", s.calculatorBlockWindows[i]);
    r.Number("calculatorLegendContext", s.calculatorLegendContext);
    r.Number("ctrlQExit", s.ctrlQExit);
    r.Number("ctrlQShowsCursor", s.ctrlQShowsCursor);
    r.Number("ctrlQClosesFiles", s.ctrlQClosesFiles);
    r.Number("altF7Viewer", s.altF7Viewer);
    r.Number("screenSaver", s.screenSaver);
    r.Number("saverWindow", s.saverWindow);
    StatusLineFields(r, "statusBarNormal", s.statusBarNormal);
    StatusLineFields(r, "statusBarExit", s.statusBarExit);
    r.Number("screenSaveAtStart", s.screenSaveAtStart);
    r.Text("baseName", s.baseName);
    r.Number("hasAssignmentFiles", s.hasAssignmentFiles);
    r.Number("missingViewerFile", static_cast<int>(s.missingViewerFile));
    r.Number("helpViewerActiveFlag", s.helpViewerActiveFlag);
    r.Number("viewerCursorViaConsole", s.viewerCursorViaConsole);
    r.Number("viewerOwnStatusLine", s.viewerOwnStatusLine);
    r.Number("viewerDefinesWindow", s.viewerDefinesWindow);
    const ui::WindowDef& w = s.viewerWindow;
    // The eight values share one line, in this order: the corners, shadow, frame and the two
    // attributes. On a mismatch, count the position to find the field.
    r.Numbers("viewerWindow", {w.x1, w.y1, w.x2, w.y2, w.shadow, w.frame, w.winAttr, w.textAttr});
    // The two texts alternate in the output: viewerOpenFailText[0], viewerNotFoundText[0],
    // viewerOpenFailText[1] and so on. Two separate loops would give another order than the
    // file's.
    for (std::size_t i = 0; i < 3; ++i) {
        r.Text("viewerOpenFailText[" + std::to_string(i) + "]", s.viewerOpenFailText[i]);
        r.Text("viewerNotFoundText[" + std::to_string(i) + "]", s.viewerNotFoundText[i]);
    }
    r.Text("viewerNoTopicText", s.viewerNoTopicText);
    r.Number("viewerOpenFailPauseMs", s.viewerOpenFailPauseMs);
    r.Number("viewerMessageMs", s.viewerMessageMs);
    r.Text("viewerConsoleFailFormat", s.viewerConsoleFailFormat);
}

TEST(ProgramSettings, EveryFieldOfEveryRecord) {
    // The records are compared as one text, so their order here must be that of the file.
    const std::pair<const char*, const ui::FrameworkSettings*> records[] = {
        {"control::kFrameworkSettings", &control::kFrameworkSettings}, {"zemb::kFrameworkSettings", &zemb::kFrameworkSettings},
        {"kvl::kFrameworkSettings", &kvl::kFrameworkSettings},         {"dorv::kFrameworkSettings", &dorv::kFrameworkSettings},
        {"qem::kFrameworkSettings", &qem::kFrameworkSettings},         {"klint::kFrameworkSettings", &klint::kFrameworkSettings},
        {"tev::kFrameworkSettings", &tev::kFrameworkSettings},         {"yal::kFrameworkSettings", &yal::kFrameworkSettings},
        {"nelb::kFrameworkSettings", &nelb::kFrameworkSettings},       {"firma::kFrameworkSettings", &firma::kFrameworkSettings},
    };
    RecordText r;
    for (const auto& [name, settings] : records) {
        // The name must be set before the fields, because each line takes the record name current
        // when it is written.
        r.Record(name);
        SettingsFields(r, *settings);
    }
    // The file is read as binary, so its lines must end in a bare line feed as the built ones do.
    // If it cannot be read, its text is empty and the comparison fails rather than passing
    // unnoticed.
    EXPECT_EQ(r.Lines(), recordtext::FileText(PC_TEST_DATA_DIR "/settings_records.txt"));
}

}  // namespace
