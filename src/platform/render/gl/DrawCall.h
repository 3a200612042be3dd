// The one place where triangles reach OpenGL. Every call sets all the state it relies on.
#pragma once

#include <optional>
#include <span>

#include "platform/render/Batcher.h"
#include "platform/render/RenderTexture.h"

namespace twofold {

// Departures from a texture's own options.
struct Sampling {
    bool alwaysRepeat = false;
    bool fullSizeOnly = false;
};

struct DrawCall {
    const RenderTexture& target;
    const Texture& texture;
    const Material& material;
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;
    Mat4 viewProjection{1};
    int pass = 0;
    Blend blend = Blend::Normal;
    Sampling sampling;
    std::optional<Rect> clip;
    MaskInteraction maskInteraction = MaskInteraction::None;
    bool writesMask = false;
};

void Submit(const DrawCall& call);
std::int64_t SubmittedDrawCalls();

void ClearColor(const RenderTexture& target, Color color);
void ClearMask(const RenderTexture& target);

void BindTexture(int unit, const Texture& texture, Sampling sampling = {});

}  // namespace twofold
