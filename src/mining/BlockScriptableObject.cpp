#include "mining/BlockScriptableObject.h"

#include <random>

namespace {

// Cosmetic choice of a clip: the engine's unseeded uniform range (upper bound excluded).
const std::string& PickUniform(const std::vector<std::string>& clips) {
    thread_local std::minstd_rand generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, clips.size() - 1);
    return clips[pick(generator)];
}

} // namespace

std::optional<std::string> BlockScriptableObject::GetRandomDigAudio() const {
    if (BlockDigAudio.empty()) return std::nullopt;
    return PickUniform(BlockDigAudio);
}

std::optional<std::string> BlockScriptableObject::GetRandomBreakAudio() const {
    if (BlockBreakAudio.empty()) return std::nullopt;
    return PickUniform(BlockBreakAudio);
}

bool BlockScriptableObject::CanDress() const {
    return !BlockDigAudio.empty() && !BlockBreakAudio.empty() && !BlockBreakMaterial.empty() && !BlockWallMaterial.empty();
}
