#include "events/ChatBoxController.h"

#include "engine/Log.h"

namespace {
std::string g_lastChatId;
}

void ChatBoxController::PlayChat(const std::string& chatBoxDataId) {
    g_lastChatId = chatBoxDataId;
    engine::Debug::Log("Chat: " + chatBoxDataId);
}

const std::string& ChatBoxController::LastChatId() { return g_lastChatId; }
