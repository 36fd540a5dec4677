// The knowledge test's help-topic keys. The code selects them by these names; the shipped-help test
// checks that each lands on its topic.
#pragma once
#include <array>

namespace control::topic {

constexpr const char* MENU = "demo";
constexpr const char* QUESTION = "2";
constexpr const char* GRADE = "3";
constexpr const char* EXIT = "F10";

// Every key above, for the test against the shipped help file.
constexpr std::array<const char*, 4> ALL = {MENU, QUESTION, GRADE, EXIT};

}  // namespace control::topic
