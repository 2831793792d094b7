#include "items/ArtifactController.h"

#include "core/ResourceManager.h"
#include "core/StandInCalls.h"

std::vector<ArtifactData> ArtifactController::GetAllArtifacts() {
    std::vector<ArtifactData> all;
    for (size_t i = 0; i < saved_.seeds.size(); ++i)
        all.push_back({saved_.seeds[i], i < saved_.power.size() ? saved_.power[i] : 0});
    return all;
}

ArtifactData ArtifactController::GenerateNewArtifact(int32_t basePowerLevel) {
    TW_STAND_IN("ArtifactController.GenerateNewArtifact", std::to_string(basePowerLevel));
    return {ResourceManager::rand.Next(), basePowerLevel};
}

void ArtifactController::AddNewArtifact(const ArtifactData& artifact) {
    TW_STAND_IN("ArtifactController.AddNewArtifact", std::to_string(artifact.seed));
    if (saved_.seeds.size() >= kMaxArtifacts) return;
    // Until artifacts are rolled, a new one is its seed with a fresh state.
    saved_.seeds.push_back(artifact.seed);
    saved_.states.push_back(0);
    saved_.power.push_back(artifact.basePowerLevel);
    saved_.rollVersions.push_back(0);
    saved_.isNew.push_back(true);
    saved_.locked.push_back(false);
}
