/*
 * Starts parts of SDL, creates the window and then its context, and builds an offscreen
 * framebuffer on demand. Each step rests on the one before: video must be running before GlWindow
 * is constructed, and OffscreenFramebuffer makes GL calls, so it needs the context current. The
 * last size is remembered to tell when new storage is due.
 */
#include "platform/device/sdl/GlWindow.h"

#include <stdexcept>
#include <vector>

#include <dlfcn.h>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <link.h>

namespace twofold {
namespace {

#ifdef TWOFOLD_SANITIZE
constexpr bool CHECKING_FOR_LEAKS = true;
#else
constexpr bool CHECKING_FOR_LEAKS = false;
#endif

// What the graphics driver keeps in its globals looks leaked once it has been unloaded.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    // The names are gathered first and opened after the walk, so the loader's list does not change
    // while it is read.
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new; it lets RTLD_NODELETE mark what is already in memory.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void Attach(GLuint renderbuffer, GLenum format, GLenum attachment, IVec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts of each part, so only a start that succeeded is undone. A part kept to
    // the end still shows in SDL_WasInit, which holds back SDL_Quit too.
    if (running_ && !keptToTheEnd_) SDL_QuitSubSystem(flags_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

GlWindow::GlWindow(const std::string& title, IVec2 size, Uint32 flags) {
    // SDL reads the hint and the attributes while it creates the window and context, so they come
    // first.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Also reached when the window itself failed, since no context is tried then.
    if (!context_) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
    if (CHECKING_FOR_LEAKS) KeepLibrariesLoaded();
}

unsigned GlWindow::OffscreenFramebuffer(IVec2 size) {
    if (size == offscreenSize_) return framebuffer_;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &stencil_);
    }

    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // New storage drops the old picture; the framebuffer's name stays the same.
    Attach(colour_, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
    Attach(stencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    offscreenSize_ = size;
    return framebuffer_;
}

}  // namespace twofold
