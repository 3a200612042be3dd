// Runs the special presentation: a level on a solid path over lava, with panels of its own. Waking it puts the whole
// process into that mode.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"
#include "gameplay/PlayRoles.h"
#include "platform/render/Material.h"

namespace twofold {

class MeshRenderer;
class PathGenerator;
namespace ui {
class Graphic;
}

class QPManager final : public KRVBase, public PresentationRole, public PresentationPathRole {
public:
    // The anchored x of each panel when it is out of sight.
    static constexpr float LEVEL_NAME_HIDDEN_X = 450;
    static constexpr float COUNTDOWN_HIDDEN_X = 350;

    static inline Handle<QPManager> instance;

    QPManager();

    void ShowLevelName(bool show) override;
    void ShowCountdown(bool show) override;
    void LightUpFloor(int index) override;
    // Turns the lava green, under a flash.
    void DoFancyEffect();
    const Font* PresentationFont() const override { return font; }

    Handle<ui::Graphic> levelNameBackground;
    Handle<ui::Graphic> countdownBackground;
    Handle<ui::Graphic> flash;
    Handle<PathGenerator> pathGenerator;
    std::vector<Handle<MeshRenderer>> lavaFloors;
    Material floorGlow;
    TexturePtr greenLava;
    const Font* font = nullptr;

private:
    void OnWake() override;
    void OnStart() override { ShowLevelName(true); }
    void OnUpdate() override;

    bool levelNameShowing_ = false;
    bool countdownShowing_ = false;
};

}  // namespace twofold
