#pragma once
// The saved values of the special pickaxes' powers. The powers are not built yet: these are kept
// and given back by the save so a player's progress with them survives until they arrive.
#include <cstdint>
#include <string>
#include <vector>

#include "pickaxes/Pickaxe.h"

class PencilPickaxeScript {
public:
    static inline bool HasReceivedRunic = false;
    static inline bool HasReceivedEnderPearls = false;
    static inline bool HasEnteredPencilCode = false;
    // The reward of the pencil's secret code typed into the redeem box. A stand-in until the
    // pencil's power arrives: records the call and grants nothing.
    static void HandleSecretCode();
    // The gestures unlocked for MagicPencil or DarkMagicPencil (nothing for another pickaxe).
    static std::vector<std::string> SerializeListOfGesturesUnlocked(Pickaxe pencil);
    static void DeserializeListOfGesturesUnlocked(const std::vector<std::string>& gestures, Pickaxe pencil);

private:
    static inline std::vector<std::string> gestures_{};
    static inline std::vector<std::string> darkGestures_{};
};

class RunicPickaxeScript {
public:
    static inline int32_t RunicBuildUpForPickaxeExplosion = 0;
};

class SolarPickaxeScript {
public:
    static inline int32_t CurrentCharges = 0;
};

class LunarPickaxeScript {
public:
    static inline int32_t CurrentCharges = 0;
};

class EnderChestPickaxeScript {
public:
    static inline int32_t EnderPearlsUnlocked = 0;
    static inline int32_t EnderChestsOpened = 0;
};

// Every value above back to a new game's.
void ResetPickaxePowerScriptsForTests();
