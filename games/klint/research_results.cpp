// Window 3 of the research mode: the turn's results under their heading, then the segmentation of
// demand or the refusal to make one.
#include <array>
#include <cstdio>

#include "conio.h"
#include "klint/screens.h"
#include "klint/windows.h"
#include "window.h"
#include "window_text.h"

namespace klint {
namespace {

constexpr uint8_t HEADING_ATTR = 0x5E;  // colour 6 on 5, high intensity
constexpr uint8_t REFUSAL_ATTR = 0x5F;  // colour 7 on 5, high intensity
// The heading takes rows 0 to 2 and row 3 stays blank.
constexpr int16_t TURN_ROW = 4;

constexpr std::array<const char*, 3> RESULT_HEADING = {
    "         затраты     затраты      число     прогноз    прогноз",
    " цена      на          на         зака-                       ",
    "         маркет.     технол.      зов       продаж     прибыли",
};

// By parameter: the heading and the three rows' formats.
struct SegmentLayout {
    const char* heading;
    std::array<const char*, 3> rows;
};
// Indexed by parameter - 1, so the order must stay price, marketing, technology. Each row format
// takes exactly one double.
constexpr std::array<SegmentLayout, 3> SEGMENT_LAYOUTS = {{
    {"      цена       прогноз числа заказов",
     {"  низкая  :        %7.1f", "  средняя :        %7.1f", "  высокая :        %7.1f"}},
    {" затраты на маркет.  прогноз числа заказов",
     {" низкие             :      %7.1f", " средние            :      %7.1f",
      " высокие            :      %7.1f"}},
    {" затраты на технол.     прогноз числа заказов",
     {" низкие                 :         %7.1f\n", " средние                :         %7.1f\n",
      " высокие                :         %7.1f\n"}},
}};

}  // namespace

// Runs once, after the first turn: later turns call ResearchShowTurnRow alone and rely on the
// window being open with its heading in place. LeaveResearch closes the window.
void ResearchShowFirstResults(const Session& s) {
    ui::WinOpenExploding(WIN_RESEARCH_RESULT);
    ui::WinClear(WIN_RESEARCH_RESULT);
    for (std::size_t row = 0; row < RESULT_HEADING.size(); ++row) {
        ui::WinPutsAttrAt(WIN_RESEARCH_RESULT, 0, static_cast<int>(row), RESULT_HEADING[row], HEADING_ATTR);
    }
    ResearchShowTurnRow(s);
}

void ResearchShowTurnRow(const Session& s) {
    const ResearchRun& run = s.model.research;
    // Turn inputs are indexed from 0 while k counts the turns played, so after the first turn k is
    // 1 and index 0 is read.
    const ResearchInputs in = ResearchTurnInputs(run, run.k - 1);
    char text[128];
    // A price of 0 shows a dash instead of the sales forecast. The dash with its padding takes 11
    // columns and the profit 13, against 12 and 12 in the other format, so the profit ends in the
    // same column either way.
    if (in.price == 0) {
        std::snprintf(text, sizeof text, "%5.1f%9.1f%13.1f%10d          -%13.1f",
                      static_cast<double>(in.price), static_cast<double>(in.marketing),
                      static_cast<double>(in.technology), static_cast<int>(run.orders),
                      static_cast<double>(run.profit));
    } else {
        std::snprintf(text, sizeof text, "%5.1f%9.1f%13.1f%10d%12.0f%12.1f ", static_cast<double>(in.price),
                      static_cast<double>(in.marketing), static_cast<double>(in.technology),
                      static_cast<int>(run.orders), static_cast<double>(run.sales),
                      static_cast<double>(run.profit));
    }
    // Each turn overwrites the same row. The cursor is placed first because the clearing starts
    // from it, and the clearing removes what a longer earlier row would leave behind the new text.
    ui::WinGotoXY(WIN_RESEARCH_RESULT, 0, TURN_ROW);
    ui::WinClearEol(WIN_RESEARCH_RESULT);
    ui::WinPuts(WIN_RESEARCH_RESULT, text);
}

// Takes over the whole result window: the turn heading and row are cleared, and either the refusal
// or the three segment values are drawn in their place.
void ResearchShowSegmentation(const Session& s, const Segmentation& segmentation) {
    ui::WinClear(WIN_RESEARCH_RESULT);
    // The values are read only when the segmentation was computed; for any other outcome the two
    // refusal lines are the whole display.
    if (segmentation.outcome != SegmentationOutcome::computed) {
        ui::WinPutsAttrAt(WIN_RESEARCH_RESULT, 15, 2, SEGMENTATION_MSG_REFUSED_1, REFUSAL_ATTR);
        ui::WinPutsAttrAt(WIN_RESEARCH_RESULT, 15, 3, SEGMENTATION_MSG_REFUSED_2, REFUSAL_ATTR);
        return;
    }
    const int parameter = s.model.research.parameter;
    // A parameter outside the known range falls back to the first layout, which keeps the index
    // inside the table.
    const SegmentLayout& layout = SEGMENT_LAYOUTS[static_cast<std::size_t>(
        parameter >= RESEARCH_PRICE && parameter <= RESEARCH_TECHNOLOGY ? parameter - 1 : 0)];
    ui::WinPutsAttrAt(WIN_RESEARCH_RESULT, 10, 0, layout.heading, HEADING_ATTR);
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        // The three values go to rows 2, 3 and 4, leaving row 1 blank under the heading.
        ui::WinPrintAt(WIN_RESEARCH_RESULT, 8, 2 + static_cast<int>(i), layout.rows[i],
                       static_cast<double>(segmentation.values[i]));
    }
    // Parks the text cursor in the last cell of the 80 by 25 screen, away from the figures.
    pc::gotoxy(80, 25);
}

}  // namespace klint
