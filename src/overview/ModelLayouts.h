#pragma once
// Puts the sticker slots, the charm's hook and the StatTrack counter in their places on every model
// under `models`, when the overview is first shown (the component's creation). Working the places
// out from the meshes takes a while, so a game that draws starts on it on a worker thread when the
// scene is built, and by then they are long ready.
#include <memory>
#include <thread>

#include "platform/core/Component.h"

class ModelLayouts : public platform::ComponentOf<ModelLayouts> {
public:
    // `inBackground`: starts working out every type's places on a worker now; otherwise they are
    // worked out when the overview is first shown.
    explicit ModelLayouts(bool inBackground);
    // Copies share the work already under way.
    ModelLayouts(const ModelLayouts&) = default;

    void OnCreate() override;

private:
    // Stops and joins the worker when the last holder goes, so a scene closed early never waits
    // for more than one type.
    std::shared_ptr<std::jthread> warmUp;
};
