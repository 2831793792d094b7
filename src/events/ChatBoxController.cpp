#include "events/ChatBoxController.h"

#include "core/StandInCalls.h"

void ChatBoxController::PlayChat(const std::string& chatBoxDataId) { TW_STAND_IN("ChatBoxController.PlayChat", chatBoxDataId); }
