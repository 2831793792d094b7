#pragma once
// The base of data assets used as singletons, loaded by type name from the data-asset folder on
// first use.
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/ResetList.h"
#include "engine/Resources.h"
#include "engine/TypeName.h"
#include "state/BrelvoxCoreGameBalance.h"

namespace Brelvox {

// Where the data assets are loaded from, by type name.
inline const std::string kDataAssetFolder = "ScriptableObjects/";

struct ScriptableSingletonRequest {
    bool isDone = false;
    std::shared_ptr<engine::Asset> asset;
};

template <class T>
class ScriptableSingleton : public engine::Asset {
public:
    static inline const std::string DEFAULT_PATH = kDataAssetFolder;

    // ---- the balance editing tools (development only; nothing in play uses them) ----
    bool showGameBalancePreview = false;
    std::string gameBalancePreviewString;  // shown read-only while the preview is on
    bool shouldDecoupleListAsGameBalance = false;
    bool GamebalanceWipeConditionalsDuringUploading = false;
    // Hands this asset's gathered tuning values to the balance controller.
    void UploadGameBalance() { BrelvoxCoreGameBalance::UploadGameBalance(*this, GamebalanceWipeConditionalsDuringUploading); }
    // Asks the balance controller for this asset's values.
    void DownloadGameBalance() { BrelvoxCoreGameBalance::DownloadGameBalance(*this, showGameBalancePreview); }
    // Shows this asset's gathered values as text, one per line, or hides them again.
    void TogglePreviewGameBalance() {
        BrelvoxCoreGameBalance::TogglePreviewGameBalance(*this, showGameBalancePreview, gameBalancePreviewString);
    }

    static std::string AssetPath() { return DEFAULT_PATH + engine::ShortTypeName(engine::TypeName<T>()); }

    static T* Instance() {
        if (!s_instance) {
            std::string path = AssetPath();
            s_instance = engine::Resources::Load<T>(path);
            if (s_instance) {
                AddResetHook();
                s_instance->OnInit();
            } else {
                engine::Debug::Log("Missing asset at path: " + path);
            }
        }
        return s_instance.get();
    }

    static T* GenerateInstance() { return Instance(); }

    // Completes in a later frame on the main thread; none when the asset is loaded already.
    static std::shared_ptr<ScriptableSingletonRequest> LoadAsync() {
        if (s_instance) return nullptr;
        auto request = std::make_shared<ScriptableSingletonRequest>();
        std::string path = AssetPath();
        engine::MainThreadQueue::Enqueue([request, path] {
            request->asset = engine::Resources::LoadAsset(path);
            request->isDone = true;
            if (s_instance) return;
            if (auto typed = std::dynamic_pointer_cast<T>(request->asset)) {
                s_instance = typed;
                AddResetHook();
                s_instance->OnInit();
            }
        });
        return request;
    }

    static void ResetForTests() { s_instance.reset(); }
    // The loaded asset is class-level: the reset list forgets it once it was loaded.
    static void AddResetHook() { engine::ResetList::Add("ScriptableSingleton<" + engine::TypeName<T>() + ">", &ResetForTests); }

    virtual void OnInit() {}

protected:
    static inline std::shared_ptr<T> s_instance;
};

} // namespace Brelvox
