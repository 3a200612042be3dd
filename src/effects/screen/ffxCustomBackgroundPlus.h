// Changes the colour of the background, and shows an image on it or takes the image away.
#pragma once

#include <string>

#include "effects/ffxPlusBase.h"
#include "platform/math/Color.h"

namespace twofold {

class ffxCustomBackgroundPlus : public ffxPlusBase {
public:
    void StartEffect() override;
    void ScrubToTime(float t) override;

    Color color = Colors::Clear;
    Color imageColor = Colors::Clear;
    // As the level writes it, which is the key of the loaded image. Empty for a colour alone.
    std::string filePath;
    Vec2 parallax{0};
    bool tiled = false;
    bool looping = true;
    bool fitScreen = true;
    bool lockRot = false;
    float unscaledSize = 0;
};

}  // namespace twofold
