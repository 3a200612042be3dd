// The play controller's keys other than taps: pause, jumps between portals, hidden modes and debug commands.
#pragma once

#include <functional>
#include <vector>

#include "foundation/input/JXCheatCode.h"

namespace twofold {

class scrController;

class ControllerKeys {
public:
    explicit ControllerKeys(scrController& controller);

    void Update();

private:
    enum class Where { Anywhere, MenuWorld, PhoneMenu };

    struct HiddenMode {
        JXCheatCode code;
        Where where;
        std::function<void()> toggle;
    };

    bool IsHere(Where where) const;
    void CheckHiddenModes();
    void CheckCancelKey();
    void CheckMenuKeys();
    void CheckBoothKeys();
    void CheckDebugKeys();
    void JumpWithKey(int key);
    void SkipToNextLevel();

    scrController& controller_;
    std::vector<HiddenMode> hiddenModes_;
    JXCheatCode bonusScene_;
};

}  // namespace twofold
