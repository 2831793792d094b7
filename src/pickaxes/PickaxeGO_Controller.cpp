#include "pickaxes/PickaxeGO_Controller.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/Enum.h"
#include "pickaxes/PickaxeController.h"

void PickaxeGO_Controller::setActivePickaxe(Pickaxe requestedPick, bool /*withAnimation*/, bool /*firstRun*/,
                                            bool /*withSFX*/) {
    TW_STAND_IN("PickaxeGO_Controller.setActivePickaxe", std::string(engine::EnumName(requestedPick)));
    if (PickaxeController::setActivePickaxe(requestedPick)) PickaxeChange.Invoke();
}
