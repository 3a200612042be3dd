/*
 * Creates and deletes OpenGL objects, stamping each with the number of the context it was made in.
 * An object exists only while its stamp equals the current number, so Create, Reset and ForgetAll
 * all work through that one comparison.
 */
#include "platform/render/gl/GlObject.h"

#include <epoxy/gl.h>

#include "platform/device/Device.h"

namespace twofold {
namespace {

// Starts at 1 because a stamp of 0 marks an object that was never made or has been reset.
unsigned currentContext = 1;

}  // namespace

bool GlObject::exists() const {
    return context_ == currentContext;
}

bool GlObject::Create() {
    if (exists()) return false;
    Device::Get().RequireGraphics();
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Sampler: glGenSamplers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
    context_ = currentContext;
    return true;
}

void GlObject::Reset() {
    if (!exists()) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Sampler: glDeleteSamplers(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
    }
    // The id keeps its old number, so only exists() tells whether it still means anything.
    context_ = 0;
}

void GlObject::ForgetAll() {
    // Older stamps no longer match, so Reset makes no GL call for them and the next Create makes a
    // new object.
    ++currentContext;
}

}  // namespace twofold
