#pragma once
// The inventory with both of its grids, the craft-up and a bare overview, wired as the game wires
// them but without the scene's layout: cells carry every part a binder fills. Collection 1 holds
// craft material: two Common M4 skins, and of Uncommon an M4 skin, a Kunai and a sticker; then a
// charm. Fitting references: "0/3" and "1/4" are stickers, "0/4" and "1/5" charms.
#include <memory>
#include <stdexcept>
#include <string>

#include "craft/CraftSystem.h"
#include "inventory/InitInventory.h"
#include "inventory/InitSelectedInv.h"
#include "inventory/InventoryCallback.h"
#include "inventory/InventoryEngine.h"
#include "inventory/SelectedInventoryCallback.h"
#include "overview/ItemOverview.h"
#include "overview/StickersPosition.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "scene/RoomLinks.h"
#include "support/GameTestScene.h"

namespace testsupport {

class SelectionScene {
public:
    using C = mainDBTypes::Collection_;
    using K = mainDBTypes::ItemType;
    using R = mainDBTypes::RarityGradation;
    using T = mainDBTypes::Type;

    explicit SelectionScene(const std::filesystem::path& dir) : game(dir) {
        AddCraftMaterial();
        // The base scene has already filled collection 0 when this body runs, which is what makes
        // positions 3 and 4 valid to edit here.
        auto& fable = game.catalogue->mainDB_[0].collection;
        fable[3].texture = {"sticker/Dot"};
        fable[4].icon = {"charm/Bell/icon"};
        fable[4].texture = {"charm/Bell"};
        // Eight distinct colours replace the plain white ones of the base catalogue, so a test can
        // tell which entry of the table a colour came from. They differ only in the red byte, 1 to
        // 8.
        game.catalogue->rarityColor = {platform::Color::FromBytes(1, 0, 0), platform::Color::FromBytes(2, 0, 0),
                                       platform::Color::FromBytes(3, 0, 0), platform::Color::FromBytes(4, 0, 0),
                                       platform::Color::FromBytes(5, 0, 0), platform::Color::FromBytes(6, 0, 0),
                                       platform::Color::FromBytes(7, 0, 0), platform::Color::FromBytes(8, 0, 0)};
        inventory = &game.managers->AddComponent<InventoryEngine>();
        craft = &game.managers->AddComponent<CraftSystem>();
        overview = &game.managers->AddComponent<ItemOverview>();
        scene::LinkInventoryUpward(*inventory);
        platform::GameObject& page = game.scene.CreateObject("Inventory");
        inventory->scroll = &AddList<InitInventory, InventoryCallback>(page, "Scroll");
        inventory->selectScroll = &AddList<InitSelectedInv, SelectedInventoryCallback>(page, "SelectScroll");
        // The selection list starts hidden, so SelectionCell returns nullptr until something
        // activates it.
        inventory->selectScroll->SetActive(false);
        inventory->stickerAdditionButton = &page.AddChild("StickerAddition");
        inventory->stickerAdditionButton->SetActive(false);
        inventory->craftAdditionUI = &page.AddChild("CraftAddition");
        // The status text belongs to the inventory while the odds and message texts belong to the
        // craft system, yet the three hang under CraftAddition, so switching that one object hides
        // them together.
        inventory->craftStatus = &inventory->craftAdditionUI->AddChild("Status").AddComponent<platform::Text>();
        craft->oddsText = &inventory->craftAdditionUI->AddChild("Odds").AddComponent<platform::Text>();
        craft->message = &inventory->craftAdditionUI->AddChild("Message").AddComponent<platform::Text>();
        inventory->craftAdditionUI->SetActive(false);
        inventory->additionParent = &page.AddChild("ActionPanel");
        BuildOverview();
    }

