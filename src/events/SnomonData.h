#pragma once
// The snowman builder's data: the rarities a snowman can have, the score tiers and the bottom
// block's head factor (read once from "ScriptableObjects/Seasonal/SnomonData", data/snomon.json),
// and which special snowmen were built in this save (snomonUnlocked, saved, of SnomonRarities).
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Resources.h"
#include "events/SnomonRarities.h"

struct ChestDropData;

class SnomonData : public SnomonRarities, public engine::Asset {
public:
    static constexpr const char* kAssetPath = "ScriptableObjects/Seasonal/SnomonData";

    struct SnoMonTierData {
        SnoMonRarity rarityTier = SnoMonRarity::Cute;
        float minReqPoints = 0;
    };

    std::vector<SnoMonTierData> tierData;
    float biomeHeadMultiplier = 1;
    // Built from tierData by Init: the first entry of a tier counts.
    std::map<SnoMonRarity, SnoMonTierData> TierDataDict;

    // The asset, loaded and set up at the first call; none when the file is missing or damaged
    // (with its reason in the log).
    static SnomonData* instance();
    void Init();
    // Whether the three score tiers are there; without them no snowman can be built.
    bool HasEveryTier() const;
    // The score tier of a score; Cute below the Rare tier, and Cute when a tier is missing.
    SnoMonRarity GetRarityForScore(int32_t score) const;
    // The lowest score of a tier (0 for Cute and for a tier the data lacks).
    float MinPoints(SnoMonRarity tier) const;
    // The drop table a snowman of that rarity pays, from the balance in force.
    static const ChestDropData& GetDropDataForSnowmonRarity(SnoMonRarity r);

    // Reads the document; none, with the reason logged, when it is not a snowman document.
    static std::shared_ptr<SnomonData> Read(const std::string& text, const std::string& source);
    static void RegisterResources();
    static void ResetForTests();
};
