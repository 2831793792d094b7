#pragma once
// Large assets referred to by path and type name, loaded only when asked: at once or in the
// background. AssetManager turns a background load into a callback. In data files a DelayedAsset
// is the JSON object {"assetRelativePath": path, "assetTypeString": type name}.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

// A stored asset that stands for another one.
class DelayedAssetProxy : public engine::Asset {
public:
    std::shared_ptr<engine::Asset> asset;
    const std::shared_ptr<engine::Asset>& Asset() const { return asset; }
};

class DelayedAsset {
public:
    using TypeCheck = std::function<bool(const engine::Asset&)>;

    class AsyncLoadRequest {
    public:
        std::shared_ptr<engine::ResourceRequest> resourceRequest;
        std::shared_ptr<engine::Asset> assetIfNoResourceRequest;

        bool IsDone() const { return !resourceRequest || resourceRequest->isDone; }
        bool keepWaiting() const { return resourceRequest && !resourceRequest->isDone; }
        int Priority() const { return resourceRequest ? resourceRequest->priority : -1; }
        void SetPriority(int p) {
            if (resourceRequest) resourceRequest->priority = p;
        }
        float Progress() const { return resourceRequest ? resourceRequest->progress : 1.0f; }
        // Throws std::logic_error before the load is done.
        std::shared_ptr<engine::Asset> Asset() const;
        // The asset actually loaded (none while loading).
        std::shared_ptr<engine::Asset> LoadedAsset() const;
    };

    // Stored fields.
    std::string assetRelativePath;
    std::string assetTypeString;

    DelayedAsset() = default;
    DelayedAsset(std::string path, std::string typeName);

    // Resolves assetTypeString against the registered type names; call after the stored fields
    // have been read. An empty name gives no type (any asset then matches); an unknown one is
    // logged and loads none.
    void ResolveType();
    // The stored form. Reading takes the two fields (a missing one reads as empty) and resolves
    // the type; anything but an object with text fields throws std::invalid_argument naming
    // `where`, the place in the data file.
    static DelayedAsset FromJson(const nlohmann::json& stored, const std::string& where);
    nlohmann::json ToJson() const;
    bool HasType() const { return static_cast<bool>(assetType); }

    std::shared_ptr<engine::Asset> loadedAsset();
    void setLoadedAsset(std::shared_ptr<engine::Asset> asset) { _loadedAsset = std::move(asset); }

    std::shared_ptr<engine::Asset> Load();
    std::shared_ptr<AsyncLoadRequest> LoadAsync();
    static std::shared_ptr<engine::Asset> GetOriginalAsset(const std::shared_ptr<engine::Asset>& asset);
    // Throws std::logic_error while a background load runs.
    void Unload();

    // Type names the stored records may use.
    static void RegisterType(const std::string& name, TypeCheck check);
    static void RegisterBuiltInTypes();
    static bool IsAssetType(const std::string& name);

private:
    std::shared_ptr<engine::Asset> LoadTyped(const std::string& path) const;

    TypeCheck assetType;
    bool unknownType_ = false;
    std::shared_ptr<engine::Asset> _loadedAsset;
    std::shared_ptr<AsyncLoadRequest> asyncLoadRequest;
    std::function<std::shared_ptr<engine::Asset>()> asyncLoadedAssetGetter;
};

// Marks a DelayedAsset field with the asset type it must hold (the scene editor's check). A name
// that is not an asset type is an argument error (std::invalid_argument).
class DelayedAssetTypeAttribute {
public:
    explicit DelayedAssetTypeAttribute(std::string typeName);
    const std::string& Type() const { return type_; }

private:
    std::string type_;
};

// A keyed catalogue of delayed assets for data files; game code does not read it.
struct AssetPackage {
    std::string AssetKey;
    DelayedAsset AssetContent;
};

class AssetReference : public engine::Asset {
public:
    std::vector<AssetPackage> AssetPackages;
    // The stored form: {"AssetPackages": [{"AssetKey": key, "AssetContent": {...}}, ...]}; a
    // damaged document throws std::invalid_argument naming the member at fault.
    static std::shared_ptr<AssetReference> FromJson(const nlohmann::json& stored, const std::string& where);
    nlohmann::json ToJson() const;
};

class AssetManager : public engine::Component {
public:
    static engine::SingleInstance<AssetManager> instance;

    template <class T>
    static std::shared_ptr<T> Get(DelayedAsset& asset) {
        auto loaded = asset.Load();
        if (!loaded) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(loaded);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    template <class T>
    void GetAsync(DelayedAsset& asset, std::function<void(std::shared_ptr<T>)> callback) {
        auto request = asset.LoadAsync();
        if (!request) return;
        StartCoroutine(WaitFor(request, [callback](std::shared_ptr<engine::Asset> a) {
            if (callback) callback(std::dynamic_pointer_cast<T>(a));
        }));
    }

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    static engine::Routine WaitFor(std::shared_ptr<DelayedAsset::AsyncLoadRequest> request,
                                   std::function<void(std::shared_ptr<engine::Asset>)> done);
};
