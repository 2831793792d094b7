/*
 * Starting a weighted chat recomputes the weights first, because the draw relies on the
 * TotalWeight and CalculatedWeight values the last computation left behind. The winning entry's
 * name then goes to ChatBoxController.
 */
#include "events/ChatBoxHelper.h"

#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "events/ChatBoxController.h"
#include "state/StatController.h"

void ChatBoxHelper::StartChat(const std::string& chatBoxDataString) { ChatBoxController::PlayChat(chatBoxDataString); }

void ChatBoxHelper::StartChat(const std::shared_ptr<ChatBoxData>& chatBoxDataObject) {
    if (chatBoxDataObject) ChatBoxController::PlayChat(chatBoxDataObject->name);
}

void ChatBoxHelper::CalculateWeights() {
    const float luck = StatController::CalculatedStats[Stat::Luck];
    TotalWeight = 0;
    for (WeightedChatBox& entry : WeightedChatBoxes) {
        // The weight is worked out in floating point and cut toward zero.
        entry.CalculatedWeight = engine::legacy::TruncToInt32(static_cast<float>(entry.BaseWeight) + static_cast<float>(entry.LuckWeight) * luck);
        TotalWeight = engine::legacy::TruncToInt32(static_cast<double>(TotalWeight) + entry.CalculatedWeight);
    }
}

std::shared_ptr<ChatBoxData> ChatBoxHelper::GetRandomChat() {
    // Covers an empty list as well as weights that sum to nothing.
    if (TotalWeight <= 0) return nullptr;
    int32_t r = ResourceManager::rand.Next(0, TotalWeight);
    for (const WeightedChatBox& entry : WeightedChatBoxes) {
        // Each miss takes that entry's weight off the draw. With weights 3 and 5 the total is 8: a
        // draw of 4 is not below 3, becomes 1, and 1 < 5 picks the second entry.
        if (r < entry.CalculatedWeight) return entry.ChatBoxDataObject;
        r -= entry.CalculatedWeight;
    }
    return nullptr;
}

void ChatBoxHelper::StartWeightedChat() {
    CalculateWeights();
    if (std::shared_ptr<ChatBoxData> winner = GetRandomChat()) StartChat(winner);
}
