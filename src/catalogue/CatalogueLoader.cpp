/*
 * Turns catalogue JSON into a CatalogueData, all or nothing: the text is read into a fresh
 * catalogue, which replaces the target only if reading added no error. The readers walk the
 * document from the top down and pass along the path of the place they are at, so that a message
 * can name it. A bad value is recorded and reading goes on where it can, so one run can list
 * several mistakes. Art descriptors met on the way are gathered in one shared table, and the place
 * that held one keeps only its name.
 */
#include "catalogue/CatalogueLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {

// Builds the path of an array element, counted from zero: "catalogue", "caseDB_" and 3 give
// "catalogue.caseDB_[3]".
std::string Indexed(const std::string& where, const char* key, size_t index) {
    return where + "." + key + "[" + std::to_string(index) + "]";
}

// Error texts quote what they refuse, but only that much of it: a value from the file may be
// nested or long without bound, and serialising it whole recurses once per level.
std::string Describe(const nlohmann::json& value) {
    constexpr size_t MaxQuoted = 80;
    // Arrays and objects are answered before dump is reached, which keeps deep nesting from
    // recursing.
    if (value.is_array()) return "(an array)";
    if (value.is_object()) return "(an object)";
    // With its default handler dump throws on text that is not valid UTF-8; the replace handler
    // puts a substitute character there, so reporting an error cannot itself fail on such text.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > MaxQuoted) text = text.substr(0, MaxQuoted) + "...";
    return text;
}

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, so ReadColor uses it both
// to test a character and to get its value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Both arguments are kept as references and must outlive the loader.
CatalogueLoader::CatalogueLoader(CatalogueData& target, std::vector<std::string>& errorList)
    : data(target), errors(errorList) {}

bool CatalogueLoader::LoadFile(const std::string& path, CatalogueData& target, std::vector<std::string>& errors) {
    // Binary mode keeps the bytes as they are in the file, with no line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back("cannot open catalogue file " + path);
        platform::Log::Error("catalogue: cannot open " + path);
        return false;
    }
    // The whole file is held in memory. An empty one becomes an empty text, which LoadText reports
    // as invalid JSON.
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str(), target, errors);
}

bool CatalogueLoader::LoadText(std::string_view text, CatalogueData& target, std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success is judged by growth and not by
    // emptiness. With 2 entries before and 5 after, this load added 3, and errors[2] is the first
    // of them.
    const size_t errorsBefore = errors.size();
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        errors.push_back("catalogue: not valid JSON");
    } else if (!root.is_object()) {
        errors.push_back("catalogue: the top level must be an object");
    } else {
        // Reading into a separate object keeps the target as it was when anything fails. On
        // success the target is replaced whole, so its n, nn and chances go back to their starting
        // values too, and pointers into its old tables must no longer be used.
        CatalogueData loaded;
        CatalogueLoader loader(loaded, errors);
        loader.ReadRoot(root);
        if (errors.size() == errorsBefore) {
            target = std::move(loaded);
            return true;
        }
    }
    // Each path to this point has added at least one message, so the element at errorsBefore
    // exists.
    platform::Log::Error("catalogue: " + std::to_string(errors.size() - errorsBefore) +
                         " error(s) while reading; first: " + errors[errorsBefore]);
    return false;
}

