// The text screen as the tests read it: the visible cells of the text adapter (in process), and
// the lines of a dump (UTF-8, one character a cell).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pctest {

// 25 rows of 80 cells, each its character (code page 866) and its attribute.
using Screen = std::vector<uint8_t>;

Screen ScreenNow();
// Characters of row y from column x, n cells, cut at the row's end.
std::string RowOf(const Screen& screen, int y, int x = 0, int n = 80);
std::string RowNow(int y, int x = 0, int n = 80);
uint8_t AttrOf(const Screen& screen, int x, int y);
uint8_t AttrNow(int x, int y);

// Cells x .. x + n - 1 of a dumped line.
std::string Cells(const std::string& line, std::size_t x, std::size_t n);
// How often what stands in text.
int Count(const std::string& text, const std::string& what);

// Blanks cut at the end; at both ends.
std::string TrimEnd(std::string s);
std::string Trim(std::string s);

}  // namespace pctest
