#include "ui/TabHighlight.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "ui/SwitchPages.h"

void TabHighlight::OnFrame() {
    if (!switcher || !marker) return;
    const int page = switcher->currentPage;
    const bool known = page >= 0 && static_cast<size_t>(page) < tabs.size() && tabs[static_cast<size_t>(page)];
    marker->SetActive(known);
    if (!known) return;
    // The tab's share of the bar, whether it is placed by anchors or by position.
    const platform::RectLayout& tab = tabs[static_cast<size_t>(page)]->rect;
    marker->rect.anchorMin.x = tab.anchorMin.x;
    marker->rect.anchorMax.x = tab.anchorMax.x;
    marker->rect.anchoredPosition.x = tab.anchoredPosition.x;
}

void TabHighlight::OnCloned(const platform::CloneMap& map) {
    switcher = map.Remap(switcher);
    marker = map.Remap(marker);
    for (platform::GameObject*& tab : tabs) tab = map.Remap(tab);
}
