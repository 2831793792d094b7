/*
 * Shows the standing machine's picture as an image pulse and plays its sound; without an instance
 * nothing happens, and without a pulse widget the sound still plays.
 */
#include "mining/DaringDoodadDiscoveryScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "ui/GUI_imagePulse.h"

void DaringDoodadDiscoveryScript::ShowEffect() {
    DaringDoodadDiscoveryScript* self = Instance();
    if (!self) return;
    if (auto* pulse = dynamic_cast<GUI_imagePulse*>(ResourceManager::imagePulse.get()))
        pulse->ShowIndicatorSprite(self->DaringDoodadSprite, 0);
    if (self->OnEffectStart) AudioManager::Play(self->OnEffectStart);
}
