#include "ui/InterfaceScaleOption.h"

#include "platform/core/Scene.h"
#include "platform/services/Services.h"

void InterfaceScaleOption::OnCreate() {
    preference = std::make_shared<InterfaceScalePreference>(platform::Services::Current().prefs);
    preference->Load();
    Apply();
}

void InterfaceScaleOption::Choose(int percent) {
    if (!preference) return;
    preference->Choose(percent);
    Apply();
}

int InterfaceScaleOption::Chosen() const {
    return preference ? preference->Chosen() : InterfaceScalePreference::Offered.front();
}

int InterfaceScaleOption::InForce() const {
    const platform::Scene* scene = GetScene();
    return scene ? InterfaceScalePreference::InForce(Chosen(), scene->Space().Screen()) : Chosen();
}

std::string InterfaceScaleOption::PercentText(int percent) { return std::to_string(percent) + " %"; }

void InterfaceScaleOption::Apply() {
    if (platform::Scene* scene = GetScene()) scene->Space().SetScale(static_cast<float>(InForce()) / 100);
}

void InterfaceScaleOption::OnCloned(const platform::CloneMap&) { preference.reset(); }
