/*
 * Puts the class-wide values of the special pickaxes' powers back to zero, false or null by plain
 * assignment, so no pickaxe model has to be in the scene.
 */
#include "powers/PickaxePowerScripts.h"

#include "powers/MagicWandScript.h"
#include "powers/SpookyLanternPickaxeScript.h"

void ResetPickaxePowerScriptsForTests() {
    PencilPickaxeScript::HasReceivedRunic = false;
    PencilPickaxeScript::HasReceivedEnderPearls = false;
    PencilPickaxeScript::HasEnteredPencilCode = false;
    // An empty gesture list goes through the save's loader once per pencil, as each keeps its own
    // map.
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked({}, Pickaxe::MagicPencil);
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked({}, Pickaxe::DarkMagicPencil);
    RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = 0;
    SolarPickaxeScript::CurrentCharges = 0;
    LunarPickaxeScript::CurrentCharges = 0;
    EnderChestPickaxeScript::EnderPearlsUnlocked = 0;
    EnderChestPickaxeScript::EnderChestsOpened = 0;
    SpookyLanternPickaxeScript::SpookyLanternCount = 0;
    MagicWandScript::InterruptableAudioSourceEnchant = nullptr;
    MagicWandScript::InterruptableAudioSourceSpinUp = nullptr;
}
