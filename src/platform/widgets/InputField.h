#pragma once
// A one-line text entry. A click focuses it (PointerInput keeps the one focused field) and selects
// its whole text, so typing replaces it; typed text is filtered by content type and characterLimit
// (in characters, not bytes). Raises onValueChanged on every change, onSubmit when Enter is pressed
// in it, and onEndEdit when focus leaves it (Enter, Escape, a press elsewhere, or the field going
// inactive). Typing that the limit cuts off raises limitReached, so the screen can say why.
// While focused it shows where typing goes: its text's caret blinks after the last character (the
// whole text is highlighted instead while selected), and its own image gets a ring.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/ListenerList.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {

class GameObject;
class PointerInput;
class Text;

enum class InputContentType { Standard, IntegerNumber };

class InputField : public ComponentOf<InputField>, public IPointerClickHandler {
public:
    int characterLimit = 0;  // 0: no limit
    // IntegerNumber takes the digits 0-9 only.
    InputContentType contentType = InputContentType::Standard;
    bool interactable = true;
    Text* textComponent = nullptr;      // shows the text, tags not interpreted
    GameObject* placeholder = nullptr;  // shown while the text is empty
    ListenerList<std::string> onValueChanged;
    ListenerList<std::string> onEndEdit;
    ListenerList<std::string> onSubmit;
    Event<> limitReached;
    // The ring round the field's image while it has focus; a width of 0 draws none.
    Color focusRingColor = Color::Clear();
    float focusRingWidth = 0;  // canvas units

    // The caret shows for this long, then hides for as long; typing shows it again at once.
    static constexpr double CaretBlinkSeconds = 0.53;

    const std::string& GetText() const { return text; }
    // Filtered as typed text is (invalid UTF-8, control characters, content type, limit).
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool IsFocused() const;
    bool IsInteractable() const;
    // Keyboard input; PointerInput routes it to the focused field. Ignored when not interactable.
    void TypeText(std::string_view typed);
    // Backspace: the selection if there is one, else the last character.
    void DeleteBackward();
    bool IsAllSelected() const { return allSelected; }

    // Called by PointerInput only.
    void Submit();
    void OnFocusGained();
    void OnFocusLost();

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnCloned(const CloneMap& map) override;
    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    enum class Notify { No, Yes };
    // The acceptable part of `candidate`, at most `room` characters of it.
    std::string Filter(std::string_view candidate, size_t room) const;
    size_t Room(std::string_view base) const;
    void Assign(std::string newText, Notify notify);
    void UpdateDisplay();
    // The caret, the selection and the ring, as focus and the blink's time say.
    void ShowEditing();
    PointerInput* Input() const;

    std::string text;
    bool allSelected = false;
    double caretClock = 0;  // seconds since the caret last showed afresh
};

}  // namespace platform
