#include "platform/widgets/PadButton.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<PadButton, std::string_view>, 12> ButtonNames{{
    {PadButton::A, "A"},
    {PadButton::B, "B"},
    {PadButton::X, "X"},
    {PadButton::Y, "Y"},
    {PadButton::Back, "Back"},
    {PadButton::Start, "Start"},
    {PadButton::LeftShoulder, "LB"},
    {PadButton::RightShoulder, "RB"},
    {PadButton::DpadUp, "Up"},
    {PadButton::DpadDown, "Down"},
    {PadButton::DpadLeft, "Left"},
    {PadButton::DpadRight, "Right"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<PadButton> PadButtonNamed(std::string_view name) {
    for (const auto& [button, buttonName] : ButtonNames)
        if (SameIgnoringCase(name, buttonName)) return button;
    return std::nullopt;
}

std::string_view NameOf(PadButton button) {
    for (const auto& [known, name] : ButtonNames)
        if (known == button) return name;
    return "";
}

std::optional<PadStick> PadStickNamed(std::string_view name) {
    if (SameIgnoringCase(name, "LeftStick")) return PadStick::Left;
    if (SameIgnoringCase(name, "RightStick")) return PadStick::Right;
    return std::nullopt;
}

}  // namespace platform
