#pragma once
// Clears the "new" marks of entries the player has seen: an entry whose cell is in view while the
// inventory page shows counts as seen, keeps its mark while the player stays on the page (so the
// mark is there to be seen) and loses it when the page is left. A seen entry is saved as seen.
#include "platform/core/Component.h"

namespace platform {
class RecyclingListView;
}

class NewMarks : public platform::ComponentOf<NewMarks> {
public:
    // The inventory list; the page is this component's object.
    platform::RecyclingListView* list = nullptr;

    void OnFrame() override;

private:
    bool PageShown() const;
    void NoteCellsInView();
    void ClearSighted();

    bool anySighted = false;
};
