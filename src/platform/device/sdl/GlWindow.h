// An SDL window with a current OpenGL ES 3.0 context, and the offscreen picture that can stand in for its surface.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/math/Math.h"

namespace twofold {

// Keeps a part of SDL running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool running() const { return running_; }
    // Leaves the part running until the process ends, for when stopping it would wait for ever.
    void KeepToTheEnd() { keptToTheEnd_ = true; }

private:
    Uint32 flags_;
    bool running_;
    bool keptToTheEnd_ = false;
};

class GlWindow {
public:
    // Needs the video subsystem. Throws when the machine cannot give such a context.
    GlWindow(const std::string& title, IVec2 size, Uint32 flags);

    SDL_Window* get() const { return window_.get(); }

    // A colour and stencil framebuffer of that size. It keeps its picture while the size stays the same.
    unsigned OffscreenFramebuffer(IVec2 size);

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};

    // These go with the context.
    unsigned framebuffer_ = 0;
    unsigned colour_ = 0;
    unsigned stencil_ = 0;
    IVec2 offscreenSize_{0};
};

}  // namespace twofold
