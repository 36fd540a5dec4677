/*
 * Runs the pie diagram's key: the chooser's key line, then the choice of series, and a drawing
 * only if the chooser returns 0.
 */
#include "nelb/history_keys.h"

#include "chart.h"
#include "graph_picture.h"
#include "nelb/key_lines.h"
#include "nelb/pie_chart.h"

namespace nelb {

void HistoryPieKey(Session& s) {
    KeyLegendShow(KeyLine::PieChooser);
    if (PieChooseSeries(s, CAPTION_X, CAPTION_Y) != 0) return;
    tools::chartRight = shell::GRAPH_RIGHT;
    PieDrawTurn(s);
}

}  // namespace nelb
