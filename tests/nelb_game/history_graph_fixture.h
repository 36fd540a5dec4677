// A small history of three blocks worked out by hand, with graphics found as the start-up finds
// them and the text screen back, for the graphs and the pie diagram.
//
// Block table {-1, 0, 3, 8, 0}: block 1 in columns 1 to 3; block 2's starting column 4, its turns
// in 5 to 8; block 3 in play with 2 turns in columns 10 and 11 (its entry T[4] not yet written).
// Block 2:
//   row 1 (offer):               100, 200, 150, 120
//   row 2 (price):               all 0
//   row 6 (profit):              -50,   0,  50,   0
//   row 9 (type-1 price):          2,  -1,   3,   4   the firm out in the second turn
//   row 11 (type-3 price):       all -1             out all the block
#pragma once
#include <vector>

#include "game_fixture.h"
#include "graph_pixels.h"
#include "text_adapter.h"

namespace nelbtest {

using pctest::AnyOf;
using pctest::Pixel;

class HistoryGraphs : public GameTest {
protected:
    void SetUp() override;
    // Graphics of the adapter as the start-up finds them, then the text screen.
    void Graphics(pc::AdapterKind kind);
    void Pick(const std::vector<int16_t>& rows);
    void Set(int row, int firstColumn, const std::vector<float>& values);
};

}  // namespace nelbtest
