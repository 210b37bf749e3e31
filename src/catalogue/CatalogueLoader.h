#pragma once
// Reads the authored catalogue (content/catalogue.json) into CatalogueData records. A missing or
// malformed file, a field of the wrong kind or an unknown enumerator text becomes a line in the
// error list naming where it sits; the target is changed only when the whole file read cleanly.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "catalogue/CatalogueData.h"

class CatalogueLoader {
public:
    static bool LoadFile(const std::string& path, CatalogueData& target, std::vector<std::string>& errors);
    static bool LoadText(std::string_view text, CatalogueData& target, std::vector<std::string>& errors);

private:
    using Json = nlohmann::json;

    CatalogueLoader(CatalogueData& data, std::vector<std::string>& errors);

    void ReadRoot(const Json& root);
    void ReadTypeNames(const Json& value);
    void ReadCollection(const Json& value, const std::string& where, CatalogueData::ObjectInfo& out);
    void ReadItem(const Json& value, const std::string& where, CatalogueData::ObjectInfo::Collection& out);
    void ReadCase(const Json& value, const std::string& where, CatalogueData::CaseInfo& out);
    void ReadTitle(const Json& value, const std::string& where, CatalogueData::Titles& out);
    void ReadSprites(const Json& root, const char* key, std::vector<platform::Sprite>& out);

    // Field readers: each reports a missing or mistyped value and leaves `out` as it was.
    const Json* Field(const Json& object, const char* key, const std::string& where, bool required);
    void CheckKeys(const Json& object, std::initializer_list<const char*> known, const std::string& where);
    void ReadString(const Json& object, const char* key, const std::string& where, std::string& out);
    void ReadBool(const Json& object, const char* key, const std::string& where, bool& out);
    void ReadInt(const Json& object, const char* key, const std::string& where, int32_t& out);
    void ReadFloats(const Json& value, const std::string& where, std::vector<float>& out);
    bool ReadColor(const Json& value, const std::string& where, CatalogueData::Color& out);
    template <class E>
    void ReadEnum(const Json& object, const char* key, const std::string& where, E& out);
    // A sprite is null (none), a name, or a name with its art descriptor.
    platform::Sprite ReadSprite(const Json& value, const std::string& where);
    platform::MeshRef ReadMesh(const Json& value, const std::string& where);
    std::string ReadArt(const Json& value, const char* nameKey, const std::string& where);

    void Error(const std::string& where, const std::string& what);

    CatalogueData& data;
    std::vector<std::string>& errors;
};