void CatalogueLoader::ReadRoot(const Json& root) {
    // A new top-level field must be added to this list as well as read below, or a document that
    // has it is refused.
    CheckKeys(root,
              {"typeDisplayNames", "rarityColor", "currency", "avatars", "userTitles", "titles", "patternMasks",
               "mainDB_", "caseDB_"},
              "catalogue");
    if (const Json* names = Field(root, "typeDisplayNames", "catalogue", true)) ReadTypeNames(*names);
    // A null pointer in the else branch means Field has already reported the key as missing, so
    // only a value of the wrong type is reported there. The other arrays below follow the same
    // pattern.
    if (const Json* colors = Field(root, "rarityColor", "catalogue", true); colors && colors->is_array()) {
        // Sizing first gives each entry the same index as in the document. That index is the
        // numeric value of the rarity in RarityColorOf, so the order of the colours matters.
        data.rarityColor.resize(colors->size());
        for (size_t i = 0; i < colors->size(); ++i)
            ReadColor((*colors)[i], Indexed("catalogue", "rarityColor", i), data.rarityColor[i]);
    } else if (colors) {
        Error("catalogue.rarityColor", "must be an array");
    }
    ReadSprites(root, "currency", data.currency);
    ReadSprites(root, "avatars", data.avatars);
    ReadSprites(root, "userTitles", data.userTitles);
    ReadSprites(root, "patternMasks", data.patternMasks);
    if (const Json* titles = Field(root, "titles", "catalogue", true); titles && titles->is_array()) {
        // This replaces the blank titles from the constructor, so the number of titles is the
        // document's.
        data.titles.assign(titles->size(), {});
        for (size_t i = 0; i < titles->size(); ++i)
            ReadTitle((*titles)[i], Indexed("catalogue", "titles", i), data.titles[i]);
    } else if (titles) {
        Error("catalogue.titles", "must be an array");
    }
    if (const Json* collections = Field(root, "mainDB_", "catalogue", true); collections && collections->is_array()) {
        // The position in the document becomes the index that CollectionAt and saved item
        // references use. Moving a collection therefore changes what existing references point to.
        data.mainDB_.resize(collections->size());
        for (size_t i = 0; i < collections->size(); ++i)
            ReadCollection((*collections)[i], Indexed("catalogue", "mainDB_", i), data.mainDB_[i]);
    } else if (collections) {
        Error("catalogue.mainDB_", "must be an array");
    }
    if (const Json* cases = Field(root, "caseDB_", "catalogue", true); cases && cases->is_array()) {
        data.caseDB_.resize(cases->size());
        for (size_t i = 0; i < cases->size(); ++i)
            ReadCase((*cases)[i], Indexed("catalogue", "caseDB_", i), data.caseDB_[i]);
    } else if (cases) {
        Error("catalogue.caseDB_", "must be an array");
    }
}

void CatalogueLoader::ReadTypeNames(const Json& value) {
    const std::string where = "catalogue.typeDisplayNames";
    if (!value.is_object()) return Error(where, "must be an object keyed by type");
    // Every type gets a slot, so the table can be indexed by type whatever the order of the keys.
    // A type the document leaves out keeps an empty name and is no error.
    data.typeDisplayNames.assign(CatalogueData::TypeCount, {});
    for (const auto& [key, name] : value.items()) {
        const auto type = ParseEnum<CatalogueData::Type>(key);
        if (!type)
            Error(where, "unknown type \"" + key + "\"");
        else if (!name.is_string())
            Error(where + "." + key, "must be a string");
        else
            data.typeDisplayNames[static_cast<size_t>(*type)] = name.get<std::string>();
    }
}

void CatalogueLoader::ReadCollection(const Json& value, const std::string& where, CatalogueData::ObjectInfo& out) {
    if (!value.is_object()) return Error(where, "must be an object");
    CheckKeys(
        value,
        {"collectionName", "collectionBG", "collectionIcon", "collection", "CantBeStattrack", "DontPresentOnMarket"},
        where);
    ReadString(value, "collectionName", where, out.collectionName);
    // Required means that the key must be there; its value may still be null, which ReadSprite
    // takes as no picture.
    if (const Json* bg = Field(value, "collectionBG", where, true))
        out.collectionBG = ReadSprite(*bg, where + ".collectionBG");
    if (const Json* icon = Field(value, "collectionIcon", where, true))
        out.collectionIcon = ReadSprite(*icon, where + ".collectionIcon");
    ReadBool(value, "CantBeStattrack", where, out.CantBeStattrack);
    ReadBool(value, "DontPresentOnMarket", where, out.DontPresentOnMarket);
    const Json* items = Field(value, "collection", where, true);
    if (items == nullptr) return;
    if (!items->is_array()) return Error(where + ".collection", "must be an array");
    // Items keep their document position, which is the second number ItemAt takes.
    out.collection.resize(items->size());
    for (size_t i = 0; i < items->size(); ++i)
        ReadItem((*items)[i], Indexed(where, "collection", i), out.collection[i]);
}

