#include "ui/PadBindings.h"

#include <array>
#include <utility>

namespace {

using platform::PadButton;

constexpr std::array<std::pair<PadButton, PadAction>, 9> Bindings{{
    {PadButton::A, PadAction::Select},
    {PadButton::B, PadAction::Back},
    {PadButton::DpadUp, PadAction::Up},
    {PadButton::DpadDown, PadAction::Down},
    {PadButton::DpadLeft, PadAction::Left},
    {PadButton::DpadRight, PadAction::Right},
    {PadButton::LeftShoulder, PadAction::PreviousPage},
    {PadButton::RightShoulder, PadAction::NextPage},
    {PadButton::Start, PadAction::Settings},
}};

}  // namespace

std::optional<PadAction> PadActionFor(PadButton button) {
    for (const auto& [bound, action] : Bindings)
        if (bound == button) return action;
    return std::nullopt;
}

std::string_view KeyFor(PadAction action) {
    switch (action) {
        case PadAction::Select: return "Return";
        case PadAction::Back: return "Escape";
        case PadAction::Up: return "Up";
        case PadAction::Down: return "Down";
        case PadAction::Left: return "Left";
        case PadAction::Right: return "Right";
        case PadAction::PreviousPage:
        case PadAction::NextPage:
        case PadAction::Settings: return "";
    }
    return "";
}
