#pragma once
// Fixture of the ability tests: a new player with the ability table built, a timer runner as
// every scene has, the analytics kept, and ticks of the one-second game timer.
#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "core/TimerController.h"
#include "debug/AbilityCommands.h"
#include "engine/Object.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"

namespace tw::test {

class AbilityTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        analytics = &FakeAnalytics::Install();
        AbilityController::Init();
        engine::GameObject::Create("Timers")->AddComponent<TimerController>();
        Frames(1);
    }
    // Ticks of "PlayerController": one per frame of a second.
    void Ticks(int n) { Frames(n, 1.0); }

    static Ability* Get(AbilityType type) { return AbilityController::GetAbility(type); }
    // The ability owned at a level, as the debug command gives it.
    static Ability* Owned(AbilityType type, int32_t level = 1) {
        EXPECT_TRUE(AbilityCommands::Give(type, level));
        return Get(type);
    }
    static Ability* Equipped(AbilityType type, int32_t level = 1) {
        Ability* a = Owned(type, level);
        EXPECT_TRUE(AbilityCommands::Equip(type));
        return a;
    }
    // The types in the five slots, None for an empty one.
    static std::vector<AbilityType> Slots() {
        std::vector<AbilityType> out;
        for (const Ability* a : AbilityController::AbilitiesEquipped) out.push_back(a ? a->CurrentAbility : AbilityType::None);
        return out;
    }

    FakeAnalytics* analytics = nullptr;
};

} // namespace tw::test
