#pragma once
// The first-run hint over an empty inventory page: what to do first, a way to the shop and, while
// nothing in the shop is affordable, where money comes from with a way to the account page.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace scene {

// `showPage` switches to the tab page of that name.
void BuildEmptyHint(platform::GameObject& page, std::function<void(const std::string& pageName)> showPage);

}  // namespace scene
