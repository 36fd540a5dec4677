/*
 * Keeps a copy of what the last picture was drawn from and compares the live adapter state with
 * it, so that a draw can be limited to the cells or pixels that differ. Due makes the comparison
 * without altering anything; Render chooses a full or a partial redraw and then has Capture take
 * the new copy. The partial redraws read the old copy, so Capture must come after them. On a
 * graphics page the redraws themselves keep the copied pixels current.
 */
#include "screen_renderer.h"

#include <algorithm>
#include <cstring>

namespace pc {
namespace {

// A frame without pixels or with an empty side counts as no frame, so the renderer treats the
// display as text and never reads through a null pointer.
const GraphicsFrame* VisibleFrame() {
    const GraphicsFrame* frame = ShownGraphics();
    if (frame == nullptr || frame->pixels == nullptr || frame->width <= 0 || frame->height <= 0)
        return nullptr;
    return frame;
}

}  // namespace

bool ScreenRenderer::Due(bool blinkOn) const {
    if (!valid_) return true;
    const GraphicsFrame* frame = VisibleFrame();
    if ((frame != nullptr) != graphics_) return true;
    if (frame != nullptr) {
        // The sizes come first: memcmp reads as many bytes as the old copy holds, which fits the
        // new frame only when width and height agree.
        return frame->width != width_ || frame->height != height_ || frame->rgb != rgb_ ||
               std::memcmp(frame->pixels, pixels_.data(), pixels_.size()) != 0;
    }
    const CursorState& c = Cursor();
    return std::memcmp(TextMemory(), cells_.data(), cells_.size()) != 0 ||
           std::memcmp(CharGenerator(), glyphs_.data(), glyphs_.size()) != 0 || c.column != cursor_.column ||
           c.row != cursor_.row || c.startLine != cursor_.startLine || c.endLine != cursor_.endLine ||
           CursorShown() != cursorShown_ || TextGlyphHeight() != glyphHeight_ ||
           (blinkMatters_ && blinkOn != blinkShown_);
}

const std::vector<PixelRect>& ScreenRenderer::Render(bool blinkOn) {
    changed_.clear();
    const GraphicsFrame* frame = VisibleFrame();
    // A new palette can recolour any pixel and a new glyph height moves the text rows, so both
    // need the whole picture. Changed glyph shapes alone do not.
    if (!valid_ || (frame != nullptr) != graphics_ ||
        (frame != nullptr ? frame->width != width_ || frame->height != height_ || frame->rgb != rgb_
                          : TextGlyphHeight() != glyphHeight_)) {
        RenderAll(blinkOn);
    } else if (frame != nullptr) {
        RenderGraphicsChanges(*frame);
    } else {
        RenderTextChanges(blinkOn);
    }
    Capture(blinkOn);
    return changed_;
}

ScreenRenderer::ShownCursor ScreenRenderer::CursorNow(bool blinkOn) {
    const CursorState& c = Cursor();
    ShownCursor shown;
    // A cursor that is hidden, in its dark phase or outside the 80x25 cells leaves the default
    // values, so two such cursors compare equal wherever they stand.
    shown.on = blinkOn && CursorShown() && c.column < TEXT_COLUMNS && c.row < TEXT_ROWS;
    if (shown.on) shown = {true, c.row, c.column, c.startLine, c.endLine};
    return shown;
}

void ScreenRenderer::RenderAll(bool blinkOn) {
    RenderDisplay(image_, blinkOn);
    changed_.push_back({0, 0, image_.width, image_.height});
    const GraphicsFrame* frame = VisibleFrame();
    if (frame != nullptr) {
        // Capture does not copy the pixels, so a full redraw has to store them for the next row
        // comparison.
        pixels_.assign(frame->pixels, frame->pixels + static_cast<std::size_t>(frame->width) * frame->height);
    }
}

void ScreenRenderer::RenderTextChanges(bool blinkOn) {
    const uint8_t* mem = TextMemory();
    const uint8_t* gen = CharGenerator();
    const int h = TextGlyphHeight();
    std::array<bool, 256> glyphChanged{};
    if (std::memcmp(gen, glyphs_.data(), glyphs_.size()) != 0) {
        for (int c = 0; c < 256; ++c) {
            // Only the h rows in use count: at height 14, a change in bytes 14 to 31 of a slot
            // marks no cell.
            glyphChanged[c] = std::memcmp(gen + c * GLYPH_SLOT_BYTES, &glyphs_[c * GLYPH_SLOT_BYTES], h) != 0;
        }
    }
    const ShownCursor cursor = CursorNow(blinkOn);
    const bool cursorMoved = !(cursor == shownCursor_);
    const bool blinkTurned = blinkOn != blinkShown_;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        // Each row is drawn as one span from its first to its last dirty cell. Dirty columns 3 and
        // 10 redraw 3 to 10, pixels 24 to 87; last stays -1 when nothing is dirty.
        int first = TEXT_COLUMNS;
        int last = -1;
        for (int col = 0; col < TEXT_COLUMNS; ++col) {
            const int i = (row * TEXT_COLUMNS + col) * 2;
            const uint8_t ch = mem[i];
            const uint8_t attr = mem[i + 1];
            const bool dirty =
                ch != cells_[i] || attr != cells_[i + 1] || glyphChanged[ch] ||
                (blinkTurned && (attr & 0x80) != 0) ||
                (cursorMoved && ((cursor.on && cursor.row == row && cursor.column == col) ||
                                 (shownCursor_.on && shownCursor_.row == row && shownCursor_.column == col)));
            if (dirty) {
                first = std::min(first, col);
                last = col;
            }
        }
        if (last < 0) continue;
        RenderTextCells(image_, row, first, last, blinkOn);
        AddChange(first * 8, last * 8 + 7, row * h, row * h + h - 1);
    }
}

