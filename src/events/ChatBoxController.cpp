/*
 * Finds a speech bubble by name, shows it and prepares its text. PlayChat asks LoadChatData, which
 * looks in its own cache and then goes through the resource system to the loader set up by
 * RegisterResources; that loader parses the JSON document with ReadDocument and holds the result.
 * RegisterResources therefore has to run before the first bubble is asked for. Failures along the
 * way are logged or come back as null, and no exception from a bad document or entry leaves
 * ReadDocument.
 */
#include "events/ChatBoxController.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "bosses/BossControllerNew.h"
#include "bosses/BossScript.h"
#include "bosses/DataMembers.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/RectTransform.h"
#include "events/UIChatBoxInstance.h"
#include "ui/UIScreenManager.h"

using bosses::PlainMember;
using nlohmann::json;

std::string ChatBoxData::GetLocalizedText() const {
    // The list wins over the single text when both are given. Each call draws anew, so a caller
    // that needs the same line twice must keep the result.
    if (localizedTextList.empty()) return localizedText;
    return localizedTextList[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(localizedTextList.size())))];
}

std::shared_ptr<ChatBoxData> ChatBoxController::LoadChatData(const std::string& key) {
    if (const auto it = m_loadedChatBoxData.find(key); it != m_loadedChatBoxData.end()) return it->second;
    std::shared_ptr<ChatBoxData> data = engine::Resources::Load<ChatBoxData>(kDataFolder + key);
    // Only bubbles that were found are remembered; a missing name is looked up again on each call.
    // All callers share the one object, so a change to it shows everywhere.
    if (data) m_loadedChatBoxData[key] = data;
    return data;
}

UIChatBoxInstance* ChatBoxController::PlayChat(const std::string& chatBoxDataId) {
    // Resolved before anything is shown, so an unknown name leaves no empty bubble on screen.
    const std::shared_ptr<ChatBoxData> data = LoadChatData(chatBoxDataId);
    if (!data) return nullptr;
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return nullptr;
    UIChatBoxInstance* instance = nullptr;
    BossControllerNew* bosses = BossControllerNew::Instance.get();
    BossScript* boss = bosses ? bosses->GetCurrentBoss() : nullptr;
    // A boss without a UIParent is treated like no boss. Once a parent is found there is no
    // falling back to a screen: if the prefab is missing, the result is null.
    if (engine::Transform* parent = boss ? boss->UIParent.get() : nullptr) {
        // Inside the boss's interface, so the fight stays in view around it.
        if (std::shared_ptr<engine::Template> prefab = screens->GetScreenPrefab(ChatBoxPrefabName))
            if (engine::GameObject* go = engine::Object::Instantiate(*prefab, parent)) instance = go->GetComponent<UIChatBoxInstance>();
    } else {
        screens->Show(ChatBoxPrefabName);
        if (UIScreenManager::UIScreen* shown = screens->LoadedScreen(ChatBoxPrefabName)) instance = shown->GetComponent<UIChatBoxInstance>();
    }
    if (!instance) return nullptr;
    // The data goes in before Play, which starts the bubble.
    instance->SetData(data);
    instance->Play();
    return instance;
}

// Copies the text behind a bullet while taking out the pause markers. "Hi{[d_0.5]}!" becomes "*
// Hi!" with delays[3] = 0.5, since the 'i' is at position 3 of the output. Entries already in
// `delays` are not cleared.
std::string ChatBoxController::ChatifyText(const std::string& str, std::map<int32_t, float>& delays) {
    if (str.empty()) return "CHATIFY ERROR";
    // Bullets and pauses are placed by the output's own positions, so every line gets its bullet
    // and every pause follows its character, however many lines and pauses come before.
    std::string out = "* ";
    const size_t n = str.size();
    size_t i = 0;
    while (i < n) {
        const char ch = str[i];
        // The last character is copied as it stands, so a closing line break gets no bullet after
        // it.
        if (i + 1 == n) {
            out += ch;
            break;
        }
        if (ch == '\n') {
            out += ch;
            out += "* ";
            ++i;
            continue;
        }
        if (ch == '{' && i + 3 < n && str.compare(i, 4, "{[d_") == 0) {
            const size_t close = str.find(']', i + 4);
            if (close != std::string::npos && close + 2 <= n && str[close + 1] == '}') {
                const std::string number = str.substr(i + 4, close - (i + 4));
                float seconds = 0;
                const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), seconds);
                // The number must fill the marker: "0.5s" sets no pause, though the marker is
                // still removed. A second marker after the same character replaces the first one's
                // pause.
                if (err == std::errc() && end == number.data() + number.size())
                    delays[static_cast<int32_t>(out.size()) - 1] = seconds;
                i = close + 2;
                continue;
            }
        }
        out += ch;
        ++i;
    }
    return out;
}

