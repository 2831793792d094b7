#pragma once
// The Coral power: starfishs, summoned one by one a second after the power starts.
#include "powers/LeadInSummoner.h"

class CoralPickaxeScript : public LeadInSummoner {
public:
    CoralPickaxeScript() : LeadInSummoner(MobType::Starfish) {}

    // The template's values, under the names it gives them.
    int32_t& StarfishToSpawn = toSpawn_;
    float& DelayBetweenStarfishInSeconds = secondsBetween_;
    std::shared_ptr<engine::AudioClip>& starfishSummon = summonSound_;
    const float& starfishMidSummonDelay = midSummonDelay_;
};
