#include "app/Monkey.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "cases/CaseLogic.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "inventory/InventoryView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/RecyclingListView.h"

namespace app {
namespace {

using ItemType = mainDBTypes::ItemType;

// A disabled component takes nothing. A button is judged by IsInteractable alone, before the
// handler interfaces are tried, so one that is switched off does not count even if it also handles
// clicks.
bool TakesPointerInput(const platform::Component& component) {
    if (!component.IsEnabled()) return false;
    if (const auto* button = dynamic_cast<const platform::Button*>(&component)) return button->IsInteractable();
    return dynamic_cast<const platform::IPointerClickHandler*>(&component) ||
           dynamic_cast<const platform::IPointerDownHandler*>(&component) ||
           dynamic_cast<const platform::IDragHandler*>(&component) ||
           dynamic_cast<const platform::IScrollHandler*>(&component);
}

void Collect(platform::GameObject& object, std::vector<platform::GameObject*>& out,
             const std::vector<const platform::GameObject*>& leftOut) {
    if (!object.IsActiveSelf() || std::ranges::find(leftOut, &object) != leftOut.end()) return;
    for (const auto& component : object.Components())
        if (TakesPointerInput(*component)) {
            out.push_back(&object);
            break;
        }
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), out, leftOut);
}

std::string Describe(const char* what, const platform::GameObject& target) { return what + (" " + target.Path()); }

// Rounds to whole numbers for the report only; the input itself uses the exact values.
std::string Point(glm::vec2 at) {
    return std::to_string(int(std::lround(at.x))) + "," + std::to_string(int(std::lround(at.y)));
}

// Keys a player's keyboard sends; the game answers some (Escape), the focused field others.
constexpr const char* KeyNames[] = {"Escape", "Return", "Backspace", "Tab", "Space", "Left", "Right",
                                    "Up",     "Down",   "Delete",    "A",   "1",     "Home", "End"};
// Pieces of typed text: plain, digits, Cyrillic, emoji, markup the labels interpret, controls.
constexpr const char* TextPieces[] = {"a", "Zed", "0",   "42",       "-7",         "1e9", "Пётр",
                                      "ё", "🎯",   "<b>", "</color>", "<size=900>", "\"",  "\\",
                                      " ", "\t",  "%s",  "\xC3\x28", "\x01"};

std::string RecentErrors() {
    std::string lines;
    for (const platform::LogLine& line : platform::Log::Recent())
        if (line.level == platform::LogLevel::Error) lines += (lines.empty() ? "" : "; ") + line.text;
    return lines;
}

}  // namespace

Monkey::Monkey(GameHost& host, HeadlessRunner& runner, uint64_t seed)
    : host(host), runner(runner), seed(seed), random(seed), errorsSeen(platform::Log::ErrorCount()) {
    if (CaseLogic* cases = CaseLogic::instance)
        spinEnds = cases->OnSpinEndedWithoutDrop.Subscribe([this] { ++spinsWithoutDrop; });
    for (const char* path : {"Canvas/SaveTransfer/Confirm/Box/Replace", "Canvas/SaveImported/Box/Quit"})
        if (const platform::GameObject* control = host.GetScene().Find(path)) runEnders.push_back(control);
}

bool Monkey::EndsTheRun(const platform::GameObject* object) const {
    for (const platform::GameObject* up = object; up; up = up->Parent())
        if (std::ranges::find(runEnders, up) != runEnders.end()) return true;
    return false;
}

platform::PointerInput& Monkey::Input() const { return *host.GetScene().GetSystem<platform::PointerInput>(); }

// Returns true when all events passed. Events count from 1, so a report for event 250 means that
// the same seed with 250 events is enough to reach it again.
bool Monkey::Run(int64_t events, std::ostream& err) {
    for (int64_t event = 1; event <= events; ++event) {
        std::string description;
        try {
            description = NextEvent();
        } catch (const std::exception& error) {
            // The opening words matter: the test below recognises an escaped exception by them and
            // reports it without asking BrokenRule.
            description = "an exception escaped: " + std::string(error.what());
        }
        // Added before the rules are tested, so the event that broke one is the last line of the
        // report.
        recent.push_back("#" + std::to_string(event) + " " + description);
        if (recent.size() > EventsShown) recent.pop_front();
        const std::string broken = description.rfind("an exception escaped", 0) == 0 ? description : BrokenRule();
        if (broken.empty()) continue;
        err << "brasklin-sim: monkey: seed " << seed << ", event " << event << ": " << broken << "\n";
        err << "brasklin-sim: monkey: the last " << recent.size() << " events:\n";
        for (const std::string& line : recent) err << "  " << line << '\n';
        return false;
    }
    return true;
}

std::string Monkey::NextEvent() {
    // The limits are cumulative: of the values 0 to 99, 45 tap, 15 drag, 8 turn the wheel, 12
    // press a key, 10 type and 10 wait. A roll of 67 is not below 60 but is below 68, so it turns
    // the wheel.
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 45) return Tap();
    if (roll < 60) return Drag();
    if (roll < 68) return Wheel();
    if (roll < 80) return Key();
    if (roll < 90) return Text();
    return Wait();
}

