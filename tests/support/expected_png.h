// Compares what the display shows with an expected PNG kept beside the tests.
#pragma once
#include <string>

#include "render.h"

namespace pctest {

bool ReadPng(const std::string& path, pc::Image& image);
// The shown screen must equal the PNG at path pixel for pixel; PC_UPDATE_EXPECTED=1 writes it instead.
void ExpectShownAs(const std::string& path);

}  // namespace pctest
