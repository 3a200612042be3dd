/*
 * Windows the samples, runs a real FFT over them and writes the magnitude of each bin. The
 * Analyser holds the plan, window and buffers for one size and is kept between calls. Every call
 * shares it without a lock, so calls must not overlap.
 */
#include "platform/sound/Spectrum.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include <kiss_fftr.h>

namespace twofold {
namespace {

class Analyser {
public:
    explicit Analyser(size_t size)
        : plan_(kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr), std::free),
          window_(size),
          windowed_(size),
          transform_(size / 2 + 1) {
        constexpr double MEAN = 0.35875;
        for (size_t i = 0; i < size; ++i) {
            const double turn = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size);
            const double weight =
                MEAN - 0.48829 * std::cos(turn) + 0.14128 * std::cos(2.0 * turn) - 0.01168 * std::cos(3.0 * turn);
            // A full-scale sine comes out of the windowed transform as MEAN * size / 2, half its
            // strength being in the mirrored negative frequencies. This factor brings it back to
            // 1.
            window_[i] = static_cast<float>(weight * 2.0 / (MEAN * static_cast<double>(size)));
        }
    }

    size_t size() const { return window_.size(); }

    void Run(std::span<const float> samples, std::span<float> bins) {
        for (size_t i = 0; i < size(); ++i) windowed_[i] = samples[i] * window_[i];
        kiss_fftr(plan_.get(), windowed_.data(), transform_.data());
        // The transform has one value more than there are bins: 8 samples give 5 values for 4
        // bins. The last, at half the sample rate, is left out.
        for (size_t i = 0; i < bins.size(); ++i) bins[i] = std::hypot(transform_[i].r, transform_[i].i);
    }

private:
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan_;
    std::vector<float> window_;
    std::vector<float> windowed_;
    std::vector<kiss_fft_cpx> transform_;
};

}  // namespace

void ComputeSpectrum(std::span<const float> samples, std::span<float> bins) {
    if (samples.size() != 2 * bins.size()) throw std::invalid_argument("A spectrum takes two samples for each bin");
    if (bins.empty()) return;
    static std::optional<Analyser> analyser;
    if (!analyser || analyser->size() != samples.size()) analyser.emplace(samples.size());
    analyser->Run(samples, bins);
}

}  // namespace twofold
