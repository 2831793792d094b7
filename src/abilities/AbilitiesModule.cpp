// The registration unit of the abilities, skills and status effects: the saved state their
// stand-ins keep.
#include "abilities/AbilityController.h"
#include "abilities/EnchantSpell.h"
#include "abilities/StatusEffectController.h"
#include "core/GameModule.h"

namespace {
void ResetState() {
    AbilityController::ResetForTests();
    EnchantSpell::IsCurrentlyEnchanted = false;
    StatusEffectController::ResetForTests();
}
} // namespace

extern const GameModule kAbilitiesModule{
    .name = "abilities",
    .resetState = ResetState,
};
