/*
 * Holds no reset logic itself: the press goes to BVXCodes.
 */
#include "debug/UIResetGameButton.h"

#include "services/BVXCodes.h"

void UIResetGameButton::ResetGame() { BVXCodes::SpecialCodeCheck(BVXCodes::SAVE_RESET); }
