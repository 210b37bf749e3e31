#include "ui/SwitchPages.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"

void SwitchPages::Switch(int index) {
    if (type == Type::Sections)
        SwitchSection(index);
    else
        SwitchPage(index);
}

void SwitchPages::SwitchPage(int page) {
    if (!IsPage(page)) {
        platform::Log::Warning("SwitchPages: there is no page " + std::to_string(page));
        return;
    }
    Hide(currentPage, 100.0f / 255, 10.0f / 255);
    OnPageSwitched.Raise();
    currentPage = page;
    Show(page);
}

void SwitchPages::SwitchSection(int page) {
    if (!IsPage(page)) {
        platform::Log::Warning("SwitchPages: there is no section " + std::to_string(page));
        return;
    }
    // Hiding comes before showing, so choosing the current section again leaves it visible.
    Hide(currentPage, 125.0f / 255, 0);
    currentPage = page;
    if (leavingSection) leavingSection();
    // A section's object may be inactive, and restoring its alpha alone would not bring it back.
    if (pages[static_cast<size_t>(page)]) pages[static_cast<size_t>(page)]->Object().SetActive(true);
    Show(page);
}

bool SwitchPages::IsPage(int page) const { return page >= 0 && static_cast<size_t>(page) < pages.size(); }

void SwitchPages::Hide(int page, float buttonAlpha, float buttonGrey) {
    // A saved or scene-set index outside the tabs has nothing to hide.
    if (!IsPage(page)) return;
    const auto index = static_cast<size_t>(page);
    if (platform::CanvasGroup* group = pages[index]) {
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
    if (index < buttons.size() && buttons[index])
        buttons[index]->color = {buttonGrey, buttonGrey, buttonGrey, buttonAlpha};
}

void SwitchPages::Show(int page) {
    const auto index = static_cast<size_t>(page);
    if (platform::CanvasGroup* group = pages[index]) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
    if (index < buttons.size() && buttons[index]) buttons[index]->color = {0, 0, 0, 50.0f / 255};
}

void SwitchPages::OnCloned(const platform::CloneMap& map) {
    for (auto*& group : pages) group = map.Remap(group);
    for (auto*& image : buttons) image = map.Remap(image);
}
