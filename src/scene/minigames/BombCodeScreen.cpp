#include "scene/minigames/BombCodeScreen.h"

#include <string>

#include "art/RangeAndBombArt.h"
#include "minigames/bomb/BombSounds.h"
#include "minigames/bomb/GameTwoLogic.h"
#include "minigames/bomb/KeypadKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"
#include "scene/minigames/GameCounter.h"
#include "scene/minigames/MapPicker.h"
#include "scene/minigames/MiniGameFrame.h"

namespace scene {
namespace {

using platform::GameObject;

constexpr float KeySize = 120;
constexpr float KeyGap = 16;
constexpr platform::Color DeviceColour = platform::Color::FromBytes(40, 44, 38);
constexpr platform::Color ScreenColour = platform::Color::FromBytes(14, 26, 16);
constexpr platform::Color ScreenText = platform::Color::FromBytes(120, 240, 130);
constexpr platform::Color KeyColour = platform::Color::FromBytes(70, 76, 66);
constexpr platform::Color ArmedLight = platform::Color::FromBytes(230, 50, 40);

// Three columns of 1-9 and a 0 under the middle, as on a phone's keypad.
glm::vec2 KeyPlace(int digit) {
    // Digits 1 to 9 take indices 0 to 8 and 0 takes 10, which leaves index 9, the bottom left
    // place, empty. With a step of 136, digit 5 has index 4, column 0 and row 1, so it lies at (0,
    // 68); digit 0 falls in row 3 at (0, -204).
    const int index = digit == 0 ? 10 : digit - 1;
    const float column = static_cast<float>(index % 3) - 1, row = static_cast<float>(index / 3);
    return {column * (KeySize + KeyGap), 1.5f * (KeySize + KeyGap) - row * (KeySize + KeyGap)};
}

void AddKeypad(GameObject& device, GameTwoLogic& bomb, KeypadKeys& keys) {
    GameObject& keypad = AddObject(device, "Keypad", At(0, -135, 3 * KeySize + 2 * KeyGap, 4 * KeySize + 3 * KeyGap));
    GameTwoLogic* logic = &bomb;
    for (int digit = 0; digit < 10; ++digit) {
        const glm::vec2 at = KeyPlace(digit);
        platform::Button& key = AddButton(
            keypad, "Key" + std::to_string(digit), At(at.x, at.y, KeySize, KeySize), std::to_string(digit),
            [logic, digit] { logic->Input(digit); }, KeyColour);
        key.Object().Find("Label")->GetComponent<platform::Text>()->fontSize = 56;
        keys.keys[static_cast<size_t>(digit)] = &key;
    }
}

void AddDevice(GameObject& screen, GameTwoLogic& bomb, KeypadKeys& keys) {
    GameObject& device = AddPanel(screen, "Device", At(0, -85, 860, 820), DeviceColour, 28).Object();
    AddPanel(device, "Light", At(-390, 375, 28, 28), ArmedLight, 14).raycastTarget = false;
    bomb.passwordSup =
        &AddLabel(device, "Code", At(0, 345, 700, 76), "", 50, platform::TextAlignment::MiddleCenter, Theme::Accent);
    GameObject& display = AddPanel(device, "Display", At(0, 240, 760, 110), ScreenColour, 14).Object();
    bomb.passwordInput =
        &AddLabel(display, "Entry", Fill(12), "", 80, platform::TextAlignment::MiddleCenter, ScreenText);
    bomb.passwordInput->richText = false;
    AddLabel(device, "Prompt", At(0, 160, 800, 40), Key{"BombTypeTheCode"}, 28, platform::TextAlignment::MiddleCenter,
             Theme::TextDim)
        .overflow = platform::TextOverflow::ShrinkToFit;
    AddKeypad(device, bomb, keys);
}

GameObject& BuildGame(GameObject& canvas, const CatalogueData& catalogue, platform::Button*& exit) {
    const MiniGameFrame frame = BuildMiniGameFrame(canvas, "BombCode", catalogue);
    GameObject& screen = *frame.screen;
    auto& bomb = screen.AddComponent<GameTwoLogic>();
    auto& keys = screen.AddComponent<KeypadKeys>();
    // Entry n names the picture art/bomb/map followed by n. The picker in BuildBombCode passes its
    // card's index to StartGame, so its cards have to keep this order.
    for (int map = 0; map < art::BombMapCount; ++map) bomb.maps.push_back({{"art/bomb/map" + std::to_string(map)}});
    // The map lies under the frame's header.
    bomb.BG = &AddImage(screen, "BG", Fill());
    bomb.BG->preserveAspect = false;
    // The picture is added after the frame's own children, so it is moved to index 0 to be drawn
    // before them and lie behind.
    bomb.BG->Object().SetSiblingIndex(0);
    AddDevice(screen, bomb, keys);
    bomb.gold = frame.gold;
    bomb.coin = frame.coin;
    bomb.bombPlanted = &AddGameCounter(screen);
    auto& keySound = screen.AddChild("KeySound").AddComponent<platform::AudioSource>();
    keySound.clip = BombSounds::KeyPress();
    bomb.player = &keySound;
    auto& plantedSound = screen.AddChild("PlantedSound").AddComponent<platform::AudioSource>();
    plantedSound.clip = BombSounds::Planted();
    bomb.planted = &plantedSound;
    exit = frame.closeButton;
    GameTwoLogic* logic = &bomb;
    exit->onClick.AddListener([logic] { logic->ExitGame(); });
    return screen;
}

}  // namespace

BombCodeParts BuildBombCode(GameObject& canvas, const CatalogueData& catalogue) {
    BombCodeParts parts;
    parts.game = &BuildGame(canvas, catalogue, parts.exit);
    GameTwoLogic* logic = parts.game->GetComponent<GameTwoLogic>();
    const MapPickerParts picker = BuildMapPicker(canvas, "BombCodeMaps", "MiniGameBombCode", "BombChooseMap",
                                                 {{"art/bomb/map0", "BombMap0"}, {"art/bomb/map1", "BombMap1"}},
                                                 [logic](int map) { logic->StartGame(map); });
    parts.maps = picker.panel;
    parts.closeMaps = picker.closeButton;
    return parts;
}

}  // namespace scene
