// The special pickaxe powers' members of the save record, both ways side by side.
#include "powers/PowersSave.h"

#include "pickaxes/Pickaxe.h"
#include "powers/PickaxePowerScripts.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"

// Copies the powers' static values into the record and changes none of them. Every field written
// here has its counterpart in Restore, so a value added to one must be added to the other or it is
// lost on loading.
void PowersSave::Capture(EncryptPrefs& r) {
    r.RunicBuildUpForPickaxeExplosion = RunicPickaxeScript::RunicBuildUpForPickaxeExplosion;
    r.SolarPickaxeCharges = SolarPickaxeScript::CurrentCharges;
    r.LunarPickaxeCharges = LunarPickaxeScript::CurrentCharges;
    // The two pencils share one script, so the pickaxe passed in picks whose gestures go into
    // which field; swapping them would trade the pencils' unlocks.
    r.PencilGesturesUnlocked = PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe::MagicPencil);
    r.DarkPencilGesturesUnlocked = PencilPickaxeScript::SerializeListOfGesturesUnlocked(Pickaxe::DarkMagicPencil);
    r.HasCollectedEnderFromDark = PencilPickaxeScript::HasReceivedEnderPearls;
    r.HasCollectedRunicFromDark = PencilPickaxeScript::HasReceivedRunic;
    r.HasEnteredPencilSecretCode = PencilPickaxeScript::HasEnteredPencilCode;
    r.enderChestsFromEnderChestPickaxe = EnderChestPickaxeScript::EnderChestsOpened;
    r.enderPearlsFromEnderChestPickaxe = EnderChestPickaxeScript::EnderPearlsUnlocked;
}

void PowersSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    // Restore is called with a phase, and only After touches the powers; any other leaves their
    // values as they are.
    if (phase != HookPhase::After) return;
    RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = r.RunicBuildUpForPickaxeExplosion;
    SolarPickaxeScript::CurrentCharges = r.SolarPickaxeCharges;
    LunarPickaxeScript::CurrentCharges = r.LunarPickaxeCharges;
    // The list comes first here and the pickaxe second. These fields pass through saved::ListOr,
    // while the counters and flags are assigned directly and replace whatever the session held.
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked(saved::ListOr(r.PencilGesturesUnlocked), Pickaxe::MagicPencil);
    PencilPickaxeScript::DeserializeListOfGesturesUnlocked(saved::ListOr(r.DarkPencilGesturesUnlocked), Pickaxe::DarkMagicPencil);
    PencilPickaxeScript::HasReceivedEnderPearls = r.HasCollectedEnderFromDark;
    PencilPickaxeScript::HasReceivedRunic = r.HasCollectedRunicFromDark;
    PencilPickaxeScript::HasEnteredPencilCode = r.HasEnteredPencilSecretCode;
    EnderChestPickaxeScript::EnderChestsOpened = r.enderChestsFromEnderChestPickaxe;
    EnderChestPickaxeScript::EnderPearlsUnlocked = r.enderPearlsFromEnderChestPickaxe;
}
