#pragma once
// Speech bubbles of the game's characters, started by name: a portrait, a voice blip and a
// localised line typed out a character at a time, with pauses written into the text as
// "{[d_<seconds>]}", closing two seconds after the last character. The bubbles are read once
// from data/chatboxes.json; while a boss is on screen a bubble sits in the boss's interface,
// otherwise it is a screen of its own. A secret-code bubble shows its other line once its code
// was heard (GameData::BossSecretCodes, saved). Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"

class UIChatBoxInstance;

class ChatBoxData : public engine::Asset {
public:
    std::string icon;   // the speaker's portrait (sprite name)
    std::string voice;  // the blip's clip (resource path)
    std::string localizedText;
    std::vector<std::string> localizedTextList;
    bool shouldClickBlock = false;
    float speed = 0.08f;
    bool isSpecialBossCode = false;
    std::string bossCode;
    std::string alternativeText;

    // One of the list's terms, drawn uniformly, or the one term.
    std::string GetLocalizedText() const;
};

class ChatBoxController {
public:
    static constexpr const char* kDataFolder = "ScriptableObjects/ChatBoxData/";
    static inline std::string ChatBoxPrefabName = "UIChatBoxInstance";

    // The bubble shown, or null when there is no bubble of that name or nowhere to show it.
    static UIChatBoxInstance* PlayChat(const std::string& chatBoxDataId);
    static std::shared_ptr<ChatBoxData> LoadChatData(const std::string& key);
    // The bubble's text: "* " before the first line and each further line, the pause markers
    // taken out into delays (by the index of the character after which the pause comes).
    static std::string ChatifyText(const std::string& str, std::map<int32_t, float>& delays);

    // The loader of the bubbles' folder, reading data/chatboxes.json.
    static void RegisterResources();
    // The bubbles of a document by name; a bad bubble is logged and left out.
    static std::map<std::string, std::shared_ptr<ChatBoxData>> ReadDocument(const std::string& text, const std::string& source);
    static void ResetForTests() { m_loadedChatBoxData.clear(); }

private:
    static inline std::map<std::string, std::shared_ptr<ChatBoxData>> m_loadedChatBoxData{};
};
