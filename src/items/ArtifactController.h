#pragma once
// The artifacts. Not built yet: the saved artifact lists are kept and given back by the save.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "abilities/AbilitySaveData.h"
#include "items/ArtifactData.h"

// The saved artifact lists, as the save hands them over.
struct ArtifactSaveLists {
    std::vector<int32_t> seeds, states, power, rollVersions;
    std::vector<bool> isNew, locked;
    std::vector<AbilitySlotStruct> slots;
};

class ArtifactController {
public:
    static inline int32_t artifactSlotsUnlocked = 0;

    static std::vector<int32_t> SerializeArtifactSeeds() { return saved_.seeds; }
    static std::vector<int32_t> SerializeArtifactStates() { return saved_.states; }
    static std::vector<int32_t> SerializeArtifactPowerLevels() { return saved_.power; }
    static std::vector<int32_t> SerializeArtifactRollVersions() { return saved_.rollVersions; }
    static std::vector<bool> SerializeArtifactNew() { return saved_.isNew; }
    static std::vector<bool> SerializeArtifactLocked() { return saved_.locked; }
    static std::vector<AbilitySlotStruct> SerializeArtifactSlots() { return saved_.slots; }

    static void Deserialize(const std::vector<int32_t>& power, const std::vector<int32_t>& states,
                            const std::vector<int32_t>& seeds, int32_t slotsUnlocked,
                            const std::vector<AbilitySlotStruct>& slots, const std::vector<bool>& isNew,
                            const std::vector<int32_t>& rollVersions, const std::vector<bool>& locked) {
        saved_ = {seeds, states, power, rollVersions, isNew, locked, slots};
        artifactSlotsUnlocked = slotsUnlocked;
    }
    // The artifacts the player holds; until artifacts are rolled, each is its saved seed.
    static std::vector<ArtifactData> GetAllArtifacts();
    // A new artifact of that power with a fresh seed from the game's shared generator; not held
    // until it is added.
    static ArtifactData GenerateNewArtifact(int32_t basePowerLevel);
    // Holds at most kMaxArtifacts; one more is dropped silently. A new artifact is marked new.
    static constexpr size_t kMaxArtifacts = 100;
    static void AddNewArtifact(const ArtifactData& artifact);
    // An artifact the player has not looked at yet is held.
    static bool hasNewArtifact() { return std::find(saved_.isNew.begin(), saved_.isNew.end(), true) != saved_.isNew.end(); }
    // A new player's: no artifacts, no bought slots.
    static void ResetAll() { Deserialize({}, {}, {}, 0, {}, {}, {}, {}); }
    static void ResetForTests() { ResetAll(); }

private:
    static inline ArtifactSaveLists saved_{};
};
