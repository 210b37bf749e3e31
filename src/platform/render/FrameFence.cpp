#include "platform/render/FrameFence.h"

#include <epoxy/gl.h>

namespace platform {

namespace {

// Long enough for any frame a software driver draws; a driver that never signals does not hang the game.
constexpr GLuint64 WaitNanoseconds = 2'000'000'000;

}  // namespace

FrameFence::~FrameFence() { Clear(); }

void FrameFence::Clear() {
    if (lastFrame) glDeleteSync(lastFrame);
    lastFrame = nullptr;
}

// This frame goes to the driver before the wait, so it is drawn while the one before finishes.
void FrameFence::EndFrame() {
    GLsync thisFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (lastFrame) {
        glClientWaitSync(lastFrame, 0, WaitNanoseconds);
        glDeleteSync(lastFrame);
    }
    lastFrame = thisFrame;
}

}  // namespace platform
