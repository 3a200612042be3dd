/*
 * Layers one-shot voices over the source's own voice, copying its settings when each starts, and
 * measures its output through a buffer reused between calls.
 */
#include "platform/sound/AudioSource.h"

#include "platform/sound/Spectrum.h"

namespace twofold {

void AudioSource::PlayOnce(AudioClipPtr clip, float volumeScale) {
    // Finished voices are freed here, at the next call, not when they end.
    std::erase_if(oneShots_, [](const auto& voice) { return !voice->playing(); });

    Voice& voice = *oneShots_.emplace_back(std::make_unique<Voice>());
    voice.SetClip(std::move(clip));
    voice.SetVolume(volume() * volumeScale);
    voice.SetPitch(pitch());
    voice.SetPriority(priority());
    voice.SetExemptFromPause(exemptFromPause());
    voice.Play();
}

void AudioSource::SampleSpectrum(std::span<float> bins, int channel) {
    spectrumInput_.resize(2 * bins.size());
    SampleOutput(spectrumInput_, channel);
    ComputeSpectrum(spectrumInput_, bins);
}

void AudioSource::OnDisable() {
    Stop();
    oneShots_.clear();
}

}  // namespace twofold
