/*
 * Turns a draw call into OpenGL state and one indexed draw, and clears targets. Submit lets the
 * shader program prepare itself, then sets blending, clip, stencil and culling, uploads the
 * geometry and draws. The vertex array, buffers, samplers and counter are plain state shared by
 * all calls, so these functions belong on the thread that holds the GL context.
 */
#include "platform/render/gl/DrawCall.h"

#include <cstddef>

#include <epoxy/gl.h>

#include "platform/render/gl/ShaderProgram.h"

namespace twofold {
namespace {

// Supplies the kind, so that the array of samplers below needs no initialiser for each element.
struct Sampler {
    GlObject object{GlObject::Kind::Sampler};
};

std::int64_t drawCalls = 0;
GlObject vertexArray(GlObject::Kind::VertexArray);
GlObject vertexBuffer(GlObject::Kind::Buffer);
GlObject indexBuffer(GlObject::Kind::Buffer);
Sampler samplers[2][2][2];

// A bound sampler overrides the texture's own wrapping and filtering, so one texture can be drawn
// in several ways without being changed. Each combination is set up once, at its first use.
GLuint SamplerFor(bool repeat, bool smooth, bool mipMapped) {
    GlObject& sampler = samplers[repeat][smooth][mipMapped].object;
    if (sampler.Create()) {
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        const GLint mipFilter = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameteri(sampler.id(), GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler.id(), GL_TEXTURE_MIN_FILTER, mipMapped ? mipFilter : filter);
    }
    return sampler.id();
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    SetEnabled(GL_BLEND, blend != Blend::Replace);
    switch (blend) {
        // Colours arrive premultiplied: half-opaque white is 0.5, and over 0.2 it gives 0.5 + 0.2
        // * 0.5 = 0.6.
        case Blend::Normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
        // The colour becomes dst * (src + 1 - alpha), so a fully transparent source changes
        // nothing, and the target keeps its own alpha.
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE); break;
        case Blend::Replace: break;
    }
}

void SetClip(const std::optional<Rect>& clip, IVec2 targetSize) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixel = [&](Vec2 p) {
        return glm::clamp(IVec2(RoundToInt(p.x), RoundToInt(p.y)), {0, 0}, targetSize);
    };
    const IVec2 corner = toPixel(clip->min);
    // glScissor rejects negative sizes. A clip wholly outside the target clamps to an empty box,
    // which cuts everything.
    const IVec2 size = glm::max(toPixel(clip->max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void SetMask(MaskInteraction interaction, bool writing) {
    SetEnabled(GL_STENCIL_TEST, writing || interaction != MaskInteraction::None);
    // A mask leaves its mark in the stencil alone.
    glColorMask(!writing, !writing, !writing, !writing);
    if (writing) {
        // Each fragment that the shader does not discard sets the stencil to 1, so overlapping
        // masks simply join.
        glStencilFunc(GL_ALWAYS, 1, 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (interaction != MaskInteraction::None) {
        glStencilFunc(interaction == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
        // Testing leaves the stencil as it is, for the renderers that follow.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void DescribeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound buffer in the clothes of a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

void UploadGeometry(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    const bool isNew = vertexArray.Create();
    vertexBuffer.Create();
    indexBuffer.Create();
    glBindVertexArray(vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.id());
    // The vertex array remembers the index buffer and the attribute layout, so these are set once.
    // It does not remember the GL_ARRAY_BUFFER binding, which is why that is made at every call.
    if (isNew) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.id());
        DescribeAttribute(0, 3, offsetof(Vertex, position));
        DescribeAttribute(1, 2, offsetof(Vertex, uv));
        DescribeAttribute(2, 4, offsetof(Vertex, color));
    }
    // Fresh storage for each call lets the driver keep the previous geometry until earlier draws
    // have finished with it.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

}  // namespace

void Submit(const DrawCall& call) {
    // Making the target and making the textures each disturb the other's bindings, so the target is bound twice.
    call.target.BindAsTarget();
    // When this fails, the call is neither drawn nor counted. Clip and mask are not set yet, so
    // there is nothing to put back.
    if (!call.material.shader().program(call.pass).Use(call)) return;
    call.target.BindAsTarget();

    glViewport(0, 0, call.target.width(), call.target.height());
    SetBlend(call.blend);
    SetClip(call.clip, call.target.size());
    SetMask(call.maskInteraction, call.writesMask);
    SetEnabled(GL_CULL_FACE, call.material.cullBackFaces);
    UploadGeometry(call.vertices, call.indices);
    glDrawElements(GL_TRIANGLES, call.indices.size(), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;

    // Left on, these would also cut clears and the device's copy of the finished picture.
    SetClip(std::nullopt, call.target.size());
    SetMask(MaskInteraction::None, false);
}

std::int64_t SubmittedDrawCalls() {
    return drawCalls;
}

void ClearColor(const RenderTexture& target, Color color) {
    target.BindAsTarget();
    const float alpha = Clamp01(color.a);
    // Targets hold premultiplied colours: red at half opacity clears to 0.5, 0, 0, 0.5.
    glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearMask(const RenderTexture& target) {
    target.RequireStencil();
    target.BindAsTarget();
    // Depth shares the stencil's memory, and clearing both is the cheaper operation.
    glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BindTexture(int unit, const Texture& texture, Sampling sampling) {
    const TextureOptions& options = texture.options;
    glActiveTexture(GL_TEXTURE0 + unit);
    // This may also create and upload the texture, so the unit has to be made active first.
    texture.Bind();
    const bool mipMapped = options.mipLevels > 0 && !sampling.fullSizeOnly;
    glBindSampler(unit, SamplerFor(options.repeat || sampling.alwaysRepeat, options.smooth, mipMapped));
}

}  // namespace twofold
