/*
 * Forwards a fixed pickaxe to the controller as an ordinary, animated switch.
 */
#include "pickaxes/PickaxeHelper.h"

#include "pickaxes/PickaxeGO_Controller.h"

void PickaxeHelper::SwitchToPickaxe() { PickaxeGO_Controller::setActivePickaxe(PickaxeToSwitchTo, true, true, true); }
