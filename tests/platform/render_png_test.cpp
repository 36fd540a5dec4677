// Shots as PNG files: indexed where the picture has few colours, every pixel read back as written.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "render.h"

namespace {

// Builds a test picture holding at most the given number of colours, with pixels packed as
// 0xRRGGBB.
pc::Image Pattern(int width, int height, int colors) {
    pc::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        // The row number is added so that rows differ even when the width is a multiple of the
        // colour count. At width 640 with 16 colours, pixel 640 gives (4480 + 1) % 16 = 1, while
        // row 0 starts with 0.
        const auto c = static_cast<uint32_t>((i * 7 + i / width) % colors);
        image.pixels.push_back((c & 0xFF) | 0x5500 | (c >> 8) << 16);  // distinct for distinct c
    }
    return image;
}

// Decodes a file with libpng independently of the writer under test. On failure the image comes
// back without pixels, so the comparison in the caller fails.
pc::Image ReadBack(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    pc::Image image;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return image;
    // Asking for RGB makes libpng expand palette files, so indexed and true-colour files compare
    // alike. It must be set before PNG_IMAGE_SIZE, which computes the buffer size from it.
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) return image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        image.pixels.push_back(static_cast<uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]));
    }
    return image;
}

TEST(WritePng, FewColoursAreIndexedAndEveryPixelReadsBack) {
    struct Case {
        int width;
        int height;
        int colors;
        int colorType;  // of the file's header
        int depth;
    };
    // The cases sit on the limits: up to 16 colours take 4 bits, 17 to 256 take 8, and 257 no
    // longer fit a palette. Two colours still use 4 bits.
    const Case cases[] = {
        {640, 400, 16, PNG_COLOR_TYPE_PALETTE, 4},  // a text screen
        {641, 3, 2, PNG_COLOR_TYPE_PALETTE, 4},     // an odd width: the last pixel alone in its byte
        {1, 1, 1, PNG_COLOR_TYPE_PALETTE, 4},      {320, 200, 17, PNG_COLOR_TYPE_PALETTE, 8},
        {64, 64, 256, PNG_COLOR_TYPE_PALETTE, 8},  {64, 64, 257, PNG_COLOR_TYPE_RGB, 8},
    };
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    const std::string path =
        std::filesystem::temp_directory_path() / ("pcpng-" + std::to_string(::getpid()) + ".png");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                     std::to_string(c.colors));
        const pc::Image image = Pattern(c.width, c.height, c.colors);
        ASSERT_TRUE(pc::WritePng(path, image));
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The header fields have fixed places: 8 signature bytes, 4 of length, 4 of chunk type,
        // then width and height at 4 each put the depth at offset 24.
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(static_cast<int>(bytes[24]), c.depth);      // IHDR bit depth
        EXPECT_EQ(static_cast<int>(bytes[25]), c.colorType);  // IHDR colour type
        const pc::Image back = ReadBack(path);
        EXPECT_EQ(back.width, c.width);
        EXPECT_EQ(back.height, c.height);
        EXPECT_TRUE(back.pixels == image.pixels);
    }
    std::remove(path.c_str());
}

TEST(WritePng, UnwritablePathFails) {
    EXPECT_FALSE(pc::WritePng("/nonexistent-dir/x.png", Pattern(4, 4, 2)));
}

}  // namespace
