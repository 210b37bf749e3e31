#include "scene/achievements/AchievementsScreen.h"

#include <cmath>
#include <string>

#include "catalogue/BalanceFormat.h"
#include "localization/LocalizationManager.h"
#include "localization/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scene/achievements/AchievementTracker.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr float Top = 150;
constexpr float ColumnWidth = 1010;
constexpr float ColumnGap = 40;
constexpr float RowStep = 74;
constexpr float RowHeight = 66;
constexpr float NameWidth = 600;
constexpr float BarWidth = 220;

std::string Figure(double value) { return value == std::floor(value) ? FormatCoin(value) : FormatGold(value); }

AchievementRow AddRow(platform::GameObject& screen, size_t index, size_t perColumn) {
    const auto column = float(index / perColumn), line = float(index % perColumn);
    AchievementRow row;
    platform::Image& panel =
        AddPanel(screen, "Row" + std::to_string(index),
                 TopLeft(50 + column * (ColumnWidth + ColumnGap), Top + line * RowStep, ColumnWidth, RowHeight),
                 Theme::Panel, 14);
    row.row = &panel.Object();
    row.background = &panel;
    row.name = &AddLabel(*row.row, "Name", TopLeft(20, 4, NameWidth, 34), "", 28, platform::TextAlignment::MiddleLeft);
    row.name->overflow = platform::TextOverflow::ShrinkToFit;
    row.name->wordWrap = false;
    row.goal = &AddLabel(*row.row, "Goal", TopLeft(20, 36, NameWidth, 28), "", 21, platform::TextAlignment::MiddleLeft,
                         Theme::TextDim);
    row.goal->overflow = platform::TextOverflow::ShrinkToFit;
    row.goal->wordWrap = false;
    row.bar = &AddProgressBar(*row.row, "Bar", TopLeft(NameWidth + 40, (RowHeight - 18) / 2, BarWidth, 18));
    row.figure = &AddLabel(*row.row, "Figure",
                           TopLeft(NameWidth + BarWidth + 50, 0, ColumnWidth - NameWidth - BarWidth - 70, RowHeight),
                           "", 26, platform::TextAlignment::MiddleRight);
    row.figure->overflow = platform::TextOverflow::ShrinkToFit;
    row.figure->wordWrap = false;
    return row;
}

}  // namespace

void AchievementsScreen::Follow(AchievementTracker& tracker) {
    source = &tracker;
    changed = tracker.OnChanged.Subscribe([this] {
        if (Object().IsActiveSelf()) Refresh();
    });
    if (LocalizationManager::instance)
        language = LocalizationManager::instance->OnLanguageChanged.Subscribe([this] {
            if (Object().IsActiveSelf()) Refresh();
        });
}

void AchievementsScreen::Open() {
    Object().SetActive(true);
    Refresh();
}

void AchievementsScreen::Refresh() {
    const std::vector<history::AchievementProgress> none;
    const std::vector<history::AchievementProgress>& list = source ? source->Progress() : none;
    int reached = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const AchievementRow& row = rows[i];
        row.row->SetActive(i < list.size());
        if (i >= list.size()) continue;
        const history::AchievementProgress& entry = list[i];
        if (entry.Reached()) ++reached;
        row.name->text = Localize("Achievement_" + entry.id);
        row.goal->text = Localize("Achievement_" + entry.id + "_Goal");
        row.background->color = entry.Reached() ? Theme::AccentDark : Theme::Panel;
        row.bar->SetMaxValue(float(entry.target));
        row.bar->SetValueWithoutNotify(float(entry.progress));
        row.figure->text = Figure(entry.progress) + " / " + Figure(entry.target);
    }
    if (summary)
        summary->text = LocalizeFormat("Reached: {0}", std::to_string(reached) + " / " + std::to_string(list.size()));
}

AchievementsScreen& BuildAchievementsScreen(platform::GameObject& canvas, size_t count) {
    platform::GameObject& screen = AddPanel(canvas, "Achievements", Fill(), Theme::Backdrop, 0).Object();
    auto& view = screen.AddComponent<AchievementsScreen>();
    AddLabel(screen, "Title", TopLeft(60, 45, 1000, 90), Key{"AchievementsTitle"}, 56,
             platform::TextAlignment::MiddleLeft);
    view.summary = &AddLabel(screen, "Summary", TopLeft(1080, 45, 700, 90), "", 34,
                             platform::TextAlignment::MiddleRight, Theme::TextDim);
    view.close = &AddCornerCloseButton(screen);
    const size_t perColumn = (count + 1) / 2;
    for (size_t i = 0; i < count; ++i) view.rows.push_back(AddRow(screen, i, perColumn));
    screen.SetActive(false);
    return view;
}

}  // namespace scene
