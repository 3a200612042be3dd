// A chooser floor of the menu world: landing on it makes the extra worlds' shared floor the entrance of one of them.
#pragma once

#include <string>

#include "effects/ffxBase.h"
#include "platform/render/Sprite.h"

namespace twofold {

class scrBestMultiplierText;

class scrSetPortalToLevel final : public ffxBase {
public:
    enum class WorldClearType { NormalClear, SpeedTrialClear };

    void doEffect() override;

    Sprite levelIcon;
    Handle<scrFloor> portalFloor;
    // A world's key.
    std::string worldIndex;
    bool speedTrial = false;
    // Empty for none.
    std::string worldToRequireClearing;
    WorldClearType worldClearType = WorldClearType::NormalClear;
    float speedTrialCompletionRequirement = 0;
    Handle<scrBestMultiplierText> bestText;

private:
    void OnWake() override;
    void OnStart() override;

    bool IsEarned() const;
    void ShowIcon();
    void ShowOnlyOwnPortal() const;
    void ShowOnlyOwnBest() const;

    Handle<SceneObject> portalsParent_;
    Handle<SceneObject> xtraParent_;
};

}  // namespace twofold
