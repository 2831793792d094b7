#pragma once
// Fixture of the abilities that act on the field: the game booted as the program boots it (the
// root object hosts the delays, the main scene has the field, the HUD and the screens), with
// abilities given and equipped as the debug commands do, and the breaks of the field counted.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "core/CoreTest.h"
#include "debug/AbilityCommands.h"
#include "engine/Time.h"
#include "mining/BootedGame.h"

namespace tw::test {

class FieldAbilityTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(BootToMainScene([this](int n) { Frames(n); }));
        field = BlockLevelManager::Instance.get();
        ASSERT_NE(field, nullptr);
        breakTimes().clear();
        field->OnBlockBreak.Add(&CountBreak);
    }

    static Ability* Equip(AbilityType type, int32_t level = 1) {
        EXPECT_TRUE(AbilityCommands::Give(type, level));
        EXPECT_TRUE(AbilityCommands::Equip(type));
        return AbilityController::GetAbility(type);
    }
    // The HUD's tap on the slot that holds the ability.
    static void Use(AbilityType type) {
        for (int32_t i = 0; i < AbilityController::MAX_ABILITY_SLOTS; ++i) {
            const Ability* a = AbilityController::AbilitiesEquipped[static_cast<size_t>(i)];
            if (a && a->CurrentAbility == type) return AbilityController::ActivateAbility(i);
        }
        ADD_FAILURE() << "not equipped";
    }
    static void ForceBiome(Biomes biome) { BiomeController::SetBiome(biome, false, true, false); }
    static Biomes Biome() { return BiomeController::CurrentBiome().getBiomeType(); }
    // When each break of the field came, in game seconds.
    static std::vector<double>& breakTimes() {
        static std::vector<double> times;
        return times;
    }
    static void CountBreak(BlockIndex) { breakTimes().push_back(engine::Time::timeAsDouble); }

    BlockLevelManager* field = nullptr;
};

} // namespace tw::test
