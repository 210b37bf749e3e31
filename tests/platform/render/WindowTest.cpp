#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

using namespace platform;

TEST(WindowTest, OpensAnOpenGl33CoreContextAtTheDefaultSize) {
    Window window({.title = "Brasklin Sim"});
    // epoxy encodes a version as ten times the major number plus the minor, so 33 means 3.3.
    EXPECT_GE(epoxy_gl_version(), 33);
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_EQ(window.Size(), glm::ivec2(1440, 720));
    EXPECT_EQ(window.DrawableSize(), glm::ivec2(1440, 720));
    EXPECT_STREQ(SDL_GetWindowTitle(window.Handle()), "Brasklin Sim");
    EXPECT_TRUE(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_RESIZABLE);
}

TEST(WindowTest, KeepsItsMinimumSize) {
    Window window;
    int width = 0, height = 0;
    SDL_GetWindowMinimumSize(window.Handle(), &width, &height);
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 480);
    window.SetSize({1200, 900});
    EXPECT_EQ(window.Size(), glm::ivec2(1200, 900));
}

// Each swap fences its frame and lets the fence two frames back go: over many frames, and across
// a window closed and another opened, no fence is used after it went.
TEST(WindowTest, SwapsManyFramesWithoutAGlError) {
    for (int windowIndex = 0; windowIndex < 2; ++windowIndex) {
        Window window;
        for (int frame = 0; frame < 5; ++frame) {
            glClearColor(0.1f * frame, 0.3f, 0.4f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            window.Swap();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR))
                << "window " << windowIndex << ", frame " << frame;
        }
    }
}
