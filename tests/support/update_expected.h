// PC_UPDATE_EXPECTED=1: the tests that compare with expected files kept in the tree write them anew.
#pragma once
#include <cstdlib>
#include <string_view>

namespace pctest {

inline bool UpdateExpected() {
    const char* value = std::getenv("PC_UPDATE_EXPECTED");
    return value != nullptr && std::string_view(value) == "1";
}

}  // namespace pctest
