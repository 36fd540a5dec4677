// The enterprise game's graphs and information screens in process: the framework, windows and
// menus of the game, graphics as the start-up sets them, a small history filled by hand and a
// keyboard script that keeps the screen at every delay.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard.h"
#include "scripted_frontend.h"
#include "text_adapter.h"
#include "zemb/game.h"

namespace graphtest {

class SnapFrontEnd : public pctest::ScriptedFrontEnd {
public:
    void Delay(uint32_t milliseconds) override;
    std::vector<std::vector<uint8_t>> delayScreens;  // the text screen at every delay
};

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    SnapFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // Graphics of another adapter, as the start-up finds it.
    void StartGraphics(pc::AdapterKind kind);

    zemb::Session session;
    SnapFrontEnd* frontEnd = nullptr;
};

pctest::ScriptItem K(uint16_t word);
std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times);

// Characters of a screen row (866 bytes), n cells from column x: now, or of a kept screen.
std::string RowNow(int y, int x = 0, int n = 80);
std::string RowOf(const std::vector<uint8_t>& screen, int y, int x = 0, int n = 80);
uint8_t AttrNow(int x, int y);
// The colour index of a pixel of the active graphics page.
int Pixel(int x, int y);
// Compares what the display shows with a PNG kept beside the tests (PC_UPDATE_EXPECTED=1 writes it).
void ExpectShownAs(const std::string& name);

// Block 1 of three turns in history slots 1 to 3 (the opening state in slot 0).
void FillThreeTurnBlock(zemb::Session& session);

}  // namespace graphtest
