// A world's saved results in words, and the two texts that show them beside its portals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class Text;
}

namespace WorldStats {

enum class Layout { OneLine, Stacked };

// Rich text for a font of size 2: its figures are set larger by size tags.
std::string Describe(std::string_view world, Layout layout);

// The tile of the menu world on which the player stands.
IVec2 PivotTile();

}  // namespace WorldStats

// On the text below a scrPortal.
class scrMenuWorldStatsText final : public KRVBase {
private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowOnPhoneMenu(bool speedTrials);

    std::string world_;
    Handle<ui::Text> text_;
    // The speed-trial mode for which the text was last built.
    std::optional<bool> builtFor_;
};

// Beside a speed-trial portal of the menu world: the best multiplier, and the aim too while the player is there.
class scrBestMultiplierText final : public KRVBase {
public:
    void UpdateText();
    // Empty when the player is on no such portal.
    static std::string_view GetSpeedTrialBallIsIn();

    std::string world;
    std::string lastWorld;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace twofold
