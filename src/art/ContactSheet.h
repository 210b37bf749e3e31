#pragma once
// A review sheet: many pictures shrunk into a grid of cells on a dark card, each with an optional
// caption, under a title, so a reviewer sees a whole kind of art at once.
#include <string>
#include <string_view>
#include <vector>

#include "art/Canvas.h"
#include "platform/image/PixelImage.h"

namespace art {

class ContactSheet {
public:
    ContactSheet(std::string title, int cellWidth, int cellHeight);

    void Add(const Canvas& picture, std::string_view caption = {});
    size_t Count() const { return cells.size(); }
    const std::string& Title() const { return title; }
    // Laid out about as wide as tall; an empty sheet renders as an invalid image.
    platform::PixelImage Render() const;

private:
    struct Cell {
        platform::PixelImage picture;
        std::string caption;
    };

    std::string title;
    int cellWidth;
    int cellHeight;
    std::vector<Cell> cells;
};

}  // namespace art
