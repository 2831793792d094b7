#pragma once
// The Asteroid power: asteroids, summoned one by one a second after the power starts.
#include "powers/LeadInSummoner.h"

class AsteroidPickaxeScript : public LeadInSummoner {
public:
    AsteroidPickaxeScript() : LeadInSummoner(MobType::Asteroid) {}

    // The template's values, under the names it gives them.
    int32_t& AsteroidToSpawn = toSpawn_;
    float& DelayBetweenAsteroidInSeconds = secondsBetween_;
    std::shared_ptr<engine::AudioClip>& asteroidSummon = summonSound_;
    const float& asteroidMidSummonDelay = midSummonDelay_;
};