void ScreenRenderer::RenderGraphicsChanges(const GraphicsFrame& frame) {
    const auto width = static_cast<std::size_t>(frame.width);
    for (int y = 0; y < frame.height; ++y) {
        const uint8_t* now = frame.pixels + y * width;
        uint8_t* before = pixels_.data() + y * width;
        // Besides saving work, this skip guarantees a differing pixel, without which the two scans
        // below would run off the row.
        if (std::memcmp(now, before, width) == 0) continue;
        int x0 = 0;
        while (now[x0] == before[x0]) ++x0;
        int x1 = frame.width - 1;
        while (now[x1] == before[x1]) --x1;
        RenderGraphicsPixels(image_, frame, y, x0, x1);
        std::memcpy(before + x0, now + x0, static_cast<std::size_t>(x1 - x0 + 1));
        AddChange(x0, x1, y, y);
    }
}

void ScreenRenderer::AddChange(int x0, int x1, int y0, int y1) {
    if (!changed_.empty()) {
        PixelRect& run = changed_.back();
        // Rows that touch are merged into their bounding box: a run over x 10 to 19 followed by a
        // row over 15 to 30 becomes 10 to 30. The box may therefore include unchanged pixels.
        if (run.y + run.height == y0) {
            const int left = std::min(run.x, x0);
            const int right = std::max(run.x + run.width - 1, x1);
            run.x = left;
            run.width = right - left + 1;
            run.height = y1 - run.y + 1;
            return;
        }
    }
    changed_.push_back({x0, y0, x1 - x0 + 1, y1 - y0 + 1});
}

void ScreenRenderer::Capture(bool blinkOn) {
    valid_ = true;
    blinkShown_ = blinkOn;
    const GraphicsFrame* frame = VisibleFrame();
    graphics_ = frame != nullptr;
    blinkMatters_ = false;
    if (frame != nullptr) {
        width_ = frame->width;
        height_ = frame->height;
        rgb_ = frame->rgb;  // pixels_ follows the frame as the render draws it
        return;
    }
    std::memcpy(cells_.data(), TextMemory(), cells_.size());
    std::memcpy(glyphs_.data(), CharGenerator(), glyphs_.size());
    cursor_ = Cursor();
    cursorShown_ = CursorShown();
    shownCursor_ = CursorNow(blinkOn);
    glyphHeight_ = TextGlyphHeight();
    // Taken from the cursor's shape, not from the blink phase: otherwise a picture drawn in the
    // dark phase would not be due again when the cursor should reappear.
    blinkMatters_ = cursorShown_;
    for (std::size_t i = 1; i < cells_.size() && !blinkMatters_; i += 2)
        blinkMatters_ = (cells_[i] & 0x80) != 0;
}

}  // namespace pc
