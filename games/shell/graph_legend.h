// The legends of the history line graphs: per series that holds a value a sample line, its caption
// and its minimum and maximum; the title with the shown block's number; the way out.
#pragma once
#include <cstdint>

#include "graph_picture.h"

namespace shell {

// The one-window graph's legend; its way out is the note "( Для выхода нажмите любую клавишу )".
struct GraphLegendStyle {
    int16_t sampleX1 = 500, sampleX2 = 550;
    int16_t sampleAltDy = 5;  // the sample line this much lower a row on the alternate display
    int16_t captionX = 460;
    int16_t labelX = 500;  // "min=", "max="
    int16_t valueX = 540;
    const char* valueFormat = "%.2f";
    int16_t noteX = 100, noteAltDx = 0;   // the note at noteX + noteAltDx x alt,
    int16_t noteDy = 15, noteAltDy = 40;  // maxY - noteDy - noteAltDy x alt
    int noteColor = 5;
    int noteAltColor = -1;   // on the alternate display (-1: noteColor)
    int16_t titleX = 100;    // "Динамика деловой игры"
    bool titleBlock = true;  // followed by " -  блок N:" and the shown block's number
};
void GraphDrawLegend(const GraphPicture& picture, const GraphLook& look, const GraphLegendStyle& style);

// The legend with whole-number minimum and maximum of the graphs that lead to the chart's views;
// its way out are the key caps of the arrows ("- вид графика") and of ESC ("- возврат").
struct GraphLegendIntStyle {
    int16_t sampleAltDy = 5;
    const char* valueFormat = "%.0f";
};
void GraphDrawLegendInt(const GraphPicture& picture, const GraphLook& look, const GraphLegendIntStyle& style);

}  // namespace shell
