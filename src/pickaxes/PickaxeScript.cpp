#include "pickaxes/PickaxeScript.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "ui/UIScreenManager.h"

void PickaxeScript::UpdatePickaxeLevelTexture() { TW_STAND_IN("PickaxeScript.UpdatePickaxeLevelTexture"); }

void PickaxeScript::UnlockSpinOut(Pickaxe newPick) {
    TW_STAND_IN("PickaxeScript.UnlockSpinOut", std::string(engine::EnumName(newPick)));
}

void PickaxeScript::UpgradeSpin() {
    TW_STAND_IN("PickaxeScript.UpgradeSpin");
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->BackToRoot();
}
