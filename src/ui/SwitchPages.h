#pragma once
// The tab switcher: one canvas group per page (or market section) and one tab image per page. A
// hidden page stays an active object; it is only made transparent and deaf to the pointer, so its
// lists and counters keep their state while another page is shown.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

class SwitchPages : public platform::ComponentOf<SwitchPages> {
public:
    enum class Type { Pages = 0, Sections = 1 };

    std::vector<platform::CanvasGroup*> pages;
    std::vector<platform::Image*> buttons;
    Type type = Type::Pages;
    int currentPage = 0;
    // Raised on every page switch, after the old page is hidden: the inventory ends its selection
    // mode there.
    platform::Event<> OnPageSwitched;
    // Called on every section switch, even to the shown section, before the new one shows: the
    // shop's sections close the market screen and the filter panel there (the scene wires it).
    std::function<void()> leavingSection;

    void Switch(int index);
    void SwitchPage(int page);
    void SwitchSection(int page);

    void OnCloned(const platform::CloneMap& map) override;

private:
    void Hide(int page, float buttonAlpha, float buttonGrey);
    void Show(int page);
    bool IsPage(int page) const;
};
