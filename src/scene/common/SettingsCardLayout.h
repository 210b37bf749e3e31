#pragma once
// The settings card's row width and caption column, and its bottom row, which the save file's
// feature fills with a row of its own in the same columns.

namespace scene {

inline constexpr float SettingsRowWidth = 1300;
inline constexpr float SettingsCaptionX = -SettingsRowWidth / 2 + 280;
inline constexpr float SettingsBottomRowY = -322;

}  // namespace scene
