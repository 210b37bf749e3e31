#pragma once
// Helpers the art tests share: a pixel hash, a descriptor maker and the real catalogue, loaded once.
#include <cstdint>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/CatalogueLoader.h"

namespace arttest {

inline uint64_t HashPixels(const platform::PixelImage& image) {
    uint64_t h =
        1469598103934665603ull ^ static_cast<uint64_t>(image.width) << 32 ^ static_cast<uint64_t>(image.height);
    for (uint8_t byte : image.rgba) h = (h ^ byte) * 1099511628211ull;
    return h;
}

inline uint64_t HashCanvas(const art::Canvas& canvas) { return HashPixels(canvas.ToPixels()); }

inline mainDBTypes::ArtDescriptor Describe(std::string style, std::string subject, uint32_t seed = 7, int detail = 2,
                                           std::string finish = "matte") {
    mainDBTypes::ArtDescriptor d;
    d.style = std::move(style);
    d.subject = std::move(subject);
    d.seed = seed;
    d.detail = detail;
    d.finish = std::move(finish);
    d.palette = {*platform::Color::FromHex("#6b8f4e"), *platform::Color::FromHex("#d9c27a"),
                 *platform::Color::FromHex("#3e2f1c"), *platform::Color::FromHex("#a65d3f"),
                 *platform::Color::FromHex("#f2ead0")};
    return d;
}

inline const CatalogueData& RealCatalogue() {
    // Loaded on the first call and then shared by later callers, which is why it is handed out as
    // const.
    static const CatalogueData catalogue = [] {
        CatalogueData data;
        std::vector<std::string> errors;
        CatalogueLoader::LoadFile(BRASKLIN_CONTENT_DIR "/catalogue.json", data, errors);
        return data;
    }();
    return catalogue;
}

// Mean absolute difference between neighbouring pixels: how busy a picture is.
inline float Busyness(const art::Canvas& canvas) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 1; x < canvas.Width(); ++x) {
            const art::Rgba a = canvas.At(x - 1, y), b = canvas.At(x, y);
            // The three channel differences are summed, so a row alternating black and white
            // scores 3, not 1.
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            ++count;
        }
    // A canvas one pixel wide has no horizontal pairs and scores 0.
    return count ? static_cast<float>(sum / count) : 0.0f;
}

}  // namespace arttest
