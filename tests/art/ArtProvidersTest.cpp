/*
 * Checks that the sprite names in the real catalogue are covered by the art providers and that a
 * SpriteRegistry can make their pictures on request. The first test compares names with the
 * prefixes and descriptors and draws nothing. The others register the providers and ask the
 * registry by name, so a picture is made when it is first looked up.
 */
#include <gtest/gtest.h>

#include "ArtTestSupport.h"
#include "art/ArtProviders.h"

namespace {

// Mirrors a lookup by the start of the name: a sprite that matches no prefix would have no
// provider.
bool HasPrefix(std::string_view name) {
    for (std::string_view prefix : art::ArtPrefixes)
        if (name.starts_with(prefix)) return true;
    return false;
}

TEST(ArtProvidersTest, EverySpriteTheCatalogueNamesHasAProvider) {
    const CatalogueData& catalogue = arttest::RealCatalogue();
    std::vector<std::string> names;
    auto add = [&](const platform::Sprite& sprite) {
        // Unset sprites are skipped, since an item may lack some of its pictures.
        if (sprite.IsSet()) names.push_back(sprite.name);
    };
    for (const auto& collection : catalogue.mainDB_) {
        add(collection.collectionBG);
        add(collection.collectionIcon);
        for (const auto& item : collection.collection) {
            add(item.icon);
            add(item.texture);
            add(item.pattern);
        }
    }
    for (const auto& caseInfo : catalogue.caseDB_) add(caseInfo.icon);
    for (const auto* list : {&catalogue.currency, &catalogue.avatars, &catalogue.userTitles, &catalogue.patternMasks})
        for (const auto& sprite : *list) add(sprite);
    ASSERT_GT(names.size(), 1000u);
    for (const std::string& name : names) {
        // Both are needed: the prefix leads to a provider, and the descriptor tells it what to
        // draw.
        EXPECT_TRUE(HasPrefix(name)) << name;
        EXPECT_NE(catalogue.FindArt(name), nullptr) << name;
    }
}

TEST(ArtProvidersTest, RegistryMakesPicturesOnDemand) {
    const CatalogueData& catalogue = arttest::RealCatalogue();
    platform::SpriteRegistry registry;
    art::RegisterArtProviders(registry, catalogue);
    // A sample from different lists of the catalogue. at() throws if a list is too short, which
    // fails the test instead of reading past the end.
    for (const std::string& name : {catalogue.mainDB_.at(3).collection.at(2).icon.name, catalogue.currency.at(0).name,
                                    catalogue.userTitles.at(49).name, catalogue.patternMasks.at(5).name,
                                    catalogue.caseDB_.at(0).icon.name, catalogue.mainDB_.at(3).collectionBG.name}) {
        const auto picture = registry.Find(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_TRUE(picture->IsValid()) << name;
    }
    // The name is shaped like an item icon but has no descriptor, so the answer is null and not a
    // substitute picture.
    EXPECT_EQ(registry.Find("item/No/Such/Thing/icon"), nullptr);
}

TEST(ArtProvidersTest, RegisteringDrawsNothingAhead) {
    // A descriptor added after registration is still found: nothing was looked up or drawn when
    // the providers were registered, only when a name is first asked for.
    CatalogueData catalogue;
    platform::SpriteRegistry registry;
    // The providers keep referring to this catalogue and do not copy it, so it must outlive the
    // lookups made through the registry.
    art::RegisterArtProviders(registry, catalogue);
    catalogue.art["avatar/late"] = arttest::Describe("avatar", "owl");
    const auto picture = registry.Find("avatar/late");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 256);
}

}  // namespace
