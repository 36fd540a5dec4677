/*
 * Renders the current display and compares it with a PNG read into the same form, one 0xRRGGBB
 * value per pixel. In update mode the rendered picture is written to the path instead, and the
 * test is marked skipped rather than passed.
 */
#include "expected_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "update_expected.h"

namespace pctest {

bool ReadPng(const std::string& path, pc::Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return false;
    // Makes libpng convert any stored format to three bytes per pixel, which the 3 * i indexing
    // below relies on.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) return false;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
    }
    return true;
}

void ExpectShownAs(const std::string& path) {
    pc::Image shown;
    pc::RenderDisplay(shown, true);
    if (UpdateExpected()) {
        ASSERT_TRUE(pc::WritePng(path, shown));
        // The skip, like a failed ASSERT, returns from this function only; a caller's loop goes on
        // to its next picture.
        GTEST_SKIP() << "wrote " << path;
    }
    pc::Image expected;
    ASSERT_TRUE(ReadPng(path, expected)) << path;
    // Sizes must match first, because one index computed from the shown width reads both pixel
    // arrays.
    ASSERT_EQ(expected.width, shown.width);
    ASSERT_EQ(expected.height, shown.height);
    int differing = 0;
    int firstX = -1;
    int firstY = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(shown.width) + static_cast<size_t>(x);
            if (shown.pixels[i] == expected.pixels[i]) continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    EXPECT_EQ(differing, 0) << path << ": first difference at " << firstX << "," << firstY;
}

}  // namespace pctest
