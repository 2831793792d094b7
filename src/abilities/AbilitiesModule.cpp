// The registration unit of the abilities, skills and status effects: the abilities' icons, the
// player equipment menu, the HUD's ability strip, and the class-level state of the abilities, of
// the strip and of the stand-ins that keep the skills' and buffs' saved state.
#include "abilities/AbilityArt.h"
#include "abilities/AbilityController.h"
#include "abilities/EnchantSpell.h"
#include "abilities/StatusEffectController.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "core/GameModule.h"

namespace {
void RegisterResources() { AbilityArt::Register(); }

void RegisterScreens() {
    UIPlayerEquipMenuScreen::RegisterTemplate();
    UIAbilityScreen::RegisterTemplate();
}

void ResetState() {
    AbilityController::ResetForTests();
    EnchantSpell::IsCurrentlyEnchanted = false;
    StatusEffectController::ResetForTests();
    UIAbilityScreen::ResetForTests();
}
} // namespace

extern const GameModule kAbilitiesModule{
    .name = "abilities",
    .registerResources = RegisterResources,
    .registerScreens = RegisterScreens,
    .resetState = ResetState,
};
