#include "art/ArtExport.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "art/ArtGenerator.h"
#include "art/ContactSheet.h"
#include "art/MaskPainter.h"
#include "art/ModelPreview.h"
#include "art/ShapeRaster.h"
#include "art/SkinStyle.h"
#include "art/WeaponShape.h"
#include "platform/image/PngWriter.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;

// Makes one file or folder name from catalogue text: "a:b" becomes "a_b". An empty part would
// vanish from the path, and "." or ".." would mean a folder instead of naming a file, so these get
// an underscore in front.
std::string SafePart(std::string_view part) {
    std::string out;
    for (char c : part) {
        // isalnum is undefined for negative values, which a plain char may have outside ASCII.
        const unsigned char u = static_cast<unsigned char>(c);
        out += (std::isalnum(u) || c == ' ' || c == '-' || c == '_' || c == '.') ? c : '_';
    }
    if (out.empty() || out == "." || out == "..") out = "_" + out;
    return out;
}

// The sheet a sprite is shown on, by what its descriptor draws.
std::string SheetOf(const ArtGenerator& generator, std::string_view name, const mainDBTypes::ArtDescriptor& d) {
    if (d.style == "icon") {
        const auto* item = generator.ItemOf(name);
        return "icons " + std::string(item ? EnumName(item->collection) : "other");
    }
    if (IsSkinStyle(d.style)) return "skins";
    if (d.style == "pattern") return "patterns";
    if (d.style == "sticker" || d.style == "charm") return "sticker and charm art";
    if (d.style == "rank") return "titles";
    if (d.style == "currency") return "currency";
    if (d.style == "badge" || d.style == "backdrop" || d.style == "case" || d.style == "avatar" || d.style == "mask")
        return d.style + "s";
    return "other";
}

std::string Caption(const mainDBTypes::ArtDescriptor& d) {
    if (d.style == "mask" || d.style == "rank" || d.style == "avatar" || d.style == "case" || d.style == "badge")
        return d.subject;
    return {};
}

// A type's outline with each region in its own colour, as the silhouette sheet shows them.
Canvas PaintSilhouette(Type type, int size) {
    static const Rgba regionColours[RegionCount] = {Rgba::Hex(0x8fa3b8), Rgba::Hex(0x7d9bb0), Rgba::Hex(0xb08b5a),
                                                    Rgba::Hex(0x5b6068), Rgba::Hex(0x93a86c), Rgba::Hex(0x6e5a48),
                                                    Rgba::Hex(0xa0735a), Rgba::Hex(0x4e7fa8), Rgba::Hex(0xd9dee4),
                                                    Rgba::Hex(0xd8b04a), Rgba::Hex(0x8a6a8f), Rgba::Hex(0x2f3237)};
    const WeaponShape& shape = ShapeOf(type);
    const Affine fit = FitShape(shape, size, size, size * 0.06f);
    Canvas canvas(size, size);
    canvas.Fill(SilhouetteMask(shape, fit, size, size).Grown(1.5f), Rgba::Hex(0x0c0d10));
    for (const ShapePart& part : shape.parts)
        canvas.Fill(PartMask(part, fit, size, size), regionColours[static_cast<int>(part.region)]);
    return canvas;
}

// The first skin the catalogue gives a type, so its model is seen wearing one; empty when none.
Canvas FirstSkinOf(const ArtGenerator& generator, const CatalogueData& catalogue, Type type) {
    for (const auto& collection : catalogue.mainDB_)
        for (const auto& item : collection.collection) {
            if (item.type != type) continue;
            const mainDBTypes::ArtDescriptor* descriptor = catalogue.FindArt(item.texture.name);
            if (!descriptor) continue;
            if (std::optional<Canvas> skin = generator.Paint(item.texture.name, *descriptor)) return std::move(*skin);
        }
    return {};
}

// The angles every type's 3D model is shown from: three-quarters from above as the overview first
// shows it, straight from the side as its icon, and from behind and below.
struct ModelAngle {
    const char* sheet;
    float yaw, pitch;
};
constexpr ModelAngle modelAngles[] = {{"models", -35, 16}, {"models side", 0, 0}, {"models behind", 150, -14}};

