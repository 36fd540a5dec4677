// The text screen as the tests read it in process: the visible cells of the text adapter. A dump's
// lines are read with DumpCells (run_program.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pctest {

// 25 rows of 80 cells, each its character (code page 866) and its attribute: 160 bytes a row.
using TextScreen = std::vector<uint8_t>;

TextScreen TextScreenNow();
// Every cell a different character and attribute, so that a misplaced restore shows.
void FillPattern();
// Characters of row y from column x, n cells, running on into the next rows up to the screen's end;
// one cell's attribute.
std::string RowOf(const TextScreen& screen, int y, int x = 0, int n = 80);
std::string RowNow(int y, int x = 0, int n = 80);
uint8_t AttrOf(const TextScreen& screen, int x, int y);
uint8_t AttrNow(int x, int y);

// How often what stands in text.
int Count(const std::string& text, const std::string& what);

// Blanks cut at the end; at both ends.
std::string TrimEnd(std::string s);
std::string Trim(std::string s);

// The whole numbers standing in text, left to right; first to last.
std::vector<int> WholeNumbersIn(const std::string& text);
std::vector<int> IntRange(int first, int last);

}  // namespace pctest
