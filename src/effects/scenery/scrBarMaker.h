// A row of bars made to fill the width of the view. Each follows one bin of the song's spectrum, scaled to the loudest
// value it has seen.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class scrBgbarnew final : public KRVBase {
public:
    int freq = 0;  // its bin
    float maxheight = 5;
    float minheight = 2;

private:
    void OnStart() override { oriscale_ = transform().localScale(); }
    void OnUpdate() override;

    Vec3 oriscale_{1};
    float runningmax_ = 0;
};

class scrBarMaker final : public KRVBase {
public:
    // One unit square, with a scrBgbarnew and perhaps a scrParallax.
    Template objBar;
    float barwidth = 1;
    float barborder = 0;  // the gap between bars
    int minfreq = 50;
    int maxfreq = 1000;

    std::vector<Handle<scrBgbarnew>> listBgbars;

private:
    void OnStart() override;
};

}  // namespace twofold
