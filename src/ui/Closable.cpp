/*
 * Ties being open to whether the close control could be pressed now, and remaps that control when
 * cloned.
 */
#include "ui/Closable.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"

bool Closable::IsOpen() const {
    return IsActiveAndEnabled() && closeControl && closeControl->Object().IsActiveInHierarchy() &&
           closeControl->IsInteractable();
}

void Closable::OnCloned(const platform::CloneMap& map) { closeControl = map.Remap(closeControl); }
