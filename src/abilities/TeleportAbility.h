#pragma once
// The teleport: about a second after its flash the player is moved to one of the three special
// biomes (Wasteland, Sky, RudaviduvOrav, drawn by weight) for the in-use time, then flashed back to
// the biome they came from (Plain when they came from a special biome). Leaving the special biome
// by other means ends the in-use time at once and skips the return. Main thread; the delays run on
// the game's root object. While the player is away the return biome is kept in the save, and a
// game that stopped mid-teleport brings the player back when play starts again.
#include <cstdint>
#include <optional>
#include <vector>

#include "abilities/Ability.h"
#include "mining/Biomes.h"

class TeleportAbility : public Ability {
public:
    static constexpr const char* kEffectPath = "Prefabs/Abilities/TeleportEffect";
    static constexpr float kEffectLifetime = 5.0f;
    static constexpr float kSwitchDelay = 1.0f;

    struct TeleportBiome {
        Biomes BiomeEnum = Biomes::Wasteland;
        int32_t BiomeBaseWeight = 10;
        int32_t BiomeLuckWeight = 0;
        int32_t BiomeCurrentWeight = 0;
    };

    Biomes LastBiomeLocation = Biomes::Plain;
    bool InterruptedAbility = false;
    // Where the player goes back to, from the move away until the move back (saved).
    static inline std::optional<Biomes> ReturnBiome;
    std::vector<TeleportBiome> TeleportBiomes;

    explicit TeleportAbility(int32_t baseCoolDownInSeconds);
    ~TeleportAbility() override;
    bool ActivateAbility() override;
    void StartEffect();
    void delayStart();
    Biomes GetRandomBiomeFromList();
    void EndTeleportAbility();
    void EndEffect(AbilityState oldState, AbilityState newState);

private:
    static void CreateEffect(bool withCallback, TeleportAbility* ability);
};
