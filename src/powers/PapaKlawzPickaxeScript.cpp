/*
 * Draws 0 or 1: 1 sets GiftKlawz for 1500 s, 0 sets LumpOfCoal for 1200 s.
 */
#include "powers/PapaKlawzPickaxeScript.h"

#include "abilities/StatusEffectController.h"
#include "core/ResourceManager.h"

void PapaKlawzPickaxeScript::ApplyPapaKlawzStatusEffect() {
    if (ResourceManager::rand.Next(0, 2) == 1) StatusEffectController::SetStatusEffect(StatusSource::GiftKlawz, kGiftSeconds, true);
    else StatusEffectController::SetStatusEffect(StatusSource::LumpOfCoal, kCoalSeconds, true);
}
