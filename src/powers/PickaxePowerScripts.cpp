#include "powers/PickaxePowerScripts.h"

#include "core/StandInCalls.h"

void PencilPickaxeScript::HandleSecretCode() { TW_STAND_IN("PencilPickaxeScript.HandleSecretCode"); }

std::vector<std::string> PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe pencil) {
    if (pencil == Pickaxe::MagicPencil) return gestures_;
    if (pencil == Pickaxe::DarkMagicPencil) return darkGestures_;
    return {};
}

void PencilPickaxeScript::DeserializeListOfGesturesUnlocked(const std::vector<std::string>& gestures, Pickaxe pencil) {
    if (pencil == Pickaxe::MagicPencil) gestures_ = gestures;
    else if (pencil == Pickaxe::DarkMagicPencil) darkGestures_ = gestures;
}

void ResetPickaxePowerScriptsForTests() {
    PencilPickaxeScript::HasReceivedRunic = false;
    PencilPickaxeScript::HasReceivedEnderPearls = false;
    PencilPickaxeScript::HasEnteredPencilCode = false;
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked({}, Pickaxe::MagicPencil);
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked({}, Pickaxe::DarkMagicPencil);
    RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = 0;
    SolarPickaxeScript::CurrentCharges = 0;
    LunarPickaxeScript::CurrentCharges = 0;
    EnderChestPickaxeScript::EnderPearlsUnlocked = 0;
    EnderChestPickaxeScript::EnderChestsOpened = 0;
}
