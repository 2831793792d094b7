#include "items/ArtifactController.h"

#include "core/StandInCalls.h"

void ArtifactController::AddNewArtifact(const ArtifactData& artifact) {
    TW_STAND_IN("ArtifactController.AddNewArtifact", std::to_string(artifact.seed));
    if (saved_.seeds.size() >= kMaxArtifacts) return;
    // Until artifacts are rolled, a new one is its seed with a fresh state.
    saved_.seeds.push_back(artifact.seed);
    saved_.states.push_back(0);
    saved_.power.push_back(0);
    saved_.rollVersions.push_back(0);
    saved_.isNew.push_back(true);
    saved_.locked.push_back(false);
}
