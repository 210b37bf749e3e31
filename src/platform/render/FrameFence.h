#pragma once
// Keeps at most one drawn frame in flight: each frame's end is fenced and flushed, and before the
// next frame ends, the one before it is waited for. A window on a pbuffer (SDL's offscreen driver)
// is never presented, so nothing else ends the software driver's frames there: its recorded draws,
// with every texture they name (deleted ones too), piled up for as long as its queue allowed
// (1.7 GB a minute into a session). A shown window waits so at its swap anyway.
struct __GLsync;

namespace platform {

class FrameFence {
public:
    FrameFence() = default;
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;
    ~FrameFence();

    // Call with the context current, after the frame's last command (the swap).
    void EndFrame();
    // Lets the fence held go; the owner calls it while the context is still current, before it goes.
    void Clear();

private:
    __GLsync* lastFrame = nullptr;
};

}  // namespace platform
