#pragma once
// The interface scale of the running game: loads the stored choice when created and, every frame,
// sets the scene's canvas to the scale in force for the window as it is now, so a resize that can
// hold more (or less) takes effect at once. The settings page's scale row calls Choose().
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "ui/InterfaceScalePreference.h"

class InterfaceScaleOption : public platform::ComponentOf<InterfaceScaleOption> {
public:
    void Choose(int percent);
    int Chosen() const;
    int InForce() const;
    // "100 %", as the row's buttons read.
    static std::string PercentText(int percent);

    void OnCreate() override;
    void OnFrame() override { Apply(); }
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Apply();

    std::shared_ptr<InterfaceScalePreference> preference;
};
