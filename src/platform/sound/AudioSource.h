// Plays sound from a scene object. Voice.h has the controls: clip, scheduled start, time, pitch, volume and the rest.
// The source stops when it is disabled or destroyed, or its object is made inactive.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/sound/Voice.h"

namespace twofold {

class AudioSource : public Component, public Voice {
public:
    // Plays a clip over whatever else the source is playing. It keeps the volume, pitch, priority and exemption that
    // the source has now, and is cut short only with the source itself.
    void PlayOnce(AudioClipPtr clip, float volumeScale = 1.0f);

    // The spectrum of what SampleOutput gives; see ComputeSpectrum. With 1024 bins each is 23.4 Hz wide.
    void SampleSpectrum(std::span<float> bins, int channel = 0);

protected:
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<Voice>> oneShots_;
    std::vector<float> spectrumInput_;
};

}  // namespace twofold