    void Start() {
        game.Load();
        game.Frames(1);
    }
    std::vector<ItemData>& Entries() { return game.player->saveData.itemData; }
    const mainDBTypes::ObjectInfo::Collection& Record(int collection, int position) {
        return game.catalogue->mainDB_[static_cast<size_t>(collection)].collection[static_cast<size_t>(position)];
    }
    // Saves an entry named after the catalogue record at that collection and position, which must
    // exist because the lookup checks no bounds. AddSaved(1, 3, K::Knife) stores the name Kunai
    // "Edge" with collection 1. The kind is not derived from the record's type, so the caller must
    // pass the one that fits. Growing the vector can move the entries, so references taken from
    // Entries() earlier may dangle.
    void AddSaved(int collection, int position, K kind, std::vector<std::string> stickers = {"", "", "", ""},
                  std::string charm = "") {
        const auto& record = Record(collection, position);
        ItemData entry(record.name, static_cast<C>(collection), 5, std::move(stickers), {std::move(charm)}, 0, false);
        entry.type = kind;
        Entries().push_back(entry);
    }
    // Cases are listed in caseDB_ and not in a collection, so the name is stored as given, without
    // a Record lookup. The base catalogue has one case, and the quotes around Fable are part of
    // its name. The sticker and charm lists stay empty here, where AddSaved stores four sticker
    // slots and one charm.
    void AddSavedCase(std::string name) {
        ItemData entry(std::move(name), C::Fable, 0, {}, {}, 0, false);
        entry.type = K::Case;
        Entries().push_back(entry);
    }
    // The bound cell of a list showing index `name`, or nullptr.
    template <class Binder>
    Binder* Cell(platform::GameObject& list, int index) {
        return FindCell<Binder>(list, std::to_string(index));
    }
    InventoryCallback* InventoryCell(int index) { return Cell<InventoryCallback>(*inventory->scroll, index); }
    SelectedInventoryCallback* SelectionCell(int index) {
        return Cell<SelectedInventoryCallback>(*inventory->selectScroll, index);
    }
    // Enters the panel's state for the entry at `index`, as a tap on its cell does.
    void Target(int index) {
        // Only the target pointer is set: the cell's click handler does not run and no frame
        // passes, unlike in TapSelection.
        InventoryCallback* cell = InventoryCell(index);
        if (!cell) throw std::runtime_error("no inventory cell " + std::to_string(index));
        inventory->targetNow = &cell->Object();
    }
    void TapSelection(int index) {
        SelectedInventoryCallback* cell = SelectionCell(index);
        if (!cell) throw std::runtime_error("no selection cell " + std::to_string(index));
        // The handler is called directly with a default event, so hit testing takes no part. The
        // frame after it lets the scene react before the test looks.
        cell->OnPointerClick({});
        game.Frames(1);
    }

    // The scene in here holds the components; the pointers below do not own them and are null
    // until the constructor body has set them.
    GameTestScene game;
    InventoryEngine* inventory = nullptr;
    CraftSystem* craft = nullptr;
    ItemOverview* overview = nullptr;

private:
    // Positions count from zero in push order and references such as "1/4" and "1/5" depend on
    // them, so a new record belongs at the end. Inserting one before the sticker would turn "1/4"
    // into the Kunai or the new record.
    void AddCraftMaterial() {
        auto item = [](std::string name, T type, R rarity) {
            mainDBTypes::ObjectInfo::Collection record;
            record.name = std::move(name);
            record.type = type;
            record.rarity = rarity;
            record.collection = C::Scorpion;
            record.price = {4, 8};
            record.icon = {"icon/" + record.name};
            return record;
        };
        auto& scorpion = game.catalogue->mainDB_[1].collection;
        scorpion.push_back(item("M4 \"Drab\"", T::M4, R::Common));
        scorpion.push_back(item("M4 \"Dull\"", T::M4, R::Common));
        scorpion.push_back(item("M4 \"Bright\"", T::M4, R::Uncommon));
        scorpion.push_back(item("Kunai \"Edge\"", T::Kunai, R::Uncommon));
        scorpion.push_back(item("Sticker \"Up\"", T::Sticker, R::Uncommon));
        // back() is the record just pushed, so this line must stay directly after its push_back;
        // with another push in between, the texture would land on the wrong record.
        scorpion.back().texture = {"sticker/Up"};
        scorpion.push_back(item("Charm \"Knot\"", T::Charm, R::Uncommon));
        scorpion.back().texture = {"charm/Knot"};
        scorpion.back().mesh = {"mesh/Knot"};
    }

