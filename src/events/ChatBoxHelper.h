#pragma once
// A scene's starter of speech bubbles: one by name, or one of several drawn by weight, the weights
// favouring some bubbles more the luckier the player is. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

class ChatBoxData;

class ChatBoxHelper : public engine::Component {
public:
    struct WeightedChatBox {
        int32_t BaseWeight = 0;
        int32_t LuckWeight = 0;
        int32_t CalculatedWeight = 0;
        std::shared_ptr<ChatBoxData> ChatBoxDataObject;
        std::string ChatBoxString;
    };

    std::vector<WeightedChatBox> WeightedChatBoxes;
    int32_t TotalWeight = 0;

    void StartChat(const std::string& chatBoxDataString);
    void StartChat(const std::shared_ptr<ChatBoxData>& chatBoxDataObject);
    void StartWeightedChat();
    void CalculateWeights();
    std::shared_ptr<ChatBoxData> GetRandomChat();

protected:
    bool WantsUpdate() const override { return false; }
};
