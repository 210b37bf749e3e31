#pragma once
// A scene-wide service that takes part in the frame: input dispatch at its start, physics in the
// fixed steps. Systems are owned by the scene and found by type.
namespace platform {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Before the per-frame hooks: where input is turned into widget events.
    virtual void OnFrameBegin() {}
    // One fixed step of `seconds`, after the components' fixed-step hooks.
    virtual void FixedStep(double seconds) { (void)seconds; }
    // After the after-frame hooks and before deferred destroys.
    virtual void OnFrameEnd() {}
};

}  // namespace platform
