#include "scene/savenotice/SaveNotice.h"

#include "catalogue/PlayerData.h"
#include "catalogue/SaveLimits.h"
#include "localization/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"
#include "ui/ShrinkToFit.h"

namespace scene {

void SaveNotice::Follow(platform::Event<const std::string&>& failed) {
    failures = failed.Subscribe([this](const std::string& why) { Show(why); });
}

void SaveNotice::Follow(platform::Event<>& refusals, std::function<std::string()> why) {
    failures = refusals.Subscribe([this, why = std::move(why)] { Show(why()); });
}

void SaveNotice::Show(const std::string& why) {
    // Without a label the banner still appears, just with no reason.
    if (reason) reason->text = why;
    Object().SetActive(true);
}

SaveNoticeParts BuildSaveNotice(platform::GameObject& canvas, std::string_view name, std::string_view titleKey,
                                float top) {
    platform::GameObject& banner =
        AddPanel(canvas, std::string(name), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {1400, 190}},
                 Theme::PanelRaised)
            .Object();
    // Centred under the top edge, and smaller where a larger interface scale leaves less than its width.
    banner.AddComponent<ShrinkToFit>();
    AddLabel(banner, "Title", TopLeft(40, 18, 1040, 70), Key{std::string(titleKey)}, 40,
             platform::TextAlignment::MiddleLeft, Theme::Accent);
    SaveNoticeParts parts;
    parts.banner = &banner;
    parts.reason = &AddLabel(banner, "Reason", TopLeft(40, 96, 1040, 70), "", 30, platform::TextAlignment::MiddleLeft,
                             Theme::TextDim);
    // A reason in a longer language, or the save's own with its count, still shows to its end.
    parts.reason->overflow = platform::TextOverflow::ShrinkToFit;
    parts.closeButton = &AddButton(
        banner, "Close", TopLeft(1120, 55, 240, 80), Key{"Close"}, [&banner] { banner.SetActive(false); },
        Theme::AccentDark);
    banner.SetActive(false);
    return parts;
}

namespace {

SaveNotice& AddNotice(SceneContext& context, const SaveNoticeParts& parts) {
    context.layers.Place(Layer::Prompts, *parts.banner);
    parts.banner->AddComponent<Closable>(parts.closeButton);
    auto& notice = parts.banner->AddComponent<SaveNotice>();
    notice.reason = parts.reason;
    return notice;
}

std::string InventoryFullReason() {
    return LocalizeFormat("InventoryFullReason", std::to_string(SaveLimits::MaxEntries));
}

}  // namespace

void AddSaveNoticeFeature(SceneContext& context, platform::Event<const std::string&>& historyFailures) {
    PlayerData& player = *context.managers.player;
    AddNotice(context, BuildSaveNotice(context.Canvas())).Follow(player.OnSaveFailed);
    // Below the save's banner: both may show at once when the data folder cannot be written.
    AddNotice(context, BuildSaveNotice(context.Canvas(), "HistoryNotice", "HistoryFailed", 230))
        .Follow(historyFailures);
    // In the save's place: refusing what would not fit is what keeps the save from failing.
    AddNotice(context, BuildSaveNotice(context.Canvas(), "InventoryFullNotice", "InventoryFull"))
        .Follow(player.OnSaveFull, InventoryFullReason);
}

}  // namespace scene