// Sheets are filled as pictures are made, so only their shrunken cells stay in memory.
// A kind with many pictures goes on numbered pages, each small enough to look at whole.
class Sheets {
public:
    ContactSheet& For(const std::string& kind, int width = 128, int height = 128) {
        int& page = pages[kind];
        auto found = sheets.find(Title(kind, page));
        if (found != sheets.end() && found->second.Count() >= pageSize) found = sheets.find(Title(kind, ++page));
        if (found == sheets.end())
            found = sheets.emplace(Title(kind, page), ContactSheet(Title(kind, page), width, height)).first;
        return found->second;
    }
    int WriteAll(const std::filesystem::path& dir, std::ostream& log) const {
        int failures = 0;
        for (const auto& [title, sheet] : sheets) {
            const std::string error = platform::PngWriter::Write(dir / (SafePart(title) + ".png"), sheet.Render());
            if (!error.empty()) {
                log << "art: " << error << '\n';
                ++failures;
            }
        }
        return failures;
    }
    size_t Count() const { return sheets.size(); }

private:
    static constexpr size_t pageSize = 64;
    static std::string Title(const std::string& kind, int page) {
        return page == 0 ? kind : kind + " " + std::to_string(page + 1);
    }

    std::map<std::string, ContactSheet> sheets;
    std::map<std::string, int> pages;
};

}  // namespace

std::filesystem::path SpriteFilePath(std::string_view spriteName) {
    std::filesystem::path path;
    size_t begin = 0;
    // Splits at the slashes: "art/action/sell" becomes art/action/sell.png. Empty parts are
    // skipped, so a leading or doubled slash adds nothing. The last part ends at size(), which
    // puts begin one past it and ends the loop.
    while (begin <= spriteName.size()) {
        const size_t end = std::min(spriteName.find('/', begin), spriteName.size());
        if (end > begin) path /= SafePart(spriteName.substr(begin, end - begin));
        begin = end + 1;
    }
    if (path.empty()) path = "_";
    // += adds to the last part, where /= would start a new one. Unlike replace_extension it also
    // keeps a dot in the name, so "v1.5" becomes "v1.5.png".
    path += ".png";
    return path;
}

int ExportArt(const CatalogueData& catalogue, const std::filesystem::path& dir, std::ostream& log,
              const ExportProgress& progress) {
    std::error_code error;
    std::filesystem::create_directories(dir / "sheets", error);
    if (error) {
        log << "art: cannot create " << (dir / "sheets").string() << ": " << error.message() << '\n';
        return 1;
    }
    const ArtGenerator generator(catalogue);
    std::vector<std::string> names;
    for (const auto& [name, descriptor] : catalogue.art) names.push_back(name);
    std::sort(names.begin(), names.end());
    Sheets sheets;
    int written = 0, failures = 0;
    size_t done = 0;
    for (const std::string& name : names) {
        if (progress) progress(done, names.size());
        ++done;
        const mainDBTypes::ArtDescriptor& descriptor = catalogue.art.at(name);
        std::optional<Canvas> picture = generator.Paint(name, descriptor);
        if (!picture) continue;  // meshes are not pictures
        const std::filesystem::path file = dir / SpriteFilePath(name);
        std::filesystem::create_directories(file.parent_path(), error);
        const std::string writeError = platform::PngWriter::Write(file, picture->ToPixels());
        if (!writeError.empty()) {
            log << "art: " << writeError << '\n';
            ++failures;
            continue;
        }
        ++written;
        const std::string sheet = SheetOf(generator, name, descriptor);
        if (sheet == "backdrops")
            sheets.For(sheet, 256, 128).Add(*picture, descriptor.subject);
        else
            sheets.For(sheet).Add(*picture, Caption(descriptor));
    }
    for (int t = 0; t < mainDBTypes::TypeCount; ++t) {
        const Type type = static_cast<Type>(t);
        sheets.For("silhouettes", 192, 128).Add(PaintSilhouette(type, 256), EnumName(type));
        const Canvas skin = FirstSkinOf(generator, catalogue, type);
        const Mesh model = ExtrudeWeapon(type);
        for (const ModelAngle& angle : modelAngles)
            sheets.For(angle.sheet, 192, 144)
                .Add(RenderPreview(model, {angle.yaw, angle.pitch, 256, 192, 14}, skin).picture, EnumName(type));
    }
    if (progress) progress(names.size(), names.size());
    failures += sheets.WriteAll(dir / "sheets", log);
    log << "art: wrote " << written << " pictures and " << sheets.Count() << " contact sheets to " << dir.string()
        << '\n';
    return failures == 0 && written > 0 ? 0 : 1;
}

}  // namespace art
