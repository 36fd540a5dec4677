// F4: the history table of the block in play, six turns a page, with the block chooser, the line
// graphs and the pie diagram.
#include "keys.h"
#include "nelb/history_captions.h"
#include "nelb/history_graphs.h"
#include "nelb/history_keys.h"
#include "nelb/key_lines.h"
#include "nelb/profile.h"
#include "nelb/screens.h"
#include "nelb/topics.h"
#include "nelb/windows.h"
#include "turn_paged_table.h"

namespace nelb {
namespace {

// Filled once by a lambda called on the spot, because the table is const and is set field by
// field; fields not named here keep their defaults.
const shell::TurnPagedTable HISTORY_TABLE = [] {
    shell::TurnPagedTable t;
    t.window = WIN_HISTORY;
    t.blockNumber = {61, 0};
    t.attr = 0x1E;
    t.blockNumberAttr = 0x1F;
    t.heading = {12, 0};
    t.headingText = " партии  NN:   ";
    t.captions = {1, 1};
    t.numberCol = 26;
    t.clearCol = 29;
    // Rows 0 to 22 take in the heading's row and the 22 caption rows that start at row 1.
    t.clearFirstRow = 0;
    t.clearLastRow = 22;
    t.topic = topic::HISTORY_TABLE;
    t.keyLine = KeyLineContext(KeyLine::HistoryTable);
    t.chooserKeyLine = KeyLineContext(KeyLine::BlockChooser);
    t.chooser = &kBlockChooser;
    t.leaveBackground = 7;
    t.leaveText = 0;
    t.tooFewWindow = WIN_GRAPH_NOTICE;
    // The same cell that the pie chooser gets, so the pickers and the pie chooser work over the
    // same captions on screen.
    t.pickPlace = {CAPTION_X, CAPTION_Y};
    // Only the keys that pick indicators and draw a graph stand here; F8 has its own chooser and
    // goes through otherKey. A key added here also needs its branch in drawGraph below.
    t.graphs = {
        {{.key = ui::KEY_F6, .keyLine = KeyLineContext(KeyLine::IndicatorPicker), .picker = &kPicker},
         {.key = ui::KEY_F7, .keyLine = KeyLineContext(KeyLine::IndicatorPicker), .picker = &kBlockPicker}}};
    return t;
}();

}  // namespace

// Shows the table and serves its keys through two callbacks. Both hold the session by reference,
// so it must outlive the call.
void HistoryShowTable(Session& s) {
    // The chart is bound before its address goes to the table.
    HistoryBindChart(s);
    // chosenBlock is the same variable that the chart has as its block number, so a block chosen
    // in the table is also the one the graphs draw.
    shell::TurnPagedTableShow(HISTORY_TABLE, {.chart = &s.chart,
                                              .captions = SHOWN_CAPTIONS,
                                              .currentBlock = s.history.blockCount,
                                              .chosenBlock = &s.shownBlock,
                                              .drawGraph =
                                                  [&s](int16_t key) {
                                                      // F6 and F7 are the only graph keys in
                                                      // HISTORY_TABLE, so the else branch stands for F7.
                                                      if (key == ui::KEY_F6) {
                                                          HistoryDrawDynamics(s);
                                                      } else {
                                                          HistoryDrawBlockGraph(s);
                                                      }
                                                  },
                                              .otherKey =
                                                  [&s](int16_t key) {
                                                      if (key != ui::KEY_F8) return;
                                                      HistoryPieKey(s);
                                                      // Done even when the pie chooser was left without a
                                                      // drawing, since HistoryPieKey does not report which
                                                      // way it ended.
                                                      shell::TurnPagedTableShowCaptions(HISTORY_TABLE,
                                                                                        SHOWN_CAPTIONS);
                                                  }});
}

}  // namespace nelb
