// The level, or in a speed trial the speed, that the pause menu's Previous and Next entries lead to.
#pragma once

#include <string>

namespace twofold {

enum class PauseButtonsLayout {
    ShowPreviousAndNextButton,
    HidePreviousButton,
    HideNextButton,
    HidePreviousAndNextButton
};

class LevelChoice {
public:
    // Back to the level being played.
    void Reset();

    PauseButtonsLayout GetPauseButtonsLayout() const;
    bool CanChange(bool next) const;
    void Change(bool next);

    std::string Title() const;
    void Load() const;

    // 0 when the two are the same speed, else 1 when `a` is higher and -1 when it is lower.
    static int CompareSpeedRunValues(float a, float b);

private:
    std::string LevelName() const;

    std::string currentPauseLevel_;
    int currentCustomPauseLevel_ = 0;
};

}  // namespace twofold
