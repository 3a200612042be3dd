// Behaviours that hide their object by one rule each. Nothing shows it again.
#pragma once

#include <vector>

#include "foundation/KRVBase.h"

namespace twofold {

// Base of the rules. Waking, starting and updating all lead to Test, which acts at the one moment
// given to the constructor. A subclass supplies the moment and, through Hides, the condition.
class HideRule : public KRVBase {
protected:
    // AtWake and AtStart judge the state once. EveryFrame suits a state that may change while the
    // object is on show.
    enum class When { AtWake, AtStart, EveryFrame };

    explicit HideRule(When when = When::AtStart) : when_(when) {}

private:
    // True by default, so a subclass that overrides nothing hides its object unconditionally.
    virtual bool Hides() const { return true; }

    // The three hooks are final: a subclass can't replace them and so lose the test, but it can't
    // do work of its own in them either.
    void OnWake() final { Test(When::AtWake); }
    void OnStart() final { Test(When::AtStart); }
    void OnUpdate() final { Test(When::EveryFrame); }
    void Test(When now) const {
        // The moment is compared first, so Hides isn't evaluated at the other two. An EveryFrame
        // rule pays for its condition in each update.
        if (now == when_ && Hides()) object().SetActive(false);
    }

    // Set by the constructor and not changed afterwards.
    When when_;
};

// Hides unconditionally on waking, unless a subclass narrows Hides.
class DisableAtAwake : public HideRule {
public:
    DisableAtAwake() : HideRule(When::AtWake) {}
};

// The same with the default moment, so the object stays active until its start.
class SetInactiveOnStart : public HideRule {};

// No build is a beta.
class scrEnableIfBeta final : public DisableAtAwake {};

// No build has a storefront's library.
class scrDisableIfSteamworksDisabled final : public SetInactiveOnStart {};

class JXDisableOnPlatform final : public HideRule {
public:
    enum class JXPlatform { Mobile, Desktop };

    // Tests on waking, earlier than scrDisableIfMobile and scrDisableIfNotMobile, which wait for
    // the start.
    explicit JXDisableOnPlatform(JXPlatform platform) : HideRule(When::AtWake), disableIfPlatformIs(platform) {}

    JXPlatform disableIfPlatformIs;

private:
    bool Hides() const override;
};

class scrDisableIfMobile final : public HideRule {
    bool Hides() const override;
};

class scrDisableIfNotMobile final : public HideRule {
    bool Hides() const override;
};

class scrDisableIfBooth final : public HideRule {
    bool Hides() const override;
};

// Hides when the booth's flag against such buttons is on, whatever the class name suggests.
class scrDisableIfNotMessupPossible final : public HideRule {
    bool Hides() const override;
};

class scrDisableIfNotJudge final : public HideRule {
    bool Hides() const override;
};

class scrDisableIfNoCheat final : public HideRule {
    bool Hides() const override;
};

class scrDisableIfNotGameWorld final : public HideRule {
    bool Hides() const override;
};

class scrDisableIfNotUnlockedXtra final : public HideRule {
    bool Hides() const override;
};

class scrDisableIfUnlockedXtra final : public HideRule {
    bool Hides() const override;
};

// Shown from that stage on.
class scrDisableIfOverallProgressStage final : public HideRule {
public:
    explicit scrDisableIfOverallProgressStage(int stage) : requiredStage(stage) {}

    int requiredStage;

private:
    bool Hides() const override;
};

// Shown before that stage.
class scrDisableIfPastProgressStage final : public HideRule {
public:
    explicit scrDisableIfPastProgressStage(int stage) : requiredStage(stage) {}

    int requiredStage;

private:
    bool Hides() const override;
};

// Judged once, at the start: a world completed later doesn't bring the object back.
class scrDisableIfWorldNotComplete final : public HideRule {
public:
    // In place of a world's index. Any other negative number never hides.
    static constexpr int FIRST_FIVE_WORLDS = -3;

    explicit scrDisableIfWorldNotComplete(int worldIndex) : world(worldIndex) {}

    // An index from 0 up, or FIRST_FIVE_WORLDS.
    int world;

private:
    bool Hides() const override;
};

class scrDisableIfNotAllLevelsComplete final : public HideRule {
public:
    // Tested in each frame, so a change of GCS::maxLevel is noticed while the object is on show.
    scrDisableIfNotAllLevelsComplete() : HideRule(When::EveryFrame) {}

    // Turns the rule round.
    bool disableIfAllLevelsComplete = false;

private:
    bool Hides() const override;
};

// Hides once scrDateCountdown has run out.
class scrDisableIfPastDate final : public HideRule {
public:
    // Tested in each frame, so the object vanishes at the moment itself even if the menu is
    // already open.
    scrDisableIfPastDate() : HideRule(When::EveryFrame) {}

private:
    bool Hides() const override;
};

// There is nothing to continue from the very first level.
class scrMenuContinueDisable final : public HideRule {
public:
    scrMenuContinueDisable() : HideRule(When::AtWake) {}

private:
    bool Hides() const override;
};

// The counterpart of the rules above, though not one of them. It leaves its own object alone
// unless that is listed too.
class SetActiveAtAwake final : public Component {
public:
    // To be filled before this component wakes, as the list is read once.
    std::vector<Handle<SceneObject>> objectsToSetActive;

private:
    void OnWake() override;
};

}  // namespace twofold
