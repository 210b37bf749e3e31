#include "scene/minigames/MiniGamesHub.h"

#include <string>

#include "art/MiniGamePainter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/PageArea.h"
#include "scene/common/UiFactory.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float TileWidth = 460;
constexpr float TileHeight = 640;
constexpr float TileGap = 40;
constexpr float PictureSize = 340;
constexpr float ComingAlpha = 0.35f;

void AddTile(platform::GameObject& row, size_t index, std::string_view name) {
    const float x = (static_cast<float>(index) - (MiniGameTiles.size() - 1) / 2.0f) * (TileWidth + TileGap);
    const std::string game(name);
    platform::Button& tile = AddButton(row, game, At(x, 0, TileWidth, TileHeight), "", nullptr, Theme::Panel);
    platform::GameObject& object = tile.Object();
    AddPanel(object, "Stage", At(0, 90, PictureSize + 40, PictureSize + 40), Theme::PanelRaised, Theme::Radius)
        .raycastTarget = false;
    AddImage(object, "Picture", At(0, 90, PictureSize, PictureSize), std::string(art::MiniGameArtPrefix) + game);
    AddLabel(object, "Name", At(0, -170, TileWidth - 40, 80), Key{"MiniGame" + game}, 44).overflow =
        platform::TextOverflow::ShrinkToFit;
    platform::GameObject& coming = AddPanel(object, "Coming", At(0, -255, 300, 56), Theme::AccentDark, 28).Object();
    coming.GetComponent<platform::Image>()->raycastTarget = false;
    AddLabel(coming, "Label", Fill(6), Key{"ComingSoon"}, 28);
    // Not playable yet: the tile takes the press and does nothing, and looks it.
    tile.interactable = false;
    object.Find("Picture")->GetComponent<platform::Image>()->color = {1, 1, 1, ComingAlpha};
}

}  // namespace

MiniGamesHub BuildMiniGamesHub(platform::GameObject& pages) {
    MiniGamesHub hub;
    hub.page = &AddObject(pages, "MiniGames", PageArea());
    hub.tiles = &AddObject(*hub.page, "Tiles", Fill());
    // The tiles stay in one row: a canvas narrower than the row shows it smaller.
    const float rowWidth = static_cast<float>(MiniGameTiles.size()) * (TileWidth + TileGap);
    hub.tiles->AddComponent<ShrinkToFit>().minimumSize = {rowWidth, TileHeight + TileGap};
    for (size_t i = 0; i < MiniGameTiles.size(); ++i) AddTile(*hub.tiles, i, MiniGameTiles[i]);
    return hub;
}

bool HangMiniGame(const MiniGamesHub& hub, std::string_view tile, std::function<void()> open) {
    platform::GameObject* object = hub.tiles ? hub.tiles->Find(tile) : nullptr;
    auto* button = object ? object->GetComponent<platform::Button>() : nullptr;
    // Everything is checked before the first change, so a missing row, an unknown name or an empty
    // handler leaves the tile as it was.
    if (!button || !open) return false;
    button->interactable = true;
    button->onClick.AddListener(std::move(open));
    object->Find("Picture")->GetComponent<platform::Image>()->color = platform::Color::White();
    object->Find("Coming")->SetActive(false);
    return true;
}

bool HangMiniGame(const MiniGamesHub& hub, std::string_view tile, platform::GameObject& screen) {
    platform::GameObject* target = &screen;
    // Only the panel's address is kept, so the panel must live as long as the tile can be pressed.
    return HangMiniGame(hub, tile, [target] { target->SetActive(true); });
}

}  // namespace scene
