#include "ui/InputController.h"

#include "engine/Input.h"

void InputController::Vibrate() { engine::Handheld::Vibrate(); }