std::map<std::string, std::shared_ptr<ChatBoxData>> ChatBoxController::ReadDocument(const std::string& text, const std::string& source) {
    std::map<std::string, std::shared_ptr<ChatBoxData>> out;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        engine::Debug::LogError(source + " is not valid JSON (" + e.what() + "); no character speaks");
        return out;
    }
    // The type is checked first because find throws on a JSON value that is not an object.
    const auto list = doc.is_object() ? doc.find("chatboxes") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        engine::Debug::LogError(source + ": no \"chatboxes\" list; no character speaks");
        return out;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string where = source + ": chatboxes[" + std::to_string(i) + "]";
        // Caught for each entry, so one bad bubble does not cost the others.
        try {
            const json& e = (*list)[i];
            if (!e.is_object()) throw std::invalid_argument(where + ": not an object");
            auto d = std::make_shared<ChatBoxData>();
            d->name = PlainMember<std::string>(e, "name", where, "");
            if (d->name.empty()) throw std::invalid_argument(where + ".name: missing");
            d->icon = PlainMember<std::string>(e, "icon", where, "");
            d->voice = PlainMember<std::string>(e, "voice", where, "");
            d->localizedText = PlainMember<std::string>(e, "text", where, "");
            // Optional, but when present it must be a list of strings alone; one other element
            // drops the whole bubble.
            if (const auto texts = e.find("texts"); texts != e.end()) {
                if (!texts->is_array()) throw std::invalid_argument(where + ".texts: not a list");
                for (const json& t : *texts) {
                    if (!t.is_string()) throw std::invalid_argument(where + ".texts: not a list of texts");
                    d->localizedTextList.push_back(t.get<std::string>());
                }
            }
            d->shouldClickBlock = PlainMember<bool>(e, "clickBlock", where, false);
            d->speed = static_cast<float>(PlainMember<double>(e, "speed", where, 0.08));
            d->bossCode = PlainMember<std::string>(e, "bossCode", where, "");
            // Not read from the document: a bubble is special exactly when it names a code.
            d->isSpecialBossCode = !d->bossCode.empty();
            d->alternativeText = PlainMember<std::string>(e, "alternativeText", where, "");
            // emplace keeps the first bubble of a name; a later one with the same name is ignored
            // without a message.
            out.emplace(d->name, d);
        } catch (const std::exception& ex) {
            engine::Debug::LogError(std::string(ex.what()) + "; that bubble is left out");
        }
    }
    return out;
}

void ChatBoxController::RegisterResources() {
    engine::Resources::RegisterLoader(kDataFolder, [](const std::string& rest) -> std::shared_ptr<engine::Asset> {
        // Kept for the life of the program and shared by all calls of the loader, so the document
        // is parsed on the first request and again only if the data path changes.
        static std::optional<std::map<std::string, std::shared_ptr<ChatBoxData>>> all;
        static std::string readFrom;
        const std::string path = engine::Application::DataPath() + "/chatboxes.json";
        if (!all || readFrom != path) {
            readFrom = path;
            const std::optional<std::string> text = engine::AtomicFile::Read(path);
            if (!text) engine::Debug::LogError("cannot read " + path + "; no character speaks");
            // A failed read is stored as an empty map, so the error is logged once for a path and
            // not on every request.
            all = text ? ReadDocument(*text, path) : std::map<std::string, std::shared_ptr<ChatBoxData>>{};
        }
        const auto it = all->find(rest);
        return it == all->end() ? nullptr : it->second;
    });
}
