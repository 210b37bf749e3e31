#pragma once
// A hook for drawing that is not a flat widget (the item overview's 3D models): a pass claims
// components of its kind and is called at their place in the tree walk, so what comes later in the
// tree still draws on top. Passes may change any GL state; the renderer restores its own after.
#include <glm/vec2.hpp>

#include "platform/core/Rect.h"
#include "platform/render/CanvasFit.h"
#include "platform/render/GpuAssetCache.h"

namespace platform {

class Component;

struct RenderContext {
    glm::ivec2 framebufferSize{0, 0};
    CanvasFit fit;
    // The clip in force (rect masks above, the canvas area), in framebuffer pixels.
    Rect clipPixels;
    // The opacity canvas groups above leave for this object.
    float alpha = 1;
};

class IRenderPass {
public:
    virtual ~IRenderPass() = default;
    // Prepares one more of what the pass's first draws would otherwise wait for (a software GL
    // driver compiles a program for its draw state at the first draw with it); false when nothing
    // was left. The renderer asks for one such slice a frame from its second frame on, so neither
    // the first frame nor any other waits for all of them. It may draw anywhere in the
    // framebuffer; the frame's clear follows.
    virtual bool WarmUpStep() { return false; }
    // Once per frame, before the tree is walked.
    virtual void BeginFrame(const RenderContext& context) { (void)context; }
    // Whether this pass draws `component`; asked for every enabled component of active objects.
    virtual bool Handles(const Component& component) const = 0;
    virtual void Draw(Component& component, const RenderContext& context) = 0;
    // Once per frame, after the tree is walked.
    virtual void EndFrame() {}
    // How the pass gets the assets it draws (see GpuAssetCache), and the wait for those the last
    // frame drew without: false when there were none.
    virtual void SetLoading(AssetLoading loading) { (void)loading; }
    virtual bool FinishPending() { return false; }
};

}  // namespace platform
