#include "cases/CaseCell.h"

#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

template <class T>
T* Part(const platform::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

platform::Text* NameLabel(const platform::GameObject& cell) {
    const platform::GameObject* frame = cell.Child(1);
    return Part<platform::Text>(frame ? frame->Child(0) : nullptr);
}

constexpr platform::Color LeadInEmblemTint{1, 1, 1, 0.55f};

}  // namespace

void CaseCell::Show(platform::GameObject& cell, const platform::Sprite& picture, platform::Color frame,
                    const std::string& name) {
    if (auto* image = Part<platform::Image>(cell.Child(0))) image->sprite = picture;
    if (auto* rarity = Part<platform::Image>(cell.Child(1))) rarity->color = frame;
    if (auto* label = NameLabel(cell)) label->text = name;
}

void CaseCell::ShowEmblem(platform::GameObject& cell, const platform::Sprite& emblem) {
    if (auto* image = Part<platform::Image>(cell.Child(0))) {
        image->sprite = emblem;
        image->color = LeadInEmblemTint;
    }
    if (platform::GameObject* bar = cell.Child(1)) bar->SetActive(false);
}