void CatalogueLoader::ReadItem(const Json& value, const std::string& where,
                               CatalogueData::ObjectInfo::Collection& out) {
    if (!value.is_object()) return Error(where, "must be an object");
    CheckKeys(value, {"name", "type", "rarity", "collection", "icon", "texture", "pattern", "price", "newUV", "mesh"},
              where);
    ReadString(value, "name", where, out.name);
    ReadEnum(value, "type", where, out.type);
    ReadEnum(value, "rarity", where, out.rarity);
    ReadEnum(value, "collection", where, out.collection);
    if (const Json* icon = Field(value, "icon", where, true)) out.icon = ReadSprite(*icon, where + ".icon");
    if (const Json* texture = Field(value, "texture", where, true))
        out.texture = ReadSprite(*texture, where + ".texture");
    // Pattern and mesh may be left out, unlike icon and texture, and then keep the values the item
    // was created with.
    if (const Json* pattern = Field(value, "pattern", where, false))
        out.pattern = ReadSprite(*pattern, where + ".pattern");
    if (const Json* mesh = Field(value, "mesh", where, false)) out.mesh = ReadMesh(*mesh, where + ".mesh");
    ReadBool(value, "newUV", where, out.newUV);
    if (const Json* price = Field(value, "price", where, true)) {
        std::vector<float> pair;
        // ReadFloats leaves out elements it refuses, so [1, "x"] produces two messages: one for
        // the element and one for the count. [1, 2, 3] produces only the second.
        ReadFloats(*price, where + ".price", pair);
        if (pair.size() == 2)
            out.price = {pair[0], pair[1]};
        else
            Error(where + ".price", "must hold exactly two numbers");
    }
}

void CatalogueLoader::ReadCase(const Json& value, const std::string& where, CatalogueData::CaseInfo& out) {
    if (!value.is_object()) return Error(where, "must be an object");
    CheckKeys(value,
              {"name", "icon", "collection", "caseType", "price", "useCustomChances", "customChances", "includes"},
              where);
    ReadString(value, "name", where, out.name);
    if (const Json* icon = Field(value, "icon", where, true)) out.icon = ReadSprite(*icon, where + ".icon");
    ReadEnum(value, "collection", where, out.collection);
    ReadEnum(value, "caseType", where, out.caseType);
    ReadInt(value, "price", where, out.price);
    ReadBool(value, "useCustomChances", where, out.useCustomChances);
    // The table is read whatever useCustomChances says; ChancesFor ignores it while the flag is
    // false.
    if (const Json* custom = Field(value, "customChances", where, false))
        ReadFloats(*custom, where + ".customChances", out.customChances);
    const Json* includes = Field(value, "includes", where, true);
    if (includes == nullptr) return;
    if (!includes->is_array()) return Error(where + ".includes", "must be an array of names");
    // The names are stored as text and not looked up here. One that matches no item of the case's
    // collection passes, and DroppableItems leaves it out.
    for (size_t i = 0; i < includes->size(); ++i) {
        if ((*includes)[i].is_string())
            out.includes.push_back((*includes)[i].get<std::string>());
        else
            Error(Indexed(where, "includes", i), "must be a string");
    }
}

void CatalogueLoader::ReadTitle(const Json& value, const std::string& where, CatalogueData::Titles& out) {
    if (!value.is_object()) return Error(where, "must be an object");
    // Keys are compared letter for letter, so the document must spell "poitnsToUp" exactly as
    // here.
    CheckKeys(value, {"name", "poitnsToUp"}, where);
    ReadString(value, "name", where, out.name);
    ReadInt(value, "poitnsToUp", where, out.poitnsToUp);
}

