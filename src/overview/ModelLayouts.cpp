#include "overview/ModelLayouts.h"

#include "art/ModelLayout.h"
#include "catalogue/CatalogueTypes.h"
#include "overview/ModelPieces.h"
#include "overview/StickersPosition.h"
#include "platform/core/GameObject.h"

namespace {

using Type = mainDBTypes::Type;

void Place(platform::GameObject& model, Type type) {
    auto* slots = model.GetComponent<StickersPosition>();
    if (!slots) return;
    const art::ModelLayout& layout = art::ModelLayoutOf(type);
    // The slots hang under the holder beside the models, so their places carry the model's own scale.
    const float scale = model.localScale.x;
    for (size_t i = 0; i < slots->positions.size(); ++i) {
        slots->positions[i] = layout.stickerPositions[i] * scale;
        slots->scale[i] = layout.stickerScales[i] * glm::vec3(scale, scale, 1);
    }
    slots->charmPos = layout.charmPosition * scale;
    slots->muzzlePos = layout.muzzlePosition * scale;
    // A weapon's StatTrack counter lives in the model's own space.
    if (type != Type::Sticker && type != Type::Charm)
        if (platform::GameObject* counter = model.ChildNamed(modelpieces::StatTrackCounter))
            counter->localPosition = layout.statTrackPosition;
}

}  // namespace

ModelLayouts::ModelLayouts(bool inBackground) {
    if (!inBackground) return;
    warmUp = std::make_shared<std::jthread>([](const std::stop_token& stop) {
        for (int type = 0; type < mainDBTypes::TypeCount && !stop.stop_requested(); ++type)
            art::ModelLayoutOf(static_cast<Type>(type));
    });
}

void ModelLayouts::OnCreate() {
    platform::GameObject& models = Object();
    for (size_t i = 0; i < models.ChildCount(); ++i) {
        platform::GameObject& model = *models.Child(i);
        if (const std::optional<Type> type = ParseEnum<Type>(model.Name())) Place(model, *type);
    }
}
