#include "scene/collectionbook/CollectionBookFeature.h"

#include <string>

#include "catalogue/BalanceFormat.h"
#include "catalogue/CollectionName.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "collectionbook/CollectionBook.h"
#include "localization/LocalizedFormat.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/collectionbook/CollectionBookScreen.h"
#include "scene/common/SceneContext.h"
#include "scene/common/ScrollView.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"
#include "ui/Scroll.h"

namespace scene {
namespace {

// Fifteen cells fit the narrowest list (a 2:1 window); no collection has more than two rows.
constexpr int Columns = 15;
// A full row takes 15 * (116 + 12) - 12 = 1908 units, or 1956 with the padding on both sides.
constexpr float Cell = 116;
constexpr float CellGap = 12;
constexpr float HeaderHeight = 100;
constexpr float BlockPadding = 24;
constexpr float BlockGap = 20;

// Rounds up to whole rows: 15 items need one row and 100 + 128 + 24 = 252 units, 16 need two and
// 380, and an empty collection still gets 124. BuildScreen sizes the list with this and AddBlock
// sizes the blocks with it, so the two agree.
float BlockHeight(size_t items) {
    const size_t rows = (items + Columns - 1) / Columns;
    return HeaderHeight + float(rows) * (Cell + CellGap) + BlockPadding;
}

void AddRewardControls(platform::GameObject& block, CollectionBlockParts& parts, CollectionBookScreen& screen,
                       int collection) {
    const std::string reward = FormatCoin(CollectionBook::RewardGold);
    const platform::RectLayout right{{1, 1}, {1, 1}, {1, 1}, {-BlockPadding, -14}, {480, 76}};
    CollectionBookScreen* book = &screen;
    platform::Button& claim = AddButton(
        block, "Claim", right, "", [book, collection] { book->Claim(collection); }, Theme::AccentDark);
    platform::Text& claimLabel = AddLabel(claim.Object(), "Label", Fill(8), "", 32);
    claimLabel.raycastTarget = false;
    claimLabel.Object().AddComponent<LocalizedFormat>("Claim {0} Gold", reward, &claimLabel);
    parts.claim = &claim.Object();

    parts.paid = &AddLabel(block, "Paid", right, Key{"CollectionBookPaid"}, 32, platform::TextAlignment::MiddleRight,
                           Theme::Accent)
                      .Object();
    platform::Text& pending =
        AddLabel(block, "Pending", right, "", 30, platform::TextAlignment::MiddleRight, Theme::TextDim);
    pending.Object().AddComponent<LocalizedFormat>("Reward: {0} Gold", reward, &pending);
    parts.pending = &pending.Object();
}

float AddBlock(platform::GameObject& list, float top, const CatalogueData::ObjectInfo& info, int collection,
               CollectionBookScreen& screen) {
    const float height = BlockHeight(info.collection.size());
    platform::GameObject& block =
        AddPanel(list, "Collection" + std::to_string(collection), {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-80, height}})
            .Object();
    CollectionBlockParts parts;
    parts.top = top;
    AddImage(block, "Icon", TopLeft(BlockPadding, 14, 76, 76), info.collectionIcon.name).raycastTarget = false;
    platform::Text& name =
        AddLabel(block, "Name", TopLeft(120, 14, 1000, 76), CollectionDisplayName(mainDBTypes::Collection_(collection)),
                 40, platform::TextAlignment::MiddleLeft);
    name.overflow = platform::TextOverflow::ShrinkToFit;
    name.wordWrap = false;
    parts.count = &AddLabel(block, "Count", {{1, 1}, {1, 1}, {1, 1}, {-540, -14}, {240, 76}}, "", 38,
                            platform::TextAlignment::MiddleRight);
    AddRewardControls(block, parts, screen, collection);
    for (size_t i = 0; i < info.collection.size(); ++i) {
        const float x = BlockPadding + float(i % Columns) * (Cell + CellGap);
        const float y = HeaderHeight + float(i / Columns) * (Cell + CellGap);
        platform::Image& cell =
            AddPanel(block, "Item" + std::to_string(i), TopLeft(x, y, Cell, Cell), Theme::Backdrop, 12);
        platform::Image& icon = AddImage(cell.Object(), "Icon", Fill(8), info.collection[i].icon.name);
        icon.raycastTarget = false;
        parts.cells.push_back(&cell);
        parts.icons.push_back(&icon);
    }
    screen.blocks.push_back(std::move(parts));
    return height;
}

CollectionBookScreen& BuildScreen(platform::GameObject& canvas, const CatalogueData& catalogue) {
    platform::GameObject& root = AddPanel(canvas, "CollectionBook", Fill(), Theme::Backdrop, 0).Object();
    auto& screen = root.AddComponent<CollectionBookScreen>();
    screen.catalogue = &catalogue;
    AddLabel(root, "Caption", {{0, 1}, {0, 1}, {0, 1}, {60, -30}, {900, 80}}, Key{"CollectionBookCaption"}, 56,
             platform::TextAlignment::MiddleLeft, Theme::Accent);
    AddLabel(root, "Hint", {{0, 1}, {0, 1}, {0, 1}, {60, -105}, {1100, 50}}, Key{"CollectionBookHint"}, 30,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    screen.summary = &AddLabel(root, "Summary", {{1, 1}, {1, 1}, {1, 1}, {-330, -40}, {420, 70}}, "", 36,
                               platform::TextAlignment::MiddleRight);
    CollectionBookScreen* shown = &screen;
    platform::Button& close = AddButton(root, "Close", {{1, 1}, {1, 1}, {1, 1}, {-40, -30}, {240, 90}}, Key{"Close"},
                                        [shown] { shown->Close(); });
    root.AddComponent<Closable>(&close);

    platform::GameObject& viewport =
        AddObject(root, "Collections", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -80}, {-80, -200}});
    float height = 0;
    for (const auto& info : catalogue.mainDB_) height += BlockHeight(info.collection.size()) + BlockGap;
    screen.list = &AddScrollView(viewport, "List", height);
    platform::GameObject& list = *screen.list->content;
    float top = 0;
    for (size_t i = 0; i < catalogue.mainDB_.size(); ++i)
        top += AddBlock(list, top, catalogue.mainDB_[i], int(i), screen) + BlockGap;
    root.SetActive(false);
    return screen;
}

}  // namespace

void AddCollectionBookFeature(SceneContext& context) {
    CollectionBookScreen& screen = BuildScreen(context.Canvas(), *context.managers.catalogue);
    screen.player = context.managers.player;
    context.layers.Place(Layer::Screens, screen.Object());
    platform::GameObject* progress = context.pages.Find("Account/Progress");
    if (!progress) return;
    CollectionBookScreen* opened = &screen;
    AddButton(
        *progress, "CollectionBook", At(440, 300, 380, 80), Key{"AccountCollectionBook"}, [opened] { opened->Open(); },
        Theme::AccentDark);
}

}  // namespace scene
