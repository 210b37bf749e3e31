#pragma once
// The bar shown beside the weapon list while a sticker or charm is being fitted: says which kind
// the player is choosing a weapon for and shows the sticker or charm itself, read from the
// inventory's selection state each time the bar appears.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class LocalizedText;

class FittingSourceView : public platform::ComponentOf<FittingSourceView> {
public:
    LocalizedText* hint = nullptr;
    platform::Image* icon = nullptr;
    platform::Text* itemName = nullptr;
    std::string stickerKey;
    std::string charmKey;

    void OnEnable() override;
    void OnCloned(const platform::CloneMap& map) override;
};
