#pragma once
// The settings page's full-screen switch: loads the stored choice when created, shows it with
// `checkMark`, flips it on Toggle() and keeps the preference in step with F11 as well.
#include <memory>

#include "platform/core/Component.h"
#include "ui/FullScreenPreference.h"

namespace platform {
class GameObject;
}

class FullScreenOption : public platform::ComponentOf<FullScreenOption> {
public:
    platform::GameObject* checkMark = nullptr;  // shown while full screen is on

    void Toggle();

    void OnCreate() override;
    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Follow();

    std::shared_ptr<FullScreenPreference> preference;
};
