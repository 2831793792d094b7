/*
 * Picks the clip for a dig or a break from the record's lists, and tells whether those lists hold
 * enough for the block to be mined.
 */
#include "mining/BlockScriptableObject.h"

#include "engine/Random.h"

namespace {

// Cosmetic choice of a clip: the engine's uniform range (upper bound excluded).
const std::string& PickUniform(const std::vector<std::string>& clips) {
    // Needs a non-empty list, which both callers check first; with three clips the index is 0, 1
    // or 2.
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(clips.size())))];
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
