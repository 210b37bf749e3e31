#include "platform/widgets/InputField.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Utf8.h"

namespace platform {

void InputField::SetText(std::string_view value) { Assign(Filter(value, Room("")), Notify::Yes); }

void InputField::SetTextWithoutNotify(std::string_view value) { Assign(Filter(value, Room("")), Notify::No); }

bool InputField::IsFocused() const {
    const PointerInput* input = Input();
    return input && input->FocusedField() == this;
}

bool InputField::IsInteractable() const {
    return interactable && ObjectPtr() && CanvasGroup::AllowsInteraction(Object());
}

void InputField::TypeText(std::string_view typed) {
    if (!IsInteractable()) return;
    // A selected text is about to be replaced, so it must not use up room under the limit.
    const std::string base = allSelected ? std::string() : text;
    const size_t room = Room(base);
    const std::string accepted = Filter(typed, room);
    // A second pass with one more place shows whether the limit cut something off: with room for
    // 2, "abc" gives "ab" and then "abc", so the event is raised. Characters the filter refuses do
    // not raise it. The unlimited value is excluded because adding 1 would wrap it to 0.
    if (room != std::numeric_limits<size_t>::max() && Filter(typed, room + 1).size() > accepted.size())
        limitReached.Raise();
    if (accepted.empty()) return;  // nothing acceptable typed: the text and the selection stay
    allSelected = false;
    Assign(base + accepted, Notify::Yes);
}

void InputField::DeleteBackward() {
    if (!IsInteractable()) return;
    std::string shorter = allSelected ? std::string() : text;
    if (!allSelected) Utf8::PopBack(shorter);
    allSelected = false;
    Assign(std::move(shorter), Notify::Yes);
}

void InputField::OnFocusGained() {
    allSelected = !text.empty();
    caretClock = 0;
    ShowEditing();
}

void InputField::Submit() {
    if (IsInteractable()) onSubmit.Invoke(text);
}

void InputField::OnFocusLost() {
    allSelected = false;
    ShowEditing();
    onEndEdit.Invoke(text);
}

void InputField::OnCreate() { UpdateDisplay(); }

void InputField::OnDisable() {
    // IsFocused is true only when Input() found a PointerInput, so the pointer needs no check of
    // its own.
    if (IsFocused()) Input()->ClearFocus();
}

// Only the focused field blinks; losing focus already cleared the marks (OnFocusLost).
void InputField::OnFrame() {
    const Scene* scene = GetScene();
    if (!scene || !IsFocused()) return;
    caretClock += scene->DeltaTime();
    ShowEditing();
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (PointerInput* input = Input()) input->Focus(*this);
}

void InputField::OnCloned(const CloneMap& map) {
    textComponent = map.Remap(textComponent);
    placeholder = map.Remap(placeholder);
}

void InputField::DescribeState(nlohmann::ordered_json& out) const {
    out["text"] = text;
    out["interactable"] = IsInteractable();
    if (IsFocused()) out["focused"] = true;
}

std::string InputField::Filter(std::string_view candidate, size_t room) const {
    std::string result;
    size_t position = 0;
    // Only accepted characters count towards room. The loop relies on Utf8::Next moving position
    // forward even when it returns nothing; otherwise the continue would repeat forever.
    for (size_t taken = 0; taken < room && position < candidate.size();) {
        const auto codePoint = Utf8::Next(candidate, position);
        if (!codePoint || *codePoint < 0x20 || *codePoint == 0x7F) continue;
        if (contentType == InputContentType::IntegerNumber && (*codePoint < '0' || *codePoint > '9')) continue;
        Utf8::Append(result, *codePoint);
        ++taken;
    }
    return result;
}

size_t InputField::Room(std::string_view base) const {
    // A limit of zero or less means unlimited.
    if (characterLimit <= 0) return std::numeric_limits<size_t>::max();
    const size_t used = Utf8::Length(base);
    const auto limit = static_cast<size_t>(characterLimit);
    // A text may already be longer than the limit, for instance after the limit was lowered; the
    // subtraction would then wrap to a huge number.
    return used < limit ? limit - used : 0;
}

void InputField::Assign(std::string newText, Notify notify) {
    // Unchanged text causes no event, so a listener that sets the same text again does not start
    // an endless round.
    if (newText == text) return;
    text = std::move(newText);
    UpdateDisplay();
    if (notify == Notify::Yes) onValueChanged.Invoke(text);
}

void InputField::UpdateDisplay() {
    caretClock = 0;
    if (textComponent) {
        textComponent->text = text;
        textComponent->richText = false;
    }
    if (placeholder) placeholder->SetActive(text.empty());
    ShowEditing();
}

void InputField::ShowEditing() {
    const bool focused = IsFocused();
    if (textComponent) {
        // While typing, the end of the text shows, where the caret is; at rest, its start.
        textComponent->overflow = focused ? TextOverflow::KeepEnd : TextOverflow::Ellipsis;
        textComponent->selected = focused && allSelected;
        textComponent->caret =
            focused && !allSelected && std::fmod(caretClock, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    }
    if (Image* frame = focusRingWidth > 0 && ObjectPtr() ? Object().GetComponent<Image>() : nullptr) {
        frame->borderWidth = focused ? focusRingWidth : 0;
        frame->borderColor = focusRingColor;
    }
}

PointerInput* InputField::Input() const {
    Scene* scene = GetScene();
    return scene ? scene->GetSystem<PointerInput>() : nullptr;
}

}  // namespace platform
