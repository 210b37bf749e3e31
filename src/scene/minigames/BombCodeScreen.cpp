#include "scene/minigames/BombCodeScreen.h"

#include <string>

#include "art/RangeAndBombArt.h"
#include "minigames/bomb/BombSounds.h"
#include "minigames/bomb/GameTwoLogic.h"
#include "minigames/bomb/KeypadKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/UiFactory.h"
#include "scene/minigames/GameHud.h"
#include "scene/minigames/MapPicker.h"

namespace scene {
namespace {

using platform::GameObject;

constexpr float KeySize = 128;
constexpr float KeyGap = 18;
constexpr platform::Color DeviceColour = platform::Color::FromBytes(40, 44, 38);
constexpr platform::Color ScreenColour = platform::Color::FromBytes(14, 26, 16);
constexpr platform::Color ScreenText = platform::Color::FromBytes(120, 240, 130);
constexpr platform::Color KeyColour = platform::Color::FromBytes(70, 76, 66);
constexpr platform::Color ArmedLight = platform::Color::FromBytes(230, 50, 40);

// Three columns of 1-9 and a 0 under the middle, as on a phone's keypad.
glm::vec2 KeyPlace(int digit) {
    const int index = digit == 0 ? 10 : digit - 1;
    const float column = static_cast<float>(index % 3) - 1, row = static_cast<float>(index / 3);
    return {column * (KeySize + KeyGap), 1.5f * (KeySize + KeyGap) - row * (KeySize + KeyGap)};
}

void AddKeypad(GameObject& device, GameTwoLogic& bomb, KeypadKeys& keys) {
    GameObject& keypad = AddObject(device, "Keypad", At(0, -160, 3 * KeySize + 2 * KeyGap, 4 * KeySize + 3 * KeyGap));
    GameTwoLogic* logic = &bomb;
    for (int digit = 0; digit < 10; ++digit) {
        const glm::vec2 at = KeyPlace(digit);
        platform::Button& key = AddButton(keypad, "Key" + std::to_string(digit), At(at.x, at.y, KeySize, KeySize),
                                          std::to_string(digit), [logic, digit] { logic->Input(digit); }, KeyColour);
        key.Object().Find("Label")->GetComponent<platform::Text>()->fontSize = 58;
        keys.keys[static_cast<size_t>(digit)] = &key;
    }
}

void AddDevice(GameObject& screen, GameTwoLogic& bomb, KeypadKeys& keys) {
    GameObject& device = AddPanel(screen, "Device", At(0, -20, 760, 940), DeviceColour, 28).Object();
    AddPanel(device, "Light", At(-330, 420, 28, 28), ArmedLight, 14).raycastTarget = false;
    bomb.passwordSup = &AddLabel(device, "Code", At(0, 395, 640, 80), "", 52, platform::TextAlignment::MiddleCenter,
                                 Theme::Accent);
    GameObject& display = AddPanel(device, "Display", At(0, 285, 660, 120), ScreenColour, 14).Object();
    bomb.passwordInput = &AddLabel(display, "Entry", Fill(12), "", 80, platform::TextAlignment::MiddleCenter, ScreenText);
    bomb.passwordInput->richText = false;
    AddLabel(device, "Prompt", At(0, 192, 700, 50), Key{"BombTypeTheCode"}, 30, platform::TextAlignment::MiddleCenter,
             Theme::TextDim);
    AddKeypad(device, bomb, keys);
}

GameObject& BuildGame(GameObject& canvas, const CatalogueData& catalogue, platform::Button*& exit) {
    GameObject& screen = AddPanel(canvas, "BombCode", Fill(), Theme::Backdrop, 0).Object();
    auto& bomb = screen.AddComponent<GameTwoLogic>();
    auto& keys = screen.AddComponent<KeypadKeys>();
    for (int map = 0; map < art::BombMapCount; ++map) bomb.maps.push_back({{"art/bomb/map" + std::to_string(map)}});
    bomb.BG = &AddImage(screen, "BG", Fill());
    bomb.BG->preserveAspect = false;
    AddDevice(screen, bomb, keys);
    const GameHudParts hud = BuildGameHud(screen, catalogue);
    bomb.gold = hud.gold;
    bomb.coin = hud.coin;
    bomb.bombPlanted = hud.counter;
    auto& keySound = screen.AddChild("KeySound").AddComponent<platform::AudioSource>();
    keySound.clip = BombSounds::KeyPress();
    bomb.player = &keySound;
    auto& plantedSound = screen.AddChild("PlantedSound").AddComponent<platform::AudioSource>();
    plantedSound.clip = BombSounds::Planted();
    bomb.planted = &plantedSound;
    exit = &AddCornerCloseButton(screen);
    GameTwoLogic* logic = &bomb;
    exit->onClick.AddListener([logic] { logic->ExitGame(); });
    screen.SetActive(false);
    return screen;
}

}  // namespace

BombCodeParts BuildBombCode(GameObject& canvas, const CatalogueData& catalogue, const MiniGamesHub& hub) {
    BombCodeParts parts;
    parts.game = &BuildGame(canvas, catalogue, parts.exit);
    GameTwoLogic* logic = parts.game->GetComponent<GameTwoLogic>();
    const MapPickerParts picker = BuildMapPicker(canvas, "BombCodeMaps", "MiniGameBombCode", "BombChooseMap",
                                                 {{"art/bomb/map0", "BombMap0"}, {"art/bomb/map1", "BombMap1"}},
                                                 [logic](int map) { logic->StartGame(map); });
    // Under the game, so leaving it comes back to the maps.
    picker.panel->SetSiblingIndex(parts.game->SiblingIndex());
    parts.maps = picker.panel;
    parts.closeMaps = picker.closeButton;
    HangMiniGame(hub, "BombCode", *picker.panel);
    return parts;
}

}  // namespace scene
