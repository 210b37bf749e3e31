#pragma once
// Colours and sizes of the shared look, so every screen's panels, texts and accents match.
#include "platform/widgets/Color.h"

namespace scene::Theme {

inline constexpr platform::Color Backdrop = platform::Color::FromBytes(18, 20, 28);
inline constexpr platform::Color Panel = platform::Color::FromBytes(32, 36, 50);
inline constexpr platform::Color PanelRaised = platform::Color::FromBytes(44, 49, 68);
inline constexpr platform::Color Accent = platform::Color::FromBytes(232, 170, 52);
inline constexpr platform::Color AccentDark = platform::Color::FromBytes(120, 86, 24);
inline constexpr platform::Color TextMain = platform::Color::FromBytes(236, 238, 245);
inline constexpr platform::Color TextDim = platform::Color::FromBytes(150, 156, 176);
// The StatTrack counter's and badges' own orange, the same wherever the mark shows.
inline constexpr platform::Color StatTrackOrange = platform::Color::FromBytes(238, 173, 62);
inline constexpr platform::Color Shade = platform::Color::FromBytes(0, 0, 0, 170);
inline constexpr float Radius = 18;
// How far a control shrinks while it is held.
inline constexpr float PressedScale = 0.94f;

}  // namespace scene::Theme
