// The window's picture of the display, kept from draw to draw: a render draws again only the text cells
// whose character, attribute, glyph or blink phase changed and those the cursor left or entered (on a
// graphics page, the changed pixels of each row), and tells which parts of the picture changed.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "render.h"
#include "text_adapter.h"

namespace pc {

class ScreenRenderer {
public:
    // Whether a render now would change the picture: the display or, where it matters, the blink phase.
    bool Due(bool blinkOn) const;
    // Brings the picture up to date; the parts that changed, in picture pixels: all of it after a change
    // of mode or size.
    const std::vector<PixelRect>& Render(bool blinkOn);
    const Image& Picture() const { return image_; }
    // The picture depends on the blink phase: a cursor or a blinking cell is shown.
    bool BlinkMatters() const { return valid_ && blinkMatters_; }
    // The next render draws everything.
    void Invalidate() { valid_ = false; }

private:
    struct ShownCursor {
        bool on = false;
        int row = 0;
        int column = 0;
        uint8_t startLine = 0;
        uint8_t endLine = 0;
        bool operator==(const ShownCursor&) const = default;
    };
    static ShownCursor CursorNow(bool blinkOn);
    void RenderAll(bool blinkOn);
    void RenderTextChanges(bool blinkOn);
    void RenderGraphicsChanges(const GraphicsFrame& frame);
    void Capture(bool blinkOn);
    // Adds the changed pixels x0..x1 of rows y0..y1 to the run of rows just above them, or starts a new run.
    void AddChange(int x0, int x1, int y0, int y1);

    Image image_;
    std::vector<PixelRect> changed_;
    bool valid_ = false;
    bool graphics_ = false;
    bool blinkMatters_ = false;
    bool blinkShown_ = true;
    // what the picture shows, as of the last render
    std::array<uint8_t, TEXT_VISIBLE_BYTES> cells_{};
    std::array<uint8_t, 256 * GLYPH_SLOT_BYTES> glyphs_{};
    CursorState cursor_;
    bool cursorShown_ = false;
    ShownCursor shownCursor_;
    int glyphHeight_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::array<uint32_t, 16> rgb_{};
    std::vector<uint8_t> pixels_;
};

}  // namespace pc