std::vector<platform::GameObject*> Monkey::Targets() const {
    std::vector<platform::GameObject*> found;
    if (platform::GameObject* canvas = host.GetScene().Find("Canvas")) Collect(*canvas, found, runEnders);
    return found;
}

// A target that the pointer would reach at its centre, or nullptr (then a random point serves).
// The cells of a list share one parent: together they weigh as much as one control, so forty
// shop cells do not crowd out the tab bar.
platform::GameObject* Monkey::PickTarget() {
    std::vector<platform::GameObject*> targets = Targets();
    std::map<const platform::GameObject*, int> siblings;
    for (const platform::GameObject* target : targets) ++siblings[target->Parent()];
    std::vector<double> weights;
    // With 40 cells under one parent and a lone button under another, a cell weighs 1/40 = 0.025
    // and the button 1, so the first draw takes the button half the time.
    for (const platform::GameObject* target : targets) weights.push_back(1.0 / siblings[target->Parent()]);
    for (int attempt = 0; attempt < 8 && !targets.empty(); ++attempt) {
        const size_t at = std::discrete_distribution<size_t>(weights.begin(), weights.end())(random);
        platform::GameObject* hit = Input().HitTest(Input().CanvasToScreen(targets[at]->WorldRect().Center()));
        // The hit may be something inside the target, so the target counts as reached when it is
        // the object hit or one of its ancestors. If nothing was hit, the loop does not run.
        for (platform::GameObject* up = hit; up; up = up->Parent())
            if (up == targets[at]) return targets[at];
        weights[at] = 0;
    }
    return nullptr;
}

glm::vec2 Monkey::RandomPoint() {
    const glm::vec2 size = Input().ScreenSize();
    return {std::uniform_real_distribution<float>(0, size.x)(random),
            std::uniform_real_distribution<float>(0, size.y)(random)};
}

std::string Monkey::Tap() {
    // One tap in five lands anywhere at all, so empty space and covered controls get taps too.
    platform::GameObject* target = std::uniform_int_distribution<int>(0, 4)(random) ? PickTarget() : nullptr;
    if (target && Input().TapObject(*target)) {
        // Described first: the tap may destroy its target (a filter chip, say) during the frame.
        std::string done = Describe("tap", *target);
        runner.RunFrames(1);
        return done;
    }
    const glm::vec2 at = RandomPoint();
    if (EndsTheRun(Input().HitTest(at))) {
        runner.RunFrames(1);
        return "no tap at " + Point(at) + ": it would end the run";
    }
    Input().QueuePointerDown(at);
    Input().QueuePointerUp(at);
    runner.RunFrames(1);
    return "tap at " + Point(at);
}

std::string Monkey::Drag() {
    std::uniform_real_distribution<float> distance(-900, 900);
    const float dx = distance(random), dy = distance(random);
    platform::GameObject* target = PickTarget();
    if (target && Input().DragObject(*target, dx, dy)) {
        std::string done = Describe("drag", *target) + " by " + Point({dx, dy});
        runner.RunFrames(platform::PointerInput::DragFrames + 1);
        return done;
    }
    const glm::vec2 from = RandomPoint();
    // Not clamped to the screen: from x = 100 with dx = -900 the drag ends at -800, so releases
    // outside the window are tried too.
    const glm::vec2 to = from + glm::vec2(dx, dy);
    Input().QueuePointerDown(from);
    // Three evenly spaced moves, the last one at the end point: a drag of 90 along x passes 30, 60
    // and 90. The cast to float keeps step / 3 from being an integer division.
    for (int step = 1; step <= 3; ++step) Input().QueuePointerMove(from + (to - from) * (float(step) / 3));
    Input().QueuePointerUp(to);
    runner.RunFrames(2);
    return "drag from " + Point(from) + " to " + Point(to);
}

std::string Monkey::Wheel() {
    const float notches = float(std::uniform_int_distribution<int>(-5, 5)(random));
    platform::GameObject* target = PickTarget();
    const glm::vec2 at = target ? Input().CanvasToScreen(target->WorldRect().Center()) : RandomPoint();
    // Put together before the frame runs, while the target still exists.
    std::string done = "wheel " + std::to_string(int(notches)) + " at " + (target ? target->Path() : Point(at));
    Input().QueueWheel({0, notches}, at);
    runner.RunFrames(1);
    return done;
}

std::string Monkey::Key() {
    // The distribution includes both ends, hence the minus 1: the 14 names are drawn as 0 to 13.
    const char* name = KeyNames[std::uniform_int_distribution<size_t>(0, std::size(KeyNames) - 1)(random)];
    Input().QueueKey(name);
    runner.RunFrames(1);
    return std::string("key ") + name;
}

