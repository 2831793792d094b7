#include "state/GameBalanceBaseController.h"

GameBalanceBaseController& GameBalanceBaseController::Instance() {
    if (!instance_) instance_ = std::make_unique<GameBalanceBaseController>();
    return *instance_;
}

void GameBalanceBaseController::Install(std::unique_ptr<GameBalanceBaseController> controller) {
    instance_ = std::move(controller);
}

void GameBalanceBaseController::ResetForTests() { instance_.reset(); }
