/*
 * Turns the newest samples into frequency magnitudes with FFTW. The samples are windowed into the
 * input buffer of a plan cached for that size, transformed, and scaled into the caller's bins. The
 * plans and their buffers are shared by all calls and have no lock, so calls must not overlap.
 */
#include "engine/AudioSpectrum.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fftw3.h>

namespace engine {

namespace {

constexpr double kAudioSpectrumTwoPi = 6.283185307179586;

double WindowAt(FFTWindow w, size_t i, size_t n) {
    // Dividing by n - 1 puts the first sample at 0 and the last at exactly 1, so the window is
    // symmetric. The smallest n used here is 128, so the divisor is never 0.
    const double x = static_cast<double>(i) / static_cast<double>(n - 1);
    switch (w) {
        case FFTWindow::Rectangular: return 1.0;
        case FFTWindow::Triangle: return 1.0 - std::fabs(2.0 * x - 1.0);
        case FFTWindow::Hamming: return 0.54 - 0.46 * std::cos(kAudioSpectrumTwoPi * x);
        case FFTWindow::Hanning: return 0.5 - 0.5 * std::cos(kAudioSpectrumTwoPi * x);
        case FFTWindow::Blackman: return 0.42 - 0.5 * std::cos(kAudioSpectrumTwoPi * x) + 0.08 * std::cos(2 * kAudioSpectrumTwoPi * x);
        case FFTWindow::BlackmanHarris:
            return 0.35875 - 0.48829 * std::cos(kAudioSpectrumTwoPi * x) + 0.14128 * std::cos(2 * kAudioSpectrumTwoPi * x) -
                   0.01168 * std::cos(3 * kAudioSpectrumTwoPi * x);
    }
    return 1.0;
}

// One transform of a size: its buffers and plan, made once.
struct Plan {
    // A real transform of n samples yields n / 2 + 1 bins. The plan is tied to these two buffers,
    // so they must live as long as it does.
    explicit Plan(size_t n)
        : size(n), in(fftwf_alloc_real(n)), out(fftwf_alloc_complex(n / 2 + 1)),
          plan(fftwf_plan_dft_r2c_1d(static_cast<int>(n), in, out, FFTW_ESTIMATE)) {}
    ~Plan() {
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);
    }
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;
    size_t size;
    float* in;
    fftwf_complex* out;
    fftwf_plan plan;
};

Plan& PlanFor(size_t n) {
    static std::map<size_t, std::unique_ptr<Plan>> plans;
    auto& p = plans[n];
    if (!p) p = std::make_unique<Plan>(n);
    return *p;
}

} // namespace

void AudioSpectrum::Compute(const std::vector<float>& samples, std::vector<float>& out, FFTWindow window) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (!ValidSize(out.size())) return;
    const size_t n = out.size() * 2;
    Plan& p = PlanFor(n);
    // Short input is padded in front: for 64 bins n is 128, so 100 samples give a lead of 28 and i
    // = 28 reads the first sample.
    const size_t have = std::min(samples.size(), n), lead = n - have;
    for (size_t i = 0; i < n; ++i) {
        const float s = i < lead ? 0.0f : samples[samples.size() - have + (i - lead)];
        p.in[i] = static_cast<float>(s * WindowAt(window, i, n));
    }
    fftwf_execute(p.plan);
    // A full-scale sine centred on a bin sums to n / 2, which this factor brings to 1.
    const float scale = 2.0f / static_cast<float>(n);
    for (size_t k = 0; k < out.size(); ++k) out[k] = std::hypot(p.out[k][0], p.out[k][1]) * scale;
}

} // namespace engine
