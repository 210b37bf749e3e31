#pragma once
// Process-wide settings a component may ask of the engine, such as the frame rate it wants; the
// desktop loop reads them.
namespace platform {

class Application {
public:
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    // 0 or less: as fast as the display allows.
    static int TargetFrameRate() { return targetFrameRate; }

private:
    static inline int targetFrameRate = 0;
};

}  // namespace platform
