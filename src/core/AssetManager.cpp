#include "core/AssetManager.h"

#include <map>
#include <stdexcept>

#include "engine/Texture.h"

namespace {
std::map<std::string, DelayedAsset::TypeCheck>& TypeRegistry() {
    static std::map<std::string, DelayedAsset::TypeCheck> r;
    return r;
}
} // namespace

DelayedAsset::DelayedAsset(std::string path, std::string typeName)
    : assetRelativePath(std::move(path)), assetTypeString(std::move(typeName)) {
    ResolveType();
}

void DelayedAsset::RegisterType(const std::string& name, TypeCheck check) { TypeRegistry()[name] = std::move(check); }

void DelayedAsset::RegisterBuiltInTypes() {
    RegisterType("GameObject", [](const engine::Asset& a) { return dynamic_cast<const engine::Template*>(&a) != nullptr; });
    RegisterType("TextAsset", [](const engine::Asset& a) { return dynamic_cast<const engine::TextAsset*>(&a) != nullptr; });
    RegisterType("Texture2D", [](const engine::Asset& a) { return dynamic_cast<const engine::Texture2D*>(&a) != nullptr; });
    RegisterType("Sprite", [](const engine::Asset& a) { return dynamic_cast<const engine::Sprite*>(&a) != nullptr; });
    RegisterType("DelayedAssetProxy",
                 [](const engine::Asset& a) { return dynamic_cast<const DelayedAssetProxy*>(&a) != nullptr; });
}

void DelayedAsset::ResolveType() {
    assetType = nullptr;
    if (assetTypeString.empty()) return;
    if (TypeRegistry().empty()) RegisterBuiltInTypes();
    auto it = TypeRegistry().find(assetTypeString);
    if (it != TypeRegistry().end()) assetType = it->second;
}

std::shared_ptr<engine::Asset> DelayedAsset::LoadTyped(const std::string& path) const {
    auto asset = engine::Resources::LoadAsset(path);
    // A proxy is accepted for any type: it stands for the asset of that type.
    if (asset && assetType && !assetType(*asset) && !dynamic_cast<DelayedAssetProxy*>(asset.get())) return nullptr;
    return asset;
}

std::shared_ptr<engine::Asset> DelayedAsset::loadedAsset() {
    if (!_loadedAsset && asyncLoadedAssetGetter) _loadedAsset = asyncLoadedAssetGetter();
    return _loadedAsset;
}

std::shared_ptr<engine::Asset> DelayedAsset::GetOriginalAsset(const std::shared_ptr<engine::Asset>& asset) {
    if (!asset) return nullptr;
    if (auto* proxy = dynamic_cast<DelayedAssetProxy*>(asset.get())) return proxy->asset;
    return asset;
}

std::shared_ptr<engine::Asset> DelayedAsset::Load() {
    if (!loadedAsset() && !assetRelativePath.empty()) _loadedAsset = LoadTyped(assetRelativePath);
    return GetOriginalAsset(loadedAsset());
}

std::shared_ptr<DelayedAsset::AsyncLoadRequest> DelayedAsset::LoadAsync() {
    if (asyncLoadRequest) return asyncLoadRequest;
    auto request = std::make_shared<AsyncLoadRequest>();
    if (auto have = loadedAsset()) {
        request->assetIfNoResourceRequest = have;
    } else if (assetRelativePath.empty()) {
        return nullptr;
    } else {
        request->resourceRequest = engine::Resources::LoadAsync(assetRelativePath);
    }
    auto check = assetType;
    std::weak_ptr<AsyncLoadRequest> weak = request;
    asyncLoadedAssetGetter = [weak, check]() -> std::shared_ptr<engine::Asset> {
        auto r = weak.lock();
        if (!r) return nullptr;
        auto a = r->LoadedAsset();
        if (a && check && !check(*a) && !dynamic_cast<DelayedAssetProxy*>(a.get())) return nullptr;
        return a;
    };
    asyncLoadRequest = request;
    return request;
}

std::shared_ptr<engine::Asset> DelayedAsset::AsyncLoadRequest::LoadedAsset() const {
    if (!resourceRequest) return assetIfNoResourceRequest;
    return resourceRequest->isDone ? resourceRequest->asset : nullptr;
}

std::shared_ptr<engine::Asset> DelayedAsset::AsyncLoadRequest::Asset() const {
    if (!IsDone()) throw std::logic_error("Tried to access the asset when IsDone was false");
    return DelayedAsset::GetOriginalAsset(LoadedAsset());
}

void DelayedAsset::Unload() {
    if (asyncLoadRequest && asyncLoadRequest->keepWaiting())
        throw std::logic_error("Called DelayedAsset.Unload() when there was an AsyncLoadRequest operation in progress");
    // Assets are shared and freed when the last holder lets go; dropping ours releases them.
    _loadedAsset.reset();
    asyncLoadRequest.reset();
    asyncLoadedAssetGetter = nullptr;
}

engine::SingleInstance<AssetManager> AssetManager::instance;

void AssetManager::Awake() {
    if (!instance.ClaimFirst(this)) {
        DestroyImmediate(gameObject());
        return;
    }
}

void AssetManager::OnDestroy() {
    instance.Release(this);
}

engine::Routine AssetManager::WaitFor(std::shared_ptr<DelayedAsset::AsyncLoadRequest> request,
                                      std::function<void(std::shared_ptr<engine::Asset>)> done) {
    while (!request->IsDone()) co_await engine::NextFrame{};
    done(request->Asset());
}
