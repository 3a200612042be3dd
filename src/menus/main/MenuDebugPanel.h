// The menu's developer panel, which shows while debug mode is on, and the run of taps that switches that mode.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class InputField;
class Text;
}  // namespace ui

class MenuDebugPanel final : public KRVBase {
public:
    static constexpr int tapsOnPig = 12;
    static constexpr double maxTimeToTap = 0.4;

    void TappedOnPig();

    // Each of these reloads the menu.
    static void CompleteFirst5();
    static void CompleteMain();
    static void UnlockBonus();
    static void BeatSelectedWorld();
    static void BeatFirstWorld();
    static void Complete100Percent();

    static void StartBenchmark();
    static void TurnOffDebugMode();
    // From the field: a width and a height with "x" between them.
    void SetResolution() const;

    Handle<SceneObject> debugPanel;
    Handle<ui::InputField> resolutionInputField;
    Handle<ui::Text> resolutionLabel;

private:
    void OnWake() override;
    void OnUpdate() override;

    int pigCounter_ = 0;
    double timePigCounter_ = 0;
};

}  // namespace twofold