void CatalogueLoader::ReadSprites(const Json& root, const char* key, std::vector<platform::Sprite>& out) {
    const Json* list = Field(root, key, "catalogue", true);
    if (list == nullptr) return;
    if (!list->is_array()) return Error(std::string("catalogue.") + key, "must be an array");
    out.clear();
    // A null or refused element still adds an empty sprite, so the entries after it keep their
    // index.
    for (size_t i = 0; i < list->size(); ++i) out.push_back(ReadSprite((*list)[i], Indexed("catalogue", key, i)));
}

const CatalogueLoader::Json* CatalogueLoader::Field(const Json& object, const char* key, const std::string& where,
                                                    bool required) {
    // A key that is present with the value null gives a pointer to that null, not nullptr, and the
    // reader decides whether null is allowed. The pointer leads into the parsed document and is
    // good only while that lives.
    auto found = object.find(key);
    if (found == object.end()) {
        if (required) Error(where, std::string("missing \"") + key + "\"");
        return nullptr;
    }
    return &*found;
}

void CatalogueLoader::CheckKeys(const Json& object, std::initializer_list<const char*> known,
                                const std::string& where) {
    // Without this check a misspelt optional key would be passed over in silence: "newUv" would
    // simply leave newUV at its default.
    for (const auto& entry : object.items()) {
        const std::string& key = entry.key();
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const char* name) { return key == name; });
        if (!isKnown) Error(where, "unknown field \"" + key + "\"");
    }
}

void CatalogueLoader::ReadString(const Json& object, const char* key, const std::string& where, std::string& out) {
    const Json* value = Field(object, key, where, true);
    if (value == nullptr) return;
    if (value->is_string())
        out = value->get<std::string>();
    else
        Error(where + "." + key, "must be a string");
}

void CatalogueLoader::ReadBool(const Json& object, const char* key, const std::string& where, bool& out) {
    // Flags are optional, unlike the values of ReadString and ReadInt: when the key is absent, out
    // keeps what it held and nothing is reported.
    const Json* value = Field(object, key, where, false);
    if (value == nullptr) return;
    if (value->is_boolean())
        out = value->get<bool>();
    else
        Error(where + "." + key, "must be true or false");
}

void CatalogueLoader::ReadInt(const Json& object, const char* key, const std::string& where, int32_t& out) {
    const Json* value = Field(object, key, where, true);
    if (value == nullptr) return;
    // The range is compared before the conversion because get<int32_t> would wrap: 2147483648 is
    // refused here instead of becoming -2147483648. A number written as 5.0 is refused too, since
    // the parser stores it as floating point.
    if (value->is_number_integer() && *value >= std::numeric_limits<int32_t>::min() &&
        *value <= std::numeric_limits<int32_t>::max()) {
        out = value->get<int32_t>();
    } else {
        Error(where + "." + key, "must be a 32-bit whole number");
    }
}

void CatalogueLoader::ReadFloats(const Json& value, const std::string& where, std::vector<float>& out) {
    if (!value.is_array()) return Error(where, "must be an array of numbers");
    out.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        // NAN stands in for anything that is not a number, so one test refuses both cases. The
        // second half of the test catches values such as 1e39, which are finite as a double but
        // too large for a float.
        const double number = value[i].is_number() ? value[i].get<double>() : NAN;
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            Error(where + "[" + std::to_string(i) + "]", "must be a finite number");
            // A refused element is left out and the later ones move up. That shifted list does not
            // reach the target, because the error fails the load.
            continue;
        }
        out.push_back(static_cast<float>(number));
    }
}

