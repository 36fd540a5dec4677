// The enterprise game's graphs and information screens in process (pctest::ZembTest), graphics as
// the start-up sets them and a small history filled by hand.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard.h"
#include "text_adapter.h"
#include "zemb/game.h"
#include "zemb_test.h"

namespace graphtest {

class GraphTest : public pctest::ZembTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Graphics of another adapter, as the start-up finds it.
    void StartGraphics(pc::AdapterKind kind);
};

pctest::ScriptItem K(uint16_t word);
using pctest::Repeat;

using pctest::AttrNow;
using pctest::RowNow;
using pctest::RowOf;
// The colour index of a pixel of the active graphics page.
int Pixel(int x, int y);
// Compares what the display shows with a PNG kept beside the tests (PC_UPDATE_EXPECTED=1 writes it).
void ExpectShownAs(const std::string& name);

// Block 1 of three turns in history slots 1 to 3 (the opening state in slot 0).
void FillThreeTurnBlock(zemb::Session& session);

}  // namespace graphtest
