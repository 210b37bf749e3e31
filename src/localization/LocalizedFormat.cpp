/*
 * Overrides the inherited rewrite step to go through LocalizeFormat, so an unknown key shows
 * itself instead of throwing.
 */
#include "localization/LocalizedFormat.h"

#include "localization/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Text.h"

void LocalizedFormat::UpdateText() {
    if (!ObjectPtr()) return;
    if (platform::Text* label = Label()) label->text = LocalizeFormat(Key(), argument);
}