bool CatalogueLoader::ReadColor(const Json& value, const std::string& where, CatalogueData::Color& out) {
    // A value that is not a string becomes an empty text, which the length test below refuses;
    // that test also comes before the read of text[0].
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::all_of(text.begin() + 1, text.end(), [](char c) { return HexDigit(c) >= 0; });
    if (!shaped) {
        Error(where, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return false;
    }
    // Two hex digits make one channel from 0 to 1. "#ff8000" gives 255/255 = 1, 128/255 = about
    // 0.502 and 0, with alpha 1 because the short form has no fourth pair.
    auto channel = [&](size_t at) {
        return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f;
    };
    out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return true;
}

template <class E>
void CatalogueLoader::ReadEnum(const Json& object, const char* key, const std::string& where, E& out) {
    const Json* value = Field(object, key, where, true);
    if (value == nullptr) return;
    // Enum values are accepted by name only; a number is refused even when it would be a valid
    // index.
    const auto parsed = value->is_string() ? ParseEnum<E>(value->get<std::string>()) : std::nullopt;
    if (parsed)
        out = *parsed;
    else
        Error(where + "." + key, "unknown value " + Describe(*value));
}

platform::Sprite CatalogueLoader::ReadSprite(const Json& value, const std::string& where) {
    // A picture can be null for none, a bare name, or a descriptor that also registers the art. A
    // bare name is not checked against the descriptors, so FindArt may still return nullptr for
    // it.
    if (value.is_null()) return {};
    if (value.is_string()) return {value.get<std::string>()};
    return {ReadArt(value, "sprite", where)};
}

platform::MeshRef CatalogueLoader::ReadMesh(const Json& value, const std::string& where) {
    if (value.is_null()) return {};
    if (value.is_string()) return {value.get<std::string>()};
    // Meshes share the art table with sprites, so a mesh and a sprite of the same name need equal
    // descriptors.
    return {ReadArt(value, "mesh", where)};
}

// Registers the descriptor under its name; the same name described twice must say the same thing,
// so shared art (a collection badge used by its cases) cannot drift apart.
std::string CatalogueLoader::ReadArt(const Json& value, const char* nameKey, const std::string& where) {
    if (!value.is_object()) {
        Error(where, "must be null, a name or a descriptor object");
        return {};
    }
    // Only the name key of the kind being read is known, so a mesh descriptor with a "sprite" key
    // is refused.
    CheckKeys(value, {nameKey, "style", "palette", "seed", "subject", "source", "detail", "finish"}, where);
    std::string name;
    ReadString(value, nameKey, where, name);
    CatalogueData::ArtDescriptor art;
    ReadString(value, "style", where, art.style);
    // A colour that ReadColor refuses is reported and left out of the palette.
    if (const Json* palette = Field(value, "palette", where, true)) {
        if (!palette->is_array())
            Error(where + ".palette", "must be an array of colours");
        else
            for (size_t i = 0; i < palette->size(); ++i)
                if (CatalogueData::Color color; ReadColor((*palette)[i], Indexed(where, "palette", i), color))
                    art.palette.push_back(color);
    }
    int32_t seed = 0;
    ReadInt(value, "seed", where, seed);
    // The seed is read as a signed number and its bits are kept as unsigned: -1 becomes
    // 4294967295. Seeds above 2147483647 must therefore be written in their negative form.
    art.seed = static_cast<uint32_t>(seed);
    // ReadString and ReadInt report an absent key as an error, so the optional fields are read
    // only after contains has found them.
    if (value.contains("subject")) ReadString(value, "subject", where, art.subject);
    if (value.contains("source")) ReadString(value, "source", where, art.source);
    if (value.contains("finish")) ReadString(value, "finish", where, art.finish);
    if (value.contains("detail")) ReadInt(value, "detail", where, art.detail);
    // Without a name there is nothing to register the art under, and the place is left with no
    // picture.
    if (name.empty()) return {};
    // When the name is already taken, emplace changes nothing and slot points to the earlier
    // descriptor, which is then compared with this one.
    auto [slot, inserted] = data.art.emplace(name, art);
    if (!inserted && !(slot->second == art)) Error(where, "sprite \"" + name + "\" is described twice, differently");
    return name;
}

void CatalogueLoader::Error(const std::string& where, const std::string& what) {
    // Each message added here makes the whole load fail, because LoadText judges by the length of
    // this list. It is no place for mere warnings.
    errors.push_back(where + ": " + what);
}
