// What stands for one world in a menu: its picture, name, lanterns, padlock and statistics.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/KRVBase.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace twofold {

class ParticleSystem;
class SpriteRenderer;

namespace ui {
class Button;
class Group;
class Text;
}  // namespace ui

class scrPortal final : public KRVBase {
public:
    struct Lantern {
        Handle<SpriteRenderer> body;
        Handle<SpriteRenderer> light;
    };

    static constexpr std::array lanternLightAlphas{0.8f, 0.588f, 0.71f};
    // Portals start before their menu, which may then select one.
    static constexpr int UPDATE_ORDER = -60;

    // On the phone menu the whole portal brightens with its statistics; elsewhere the picture makes way for them.
    void ShowStats(bool on, bool fadeAllTheWay);
    // Makes room for the level list of the phone menu, or takes it back.
    void Expand(bool expanded);
    void ShowPadlock(bool locked);

    void UpdateLanterns();
    void UpdateLanternStates(bool isWorldComplete, bool isWorldPerfect, bool isWorldSpeedTrial, bool updatePositions);
    void UpdateWorldName();

    std::string world;
    Handle<ui::Text> worldName;
    Handle<ui::Group> stats;
    Handle<ui::Text> statsText;
    Handle<ui::Text> backText;
    Handle<SpriteRenderer> sprPortal;
    // Complete, perfect, speed trial.
    std::array<Lantern, 3> lanterns;
    Handle<SceneObject> padlockContainer;
    Handle<SpriteRenderer> padlock1;
    Handle<SpriteRenderer> padlock2;
    Material defaultMaterial;
    Material grayscale;
    Handle<SpriteRenderer> sign;
    Handle<ui::Button> button;
    std::vector<Handle<ParticleSystem>> borderParticles;
    // These two may be empty.
    Handle<ui::Group> canvasGroup;
    Handle<SpriteRenderer> xtraDecoration;

    float originalPortalScale = 1;
    bool xtraWorld = false;
    bool isXtraDesktopPortal = false;
    // The statistics were last faded in.
    bool fadetoggle = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    int updateOrder() const override { return UPDATE_ORDER; }

    void JoinPhoneMenu();
    void FadeOnPhoneMenu(bool on, float alpha);
    void FadeInMenuWorld(bool on);
    void SetTrimAlpha(float alpha);

    // Of all that surrounds the picture.
    float trimAlpha_ = 1;
};

}  // namespace twofold
