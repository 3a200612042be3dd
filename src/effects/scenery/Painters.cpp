/*
 * Small behaviours repaint their own object or its children, some once on waking or starting and
 * others every frame. The sprite loop keeps a running frame counter, and the glitching text keeps
 * the time of its next change and which wait follows. None of the classes relies on another.
 */
#include "effects/scenery/Painters.h"

#include "foundation/save/Persistence.h"
#include "gameplay/control/scrController.h"
#include "platform/math/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/system/Utf8.h"
#include "platform/text/WorldText.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr int BONUS_WORLD = 6;
constexpr std::u32string_view GLITCH_PATTERN = U" ### \n#####\n ### ";

}  // namespace

void scrSpriteAnimator::OnUpdate() {
    if (sprites.empty()) return;
    const auto count = static_cast<double>(sprites.size());
    counter_ += static_cast<double>(Time::delta()) * fps;
    // Takes off whole loops, by floor so that a negative fps works too: with 4 sprites, 4.5
    // becomes 0.5 and -0.5 becomes 3.5.
    counter_ -= std::floor(counter_ / count) * count;
    // Rounding can leave the counter at exactly the count, which the remainder turns into 0.
    object().Require<SpriteRenderer>().SetSprite(sprites[FloorToInt(counter_) % sprites.size()]);
}

void GlitchText::OnUpdate() {
    if (characters.empty() || Time::now() <= nextChangeTime_) return;
    Random& random = Random::Shared();
    const std::u32string choices = Utf8::Decode(characters);
    std::u32string text(GLITCH_PATTERN);
    for (char32_t& character : text) {
        if (character == U'#') character = choices[random.Integer(0, static_cast<int>(choices.size()))];
    }
    for (const Handle<WorldText>& mesh : textMeshes) mesh->text = Utf8::Encode(text);

    // The first change is followed by the short wait. An interval of 2 gives a wait of 1.6 to 2.4
    // seconds.
    nextChangeTime_ = Time::now() + (shortWaitIsNext_ ? shortInterval : longInterval) * random.Between(0.8f, 1.2f);
    shortWaitIsNext_ = !shortWaitIsNext_;
}

void RandomColor::OnStart() {
    Random& random = Random::Shared();
    for (const SceneObject* child : transform().children()) {
        auto* mesh = child->Get<MeshRenderer>();
        if (!mesh) continue;
        const Color color{random.Value(), random.Value(), random.Value(), 1};
        mesh->material.SetColor("_MainColor", color);
        mesh->material.SetColor("_AmbinetColor", color);
    }
}

void scrTextBonusColor::OnUpdate() {
    if (!Persistence::GetIsHighestPossibleAcc(BONUS_WORLD)) return;
    object().Require<ui::Text>().color = controller().goldTextColor;
}

void ColorCloud::SetSortingOrder(int order) {
    object().Require<ParticleSystem>().sortingOrder = order;
}

void HifiEnabler::OnWake() {
    // Nothing is switched off at other qualities, so the listed things have to be off beforehand
    // for this to make a difference.
    if (Persistence::GetVisualQuality() != VisualQuality::High) return;
    for (const Handle<SceneObject>& listed : objectsToActivate) {
        if (listed) listed->SetActive(true);
    }
    for (const Handle<Component>& listed : scriptsToActivate) {
        if (listed) listed->SetEnabled(true);
    }
}

}  // namespace twofold
