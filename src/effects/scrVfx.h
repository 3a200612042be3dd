// The visual settings of a play scene: its colour scheme and how its floors light up. It also uncovers the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/JXConstants.h"
#include "foundation/KRVBase.h"
#include "platform/render/Sprite.h"

namespace twofold {

TWOFOLD_NAMED_ENUM(TileFlashStyle, Rando, Christmas, PureWhite, OnlyTopWhite, AlwaysOn, AlwaysBlack, RandomGlowSprites);
TWOFOLD_NAMED_ENUM(TileOverrideStyle, RandomChoice, Checkerboard, JustFirstOne);

class scrVfx : public KRVBase {
public:
    static inline Handle<scrVfx> instance;
    // Set on construction, so the latest one made is the instance, and it can be found before its
    // own OnWake has run.
    scrVfx() { instance = this; }

    // scrBackgroundBars reads its colours from here at each flash. In the lofi version OnStart may
    // replace the scheme, and a flash before that uses the old one.
    ColourScheme currentColourScheme;
    // The methods of this class read none of the settings from here to `bottomGlowScale`; it only
    // holds them.
    std::vector<Color> arrTileFlashColours;
    TileFlashStyle tileFlashStyle = TileFlashStyle::Rando;

    bool overrideTileSprites = false;
    TileOverrideStyle overrideStyle = TileOverrideStyle::RandomChoice;
    std::vector<Sprite> arrLitTiles;
    Sprite unlitTile;

    bool overrideGlowSprites = false;
    std::vector<Sprite> arrTopGlowSprites;
    std::vector<Sprite> arrBottomGlowSprites;

    bool overrideGlowColours = false;
    Color topGlowColour = Colors::White;
    Color bottomGlowColour = Colors::White;

    bool overrideScale = false;
    float tileScale = 1;
    float topGlowScale = 1;
    float bottomGlowScale = 1;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    std::int64_t startFrame_ = 0;
};

}  // namespace twofold
