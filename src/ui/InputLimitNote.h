#pragma once
// Says why a field stopped taking characters: shows `note` when typing reaches the field's limit,
// and hides it again once the text is shorter than the limit or after ShowSeconds.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class GameObject;
class InputField;
}  // namespace platform

class InputLimitNote : public platform::ComponentOf<InputLimitNote> {
public:
    static constexpr double ShowSeconds = 4;

    platform::InputField* field = nullptr;
    platform::GameObject* note = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Show();

    platform::Subscription subscription;
    double shownAt = 0;
};
