#include "art/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "art/StrokeFont.h"

namespace art {

namespace {

constexpr int gap = 8;
constexpr int captionHeight = 16;
constexpr int titleHeight = 40;

void Write(Canvas& canvas, std::string_view text, float x, float y, float height, const Rgba& colour) {
    Mask mask(canvas.Width(), canvas.Height());
    // Strokes are a seventh of the text height but at least 1.2 pixels, a floor that takes over
    // below height 8.4.
    mask.Fill(TextOutline(text, x, y, height, std::max(1.2f, height / 7)));
    canvas.Fill(mask, colour);
}

}  // namespace

// The minimum of 8 keeps the scale and the grid sums away from zero or negative sizes.
ContactSheet::ContactSheet(std::string title, int cellWidth, int cellHeight)
    : title(std::move(title)), cellWidth(std::max(8, cellWidth)), cellHeight(std::max(8, cellHeight)) {}

void ContactSheet::Add(const Canvas& picture, std::string_view caption) {
    if (picture.Width() == 0 || picture.Height() == 0) return;
    const float scale =
        std::min(static_cast<float>(cellWidth) / picture.Width(), static_cast<float>(cellHeight) / picture.Height());
    Canvas cell(cellWidth, cellHeight);
    const float x = (cellWidth - picture.Width() * scale) / 2, y = (cellHeight - picture.Height() * scale) / 2;
    cell.Draw(picture, Affine::Scale(scale, scale).Then(Affine::Translate(x, y)));
    cells.push_back({cell.ToPixels(), std::string(caption.substr(0, 24))});
}

platform::PixelImage ContactSheet::Render() const {
    if (cells.empty()) return {};
    const bool captions = std::any_of(cells.begin(), cells.end(), [](const Cell& c) { return !c.caption.empty(); });
    const int slotW = cellWidth + gap, slotH = cellHeight + gap + (captions ? captionHeight : 0);
    const int count = static_cast<int>(cells.size());
    const int columns =
        std::clamp(static_cast<int>(std::ceil(std::sqrt(count * static_cast<float>(slotH) / slotW))), 1, count);
    const int rows = (count + columns - 1) / columns;
    Canvas sheet(columns * slotW + gap, rows * slotH + gap + titleHeight);
    sheet.FillAll(Rgba::Hex(0x1b1d22));
    Write(sheet, title, gap * 2.0f, 12, 18, Rgba::Hex(0xe8e8e8));
    for (int i = 0; i < count; ++i) {
        const int x = gap + (i % columns) * slotW, y = titleHeight + gap + (i / columns) * slotH;
        Mask card(sheet.Width(), sheet.Height());
        card.Fill(RoundBox(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + cellWidth),
                           static_cast<float>(y + cellHeight), 6));
        sheet.Fill(card, Rgba::Hex(0x2b2f36));
        sheet.Draw(Canvas::FromPixels(cells[i].picture),
                   Affine::Translate(static_cast<float>(x), static_cast<float>(y)));
        if (!cells[i].caption.empty())
            Write(sheet, cells[i].caption, static_cast<float>(x + 2), static_cast<float>(y + cellHeight + 4), 9,
                  Rgba::Hex(0xb8bcc4));
    }
    return sheet.ToPixels();
}

}  // namespace art
