// The small things that go with portals in the menu world and in the custom-level browser.
#pragma once

#include "foundation/KRVBase.h"
#include "platform/render/Material.h"

namespace twofold {

class MeshRenderer;

// Keeps its object's particles away while the picture on its parent is faded.
class scrPortalParticles final : public Behaviour {
    void OnUpdate() override;
};

// A custom level's preview picture, on an object with a MeshRenderer.
class PortalQuad final : public KRVBase {
public:
    // For a level without a picture of its own.
    static TexturePtr DefaultPicture();

    Material& material() const;
    // Also sets "_Ratio": the picture's proportions over the quad's.
    void SetTexture(TexturePtr texture);
    void Fade(float alpha, float duration);

    bool keepRenderQueue = false;

private:
    void OnWake() override;
};

// Stays level with the camera as the browser's list scrolls.
class EntranceTile final : public KRVBase {
public:
    // Kept up to date by the browser.
    int levelCount = 0;
    int levelCountForLoop = 0;

private:
    void OnLateUpdate() override;
};

}  // namespace twofold
