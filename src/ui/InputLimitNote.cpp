#include "ui/InputLimitNote.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Utf8.h"

void InputLimitNote::OnEnable() {
    if (field) subscription = field->limitReached.Subscribe([this] { Show(); });
    if (note) note->SetActive(false);
}

void InputLimitNote::OnDisable() {
    subscription.Unsubscribe();
    if (note) note->SetActive(false);
}

void InputLimitNote::Show() {
    if (!note) return;
    note->SetActive(true);
    // Reaching the limit again while the note is up restarts its time.
    if (const platform::Scene* scene = GetScene()) shownAt = scene->UnscaledTime();
}

void InputLimitNote::OnFrame() {
    if (!note || !note->IsActiveSelf() || !field) return;
    const bool belowLimit = field->characterLimit > 0 &&
                            platform::Utf8::Length(field->GetText()) < static_cast<size_t>(field->characterLimit);
    const platform::Scene* scene = GetScene();
    if (belowLimit || (scene && scene->UnscaledTime() - shownAt >= ShowSeconds)) note->SetActive(false);
}

void InputLimitNote::OnCloned(const platform::CloneMap& map) {
    field = map.Remap(field);
    note = map.Remap(note);
}