// Pieces are joined with nothing between them and may repeat, so a label can be handed a closing
// tag that nothing opened.
std::string Monkey::RandomText() {
    std::string text;
    const int pieces = std::uniform_int_distribution<int>(1, 6)(random);
    for (int i = 0; i < pieces; ++i)
        text += TextPieces[std::uniform_int_distribution<size_t>(0, std::size(TextPieces) - 1)(random)];
    return text;
}

std::string Monkey::Text() {
    const std::string text = RandomText();
    std::vector<platform::GameObject*> fields;
    for (platform::GameObject* target : Targets())
        if (target->GetComponent<platform::InputField>()) fields.push_back(target);
    // The coin is tossed only when there is a field to type into. On the other side of the coin,
    // without a field, or when the field refuses, the text is queued below with no target named.
    if (!fields.empty() && std::uniform_int_distribution<int>(0, 1)(random)) {
        platform::GameObject* field = fields[std::uniform_int_distribution<size_t>(0, fields.size() - 1)(random)];
        if (Input().TypeInto(*field, text)) {
            std::string done = Describe("type into", *field) + ": " + text;
            runner.RunFrames(2);
            return done;
        }
    }
    Input().QueueText(text);
    runner.RunFrames(1);
    return "text " + text;
}

std::string Monkey::Wait() {
    // Now and then the game is paused and resumed, as a player switching away does: that saves.
    if (std::uniform_int_distribution<int>(0, 19)(random) == 0) {
        // No frame runs between pause and resume; the one after them lets the game go on before
        // the rules are tested. One wait in 20 comes here and one event in 10 is a wait, so about
        // one event in 200 does this.
        host.Pause(true);
        host.Pause(false);
        runner.RunFrames(1);
        return "pause and resume";
    }
    // At the fixed step of 1/60 s, 90 frames are 1.5 s of game time.
    const int frames = std::uniform_int_distribution<int>(1, 90)(random);
    runner.RunFrames(frames);
    return "wait " + std::to_string(frames) + " frames";
}

std::string Monkey::BrokenRule() {
    // Before the log is cleared below: its lines say why the spin found nothing.
    if (spinsWithoutDrop > 0) {
        spinsWithoutDrop = 0;
        return "a case spin ended without a drop (" + RecentErrors() + ")";
    }
    const uint64_t errors = platform::Log::ErrorCount();
    if (errors != errorsSeen) {
        for (const platform::LogLine& line : platform::Log::Recent())
            if (line.level == platform::LogLevel::Error &&
                (line.text.rfind("Exception in", 0) == 0 || line.text.rfind("Unknown exception in", 0) == 0))
                return "an exception escaped a hook: " + line.text;
        // Only new lines are looked at next time.
        platform::Log::ClearRecent();
        errorsSeen = errors;
    }
    const PlayerData* player = PlayerData::instance;
    if (!player) return "there is no player data";
    const SaveData& save = player->saveData;
    if (!(save.gold >= 0) || !(save.coin >= 0))
        return "a balance below 0: gold " + std::to_string(save.gold) + ", coin " + std::to_string(save.coin);
    const auto& entries = save.itemData;
    if (save.selectedWeapon != -1) {
        const bool names = save.selectedWeapon >= 0 && size_t(save.selectedWeapon) < entries.size() &&
                           entries[size_t(save.selectedWeapon)].type == ItemType::Weapon;
        if (!names) return "selectedWeapon " + std::to_string(save.selectedWeapon) + " names no weapon entry";
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const ItemData& entry = entries[i];
        if (entry.type == ItemType::Case) continue;
        if (entry.info.stickers.size() != 4 || entry.info.charm.size() != 1)
            return "entry " + std::to_string(i) + " (" + entry.info.name + ") has " +
                   std::to_string(entry.info.stickers.size()) + " sticker slots and " +
                   std::to_string(entry.info.charm.size()) + " charm slots";
    }
    const InventoryEngine* inventory = InventoryEngine::instance;
    const platform::RecyclingListView* list =
        inventory && inventory->scroll ? inventory->scroll->GetComponent<platform::RecyclingListView>() : nullptr;
    // A search shows fewer entries than there are: the list then counts what its view shows.
    InventoryView* view = inventory && inventory->scroll ? inventory->scroll->GetComponent<InventoryView>() : nullptr;
    const size_t shown = view ? size_t(view->Count()) : entries.size();
    if (list && size_t(list->TotalCount()) != shown)
        return "the inventory list counts " + std::to_string(list->TotalCount()) + " cells for " +
               std::to_string(shown) + " entries shown";
    if (view && mainDB::instance) {
        const std::vector<int> fresh = InventoryOrder(entries, *mainDB::instance, view->Sort(), view->Search());
        for (size_t i = 0; i < fresh.size(); ++i)
            if (view->SavedIndexAt(static_cast<int>(i)) != fresh[i])
                return "the inventory view shows entry " + std::to_string(view->SavedIndexAt(static_cast<int>(i))) +
                       " at position " + std::to_string(i) + " where its order puts " + std::to_string(fresh[i]);
    }
    return "";
}

}  // namespace app
