#include "art/ArtGenerator.h"

#include <algorithm>
#include <charconv>

#include "art/AvatarPainter.h"
#include "art/CasePainter.h"
#include "art/CollectionPainter.h"
#include "art/CurrencyPainter.h"
#include "art/IconPainter.h"
#include "art/ItemArtPainter.h"
#include "art/MaskPainter.h"
#include "art/PatternPainter.h"
#include "art/RankPainter.h"
#include "art/SkinPainter.h"
#include "platform/core/Log.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using Rarity = mainDBTypes::RarityGradation;

// Icons build on skins and cases on badges; a longer chain can only be a loop in the content.
constexpr int maxDepth = 3;

int Level(std::string_view subject) {
    int level = 1;
    // from_chars leaves level alone when it fails, so empty or non-numeric text gives 1. Text
    // after the digits is ignored: "7x" gives 7.
    std::from_chars(subject.data(), subject.data() + subject.size(), level);
    return level;
}

// A half turn of a picture is its pixels in reverse order.
platform::PixelImage HalfTurned(platform::PixelImage image) {
    const size_t count = image.rgba.size() / 4;
    for (size_t i = 0; i < count / 2; ++i)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(i * 4 + 4),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((count - 1 - i) * 4));
    return image;
}

// Detail follows rarity, so it stands in when an icon's item is unknown.
Rarity RarityFromDetail(int detail) { return static_cast<Rarity>(std::clamp(detail, 0, 5)); }

}  // namespace

std::optional<platform::PixelImage> ArtGenerator::Make(std::string_view spriteName) const {
    std::optional<Canvas> canvas = Paint(spriteName);
    if (!canvas) return std::nullopt;
    const mainDBTypes::ArtDescriptor* descriptor = catalogue.FindArt(spriteName);
    const mainDBTypes::ObjectInfo::Collection* item =
        descriptor && IsSkinStyle(descriptor->style) ? ItemOf(spriteName) : nullptr;
    const bool newLayout = item && item->newUV && item->texture.name == spriteName;
    return newLayout ? HalfTurned(canvas->ToPixels()) : canvas->ToPixels();
}

std::optional<Canvas> ArtGenerator::Paint(std::string_view spriteName) const { return PaintSource(spriteName, 0); }

std::optional<Canvas> ArtGenerator::Paint(std::string_view name, const mainDBTypes::ArtDescriptor& descriptor) const {
    return Paint(name, descriptor, 0);
}

std::optional<Canvas> ArtGenerator::PaintSource(std::string_view name, int depth) const {
    const mainDBTypes::ArtDescriptor* descriptor = catalogue.FindArt(name);
    if (!descriptor) return std::nullopt;
    return Paint(name, *descriptor, depth);
}

std::optional<Canvas> ArtGenerator::Paint(std::string_view name, const mainDBTypes::ArtDescriptor& d, int depth) const {
    if (depth > maxDepth) {
        platform::Log::Warning("Art: '" + std::string(name) + "' is built from itself; drawn without its source");
        return std::nullopt;
    }
    const std::string_view style = d.style;
    if (IsSkinStyle(style)) return PaintSkin(d);
    if (style == "icon") return PaintIcon(name, d, depth);
    if (style == "pattern") return PaintPattern(d);
    if (style == "mask") return PaintPatternMask(ParseEnum<Type>(d.subject).value_or(Type::AKR));
    if (style == "sticker") return PaintSticker(d);
    if (style == "charm") return PaintCharm(d);
    if (style == "case") {
        const Canvas badge = PaintSource(d.source, depth + 1).value_or(Canvas{});
        return PaintCase(ParseEnum<mainDBTypes::CaseType>(d.subject).value_or(mainDBTypes::CaseType::Case), d, badge);
    }
    if (style == "currency") return PaintCurrency(d);
    if (style == "avatar") return PaintAvatar(d);
    if (style == "rank") return PaintRank(Level(d.subject), d);
    if (style == "badge") return PaintBadge(d);
    if (style == "backdrop") return PaintBackdrop(d);
    if (style != "mesh")
        platform::Log::Warning("Art: '" + std::string(name) + "' has an unknown style '" + d.style + "'");
    return std::nullopt;
}

Canvas ArtGenerator::PaintIcon(std::string_view name, const mainDBTypes::ArtDescriptor& d, int depth) const {
    const mainDBTypes::ObjectInfo::Collection* item = ItemOf(name);
    IconRequest request;
    // The descriptor's subject decides first, then the item's type, and AKR when neither is known.
    request.type = ParseEnum<Type>(d.subject).value_or(item ? item->type : Type::AKR);
    request.rarity = item ? item->rarity : RarityFromDetail(d.detail);
    request.rarityColour = Rgba::From(catalogue.RarityColorOf(request.rarity));
    std::optional<Canvas> art = PaintSource(d.source, depth + 1);
    // Without source art a weapon is drawn in a solid finish made from the icon's own descriptor.
    // Stickers and charms have no such finish and go on with no art.
    if (!art && (request.type != Type::Sticker && request.type != Type::Charm)) {
        mainDBTypes::ArtDescriptor plain = d;
        plain.style = "solid";
        art = PaintSkin(plain);
    }
    // The request holds only the address, so art must stay alive until PaintItemIcon returns.
    request.art = art ? &*art : nullptr;
    std::optional<Canvas> overlay, mask;
    if (item && item->pattern.IsSet()) overlay = PaintSource(item->pattern.name, depth + 1);
    if (overlay) {
        mask = PaintPatternMask(request.type);
        request.pattern.emplace(PatternLayer{*overlay, *mask});
    }
    return PaintItemIcon(request);
}

const mainDBTypes::ObjectInfo::Collection* ArtGenerator::ItemOf(std::string_view spriteName) const {
    // emplace keeps the first entry for a name, so a pattern shared by several items leads to the
    // first of them in catalogue order. The stored pointers point into the catalogue, whose
    // collections must not be moved or resized once the index exists.
    std::call_once(indexed, [&] {
        for (const mainDBTypes::ObjectInfo& collection : catalogue.mainDB_)
            for (const mainDBTypes::ObjectInfo::Collection& item : collection.collection)
                for (const platform::Sprite* sprite : {&item.icon, &item.texture, &item.pattern})
                    if (sprite->IsSet()) items.emplace(sprite->name, &item);
    });
    const auto found = items.find(std::string(spriteName));
    return found == items.end() ? nullptr : found->second;
}

}  // namespace art
