#include "scene/ScreenFit.h"

#include <string>
#include <string_view>

#include "platform/core/CanvasSpace.h"
#include "platform/core/Log.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

// Screens laid out on the whole 2160 x 1080 reference: their parts sit at fixed places across it.
constexpr std::string_view ReferenceScreens[] = {
    "CaseScreen",   "Market",   "Filter", "Casino",   "Clicker",      "ShootingRangeMaps", "ShootingRange",
    "BombCodeMaps", "BombCode", "Stats",  "Overview", "Achievements", "CollectionBook"};

}  // namespace

void FitScreensToCanvas(platform::GameObject& canvas) {
    for (std::string_view name : ReferenceScreens) {
        platform::GameObject* screen = canvas.ChildNamed(name);
        if (!screen) {
            platform::Log::Warning("No screen named " + std::string(name) + " to fit to the canvas");
            continue;
        }
        auto& fit = screen->AddComponent<ShrinkToFit>();
        fit.margin = 0;
        fit.minimumSize = platform::CanvasSpace::Reference;
        fit.growth = ShrinkToFit::Growth::KeepsShape;
    }
}

}  // namespace scene
