/*
 * Runs the compose function and assigns the label only when the result differs; without a label or
 * function nothing happens.
 */
#include "ui/LiveText.h"

#include "platform/core/CloneMap.h"
#include "platform/widgets/Text.h"

namespace ui {

void LiveText::Refresh() {
    platform::Text* text = label.Get();
    if (!text || !compose) return;
    std::string composed = compose();
    if (composed != text->text) text->text = std::move(composed);
}

void LiveText::OnCloned(const platform::CloneMap& map) { label = map.Remap(label.Get()); }

}  // namespace ui