    // Builds one list and returns its scroll object. Source goes on the list and Binder on the
    // cell template, so both lists share this code and differ just in those two types.
    // Binder::item is the icon image, whereas Source::item is the whole template.
    template <class Source, class Binder>
    platform::GameObject& AddList(platform::GameObject& page, const char* name) {
        platform::GameObject& scroll = page.AddChild(name);
        // An area of 1000 by 600 with cells of 100 by 100 gives ten columns (10 x 100 = 1000) and
        // six rows, so about sixty entries fit at once. An entry further down may have no cell
        // until the list is scrolled.
        scroll.rect = platform::RectLayout::Centered({0, 0}, {1000, 600});
        auto& list = scroll.AddComponent<platform::RecyclingListView>();
        list.cellSize = {100, 100};
        list.columns = 10;
        list.EnsureViewport();
        auto& source = scroll.AddComponent<Source>();
        // The name is not a number, so a lookup by index cannot mistake the template for a cell.
        platform::GameObject& cell = scroll.AddChild("Template");
        auto& binder = cell.AddComponent<Binder>();
        binder.item = &cell.AddChild("Icon").AddComponent<platform::Image>();
        binder.rarity = &cell.AddChild("Rarity").AddComponent<platform::Image>();
        binder._name = &cell.AddChild("Name").AddComponent<platform::Text>();
        for (size_t i = 0; i < 4; ++i)
            binder.stickers[i] = &cell.AddChild("Sticker" + std::to_string(i)).AddComponent<platform::Image>();
        binder.charm = &cell.AddChild("Charm").AddComponent<platform::Image>();
        binder.pattern = &cell.AddChild("Pattern");
        binder.stattrack = &cell.AddChild("StatTrack");
        binder.use = &cell.AddChild("Use");
        // InventoryCallback need not have a selected member: if constexpr drops this statement
        // when the function is built for it, where a plain if would require one.
        if constexpr (std::is_same_v<Binder, SelectedInventoryCallback>) binder.selected = &cell.AddChild("Selected");
        cell.SetActive(false);
        source.item = &cell;
        return scroll;
    }

    void BuildOverview() {
        platform::GameObject& root = game.scene.CreateObject("Overview");
        overview->mainObj = &root;
        overview->transparentSprite = {"art/transparent"};
        overview->models = &root.AddChild("models");
        overview->models->AddChild("AKR").AddComponent<StickersPosition>();
        overview->charmMaterial = std::make_shared<platform::Material>("Lit");
        for (size_t i = 0; i < 4; ++i) {
            overview->stickersMaterial[i] = std::make_shared<platform::Material>("StickerSlot");
            overview->stickers[i] = &root.AddChild("Slot" + std::to_string(i));
            overview->stickerIcon[i] = &root.AddChild("Icon" + std::to_string(i)).AddComponent<platform::Image>();
        }
        overview->selectStickerButton = &root.AddChild("ApplySticker");
        overview->setCharm = &root.AddChild("AttachCharm");
        overview->stickersMain = &root.AddChild("Slots");
        for (size_t i = 0; i < 4; ++i)
            overview->stickersMain->AddChild(std::to_string(i)).AddComponent<platform::Image>();
        overview->charmMain = &root.AddChild("CharmMain");
        overview->charm = &overview->charmMain->AddComponent<platform::MeshRenderer>();
        overview->charmCollider = &overview->charmMain->AddComponent<platform::MeshCollider>();
        overview->charmMain->SetActive(false);
        root.SetActive(false);
    }

    // Searches depth first and returns the first match, or nullptr. A match must be active in the
    // hierarchy, carry the exact name ("3" does not match "13") and hold the Binder. An object
    // with the right name but no Binder is passed over and its children are still searched.
    template <class Binder>
    static Binder* FindCell(platform::GameObject& from, const std::string& name) {
        for (size_t i = 0; i < from.ChildCount(); ++i) {
            platform::GameObject& child = *from.Child(i);
            if (child.IsActiveInHierarchy() && child.Name() == name)
                if (auto* binder = child.GetComponent<Binder>()) return binder;
            if (Binder* deeper = FindCell<Binder>(child, name)) return deeper;
        }
        return nullptr;
    }
};

}  // namespace testsupport
