#pragma once
// The spectrum of a stretch of sound: magnitudes of its frequency bins after a window function,
// as a sound visualiser reads them each frame. Main thread only (the transforms' plans are cached
// per size and made there).
#include <cstddef>
#include <vector>

namespace engine {

enum class FFTWindow { Rectangular = 0, Triangle = 1, Hamming = 2, Hanning = 3, Blackman = 4, BlackmanHarris = 5 };

class AudioSpectrum {
public:
    // out.size() bins (a power of two from 64 to 8192) of the last 2 × out.size() samples of
    // `samples` (fewer are read as leading silence): bin k is the magnitude at k × rate / (2 ×
    // out.size()) Hz, scaled so a full-scale sine at a bin's centre reads about 1 with the
    // rectangular window. Another size of out gives zeros.
    static void Compute(const std::vector<float>& samples, std::vector<float>& out, FFTWindow window);
    static bool ValidSize(size_t bins) { return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0; }
};

} // namespace engine
