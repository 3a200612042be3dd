// A texture that cameras and materials draw into, and Blit, which copies a picture through a material.
#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace twofold {

class Material;
class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

enum class Precision {
    Byte,
    HalfFloat,  // falls back to Byte where the machine cannot draw into it
};

class RenderTexture : public Texture {
public:
    // Transparent until drawn into.
    static RenderTexturePtr Create(IVec2 size, Precision precision = Precision::Byte);
    // Lent from a pool until the last pointer to it is dropped. It holds whatever was drawn into it before.
    static RenderTexturePtr Temporary(IVec2 size, Precision precision = Precision::Byte);
    // Frees the pool's textures that have not been lent for a while. Called once for each drawn frame.
    static void TrimPool();

    Image ReadPixels() const override;
    void Bind() const override;
    // Makes it what drawing goes to.
    virtual void BindAsTarget() const;
    // Adds the buffer that masks need.
    virtual void RequireStencil() const;

protected:
    RenderTexture(IVec2 size, Precision precision);

private:
    Precision precision_;
    mutable GlObject framebuffer_{GlObject::Kind::Framebuffer};
    mutable GlObject stencil_{GlObject::Kind::Renderbuffer};
};

// Replaces all of `destination` with `source`, stretched. The material's shader sees the source as _MainTex.
void Blit(const Texture& source, RenderTexture& destination);
void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass = 0);

}  // namespace twofold
