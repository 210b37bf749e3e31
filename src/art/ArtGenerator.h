#pragma once
// Makes the picture of any sprite the catalogue describes, from its descriptor (looked up by name),
// so every picture is a pure function of the catalogue. Icons and skins find their item through an
// index built on the first of them asked for; nothing is made or indexed before that.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "art/Canvas.h"
#include "catalogue/CatalogueData.h"
#include "platform/image/PixelImage.h"

namespace art {

class ArtGenerator {
public:
    // Keeps a reference: the catalogue must outlive the generator.
    explicit ArtGenerator(const CatalogueData& catalogue) : catalogue(catalogue) {}

    // The published picture: nullopt for a name without a descriptor, or one that describes no
    // picture (a mesh). The skin of an item on the newer model is turned a half turn, the way that
    // model's texture layout reads it; Paint always gives the upright picture icons are built from.
    std::optional<platform::PixelImage> Make(std::string_view spriteName) const;
    std::optional<Canvas> Paint(std::string_view spriteName) const;
    // The picture of a descriptor; `name` is the sprite it belongs to (icons use it to find their item).
    std::optional<Canvas> Paint(std::string_view name, const mainDBTypes::ArtDescriptor& descriptor) const;

    // The item whose icon, texture or pattern is this sprite; nullptr when none.
    const mainDBTypes::ObjectInfo::Collection* ItemOf(std::string_view spriteName) const;

private:
    std::optional<Canvas> Paint(std::string_view name, const mainDBTypes::ArtDescriptor& descriptor, int depth) const;
    std::optional<Canvas> PaintSource(std::string_view name, int depth) const;
    Canvas PaintIcon(std::string_view name, const mainDBTypes::ArtDescriptor& descriptor, int depth) const;

    const CatalogueData& catalogue;
    // Built the first time it is needed, once even when two threads paint at the same moment.
    mutable std::unordered_map<std::string, const mainDBTypes::ObjectInfo::Collection*> items;
    mutable std::once_flag indexed;
};

}  // namespace art
