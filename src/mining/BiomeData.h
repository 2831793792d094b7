#pragma once
// The design asset of a biome, loaded from "ScriptableObjects/BiomeData/" + the biome's name:
// the skills whose extra blocks per break do not count while the biome is in play.
#include <vector>

#include "abilities/SkillType.h"
#include "engine/Resources.h"
#include "mining/Biomes.h"
#include "state/StatController.h"

class BiomeData : public engine::Asset {
public:
    static constexpr const char* kPathPrefix = "ScriptableObjects/BiomeData/";

    Biomes biomeType = Biomes::Plain;
    std::vector<SkillType> skillsToDisable;

    std::vector<StatSource> GetBlackList() const {
        std::vector<StatSource> list;
        list.reserve(skillsToDisable.size());
        for (SkillType skill : skillsToDisable) list.emplace_back(skill);
        return list;
    }
};
