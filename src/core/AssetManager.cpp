/*
 * Turns a stored path and type name into an engine asset, at once through Load or in the
 * background through LoadAsync, and reads and writes such records as JSON. The type name is looked
 * up in a shared registry for a check, and both ways of loading keep an asset that fails it out of
 * the cache. loadedAsset hands out the cached asset and Unload drops it; a proxy is cached as it
 * is and unwrapped on the way out. AssetManager::WaitFor polls a background request each frame and
 * then calls back.
 */
#include "core/AssetManager.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace {
template <class T>
DelayedAsset::TypeCheck Is() {
    return [](const engine::Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; };
}

std::map<std::string, DelayedAsset::TypeCheck> BuiltInTypes() {
    return {{"GameObject", Is<engine::Template>()},
            {"TextAsset", Is<engine::TextAsset>()},
            {"Texture2D", Is<engine::Texture2D>()},
            {"Sprite", Is<engine::Sprite>()},
            {"DelayedAssetProxy", Is<DelayedAssetProxy>()},
            {"AssetReference", Is<AssetReference>()}};
}

// Built on the first call, so a DelayedAsset made during static initialisation of another source
// file already finds the built-in names.
std::map<std::string, DelayedAsset::TypeCheck>& TypeRegistry() {
    static std::map<std::string, DelayedAsset::TypeCheck> r = BuiltInTypes();
    return r;
}

// A missing member and a null one both read as empty text; a number or any other kind throws.
std::string TextMember(const nlohmann::json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::invalid_argument(where + "." + name + ": not a text");
    return it->get<std::string>();
}
} // namespace

DelayedAsset::DelayedAsset(std::string path, std::string typeName)
    : assetRelativePath(std::move(path)), assetTypeString(std::move(typeName)) {
    ResolveType();
}

// A name already present gets the new check, but a DelayedAsset resolved earlier keeps its copy of
// the old one until ResolveType runs again.
void DelayedAsset::RegisterType(const std::string& name, TypeCheck check) { TypeRegistry()[name] = std::move(check); }

bool DelayedAsset::IsAssetType(const std::string& name) { return TypeRegistry().contains(name); }

void DelayedAsset::RegisterBuiltInTypes() {
    for (auto& [name, check] : BuiltInTypes()) RegisterType(name, check);
}

void DelayedAsset::ResolveType() {
    // Both results are cleared first, so resolving again after a change of name leaves nothing of
    // the old type.
    assetType = nullptr;
    unknownType_ = false;
    if (assetTypeString.empty()) return;
    auto it = TypeRegistry().find(assetTypeString);
    if (it != TypeRegistry().end()) {
        assetType = it->second;
        return;
    }
    // Nothing is of a type the program does not know: such a record loads none.
    engine::Debug::LogWarning("DelayedAsset " + assetRelativePath + ": unknown asset type \"" + assetTypeString + "\"");
    unknownType_ = true;
}

DelayedAsset DelayedAsset::FromJson(const nlohmann::json& stored, const std::string& where) {
    if (!stored.is_object()) throw std::invalid_argument(where + ": not an object");
    DelayedAsset asset;
    asset.assetRelativePath = TextMember(stored, "assetRelativePath", where);
    asset.assetTypeString = TextMember(stored, "assetTypeString", where);
    asset.ResolveType();
    return asset;
}

nlohmann::json DelayedAsset::ToJson() const {
    return {{"assetRelativePath", assetRelativePath}, {"assetTypeString", assetTypeString}};
}

DelayedAssetTypeAttribute::DelayedAssetTypeAttribute(std::string typeName) : type_(std::move(typeName)) {
    // The test reads type_, since typeName has been moved from by now.
    if (!DelayedAsset::IsAssetType(type_)) throw std::invalid_argument("\"" + type_ + "\" is not an asset type");
}

std::shared_ptr<AssetReference> AssetReference::FromJson(const nlohmann::json& stored, const std::string& where) {
    if (!stored.is_object()) throw std::invalid_argument(where + ": not an object");
    auto reference = std::make_shared<AssetReference>();
    auto packages = stored.find("AssetPackages");
    if (packages == stored.end() || packages->is_null()) return reference;
    if (!packages->is_array()) throw std::invalid_argument(where + ".AssetPackages: not a list");
    for (size_t i = 0; i < packages->size(); ++i) {
        const std::string at = where + ".AssetPackages[" + std::to_string(i) + "]";
        const nlohmann::json& package = (*packages)[i];
        if (!package.is_object()) throw std::invalid_argument(at + ": not an object");
        // An absent AssetContent gives an empty DelayedAsset, but one that is present and null is
        // not an object and throws. With where "doc" and i = 2 the message names
        // "doc.AssetPackages[2].AssetContent".
        auto content = package.find("AssetContent");
        reference->AssetPackages.push_back(
            {TextMember(package, "AssetKey", at),
             content == package.end() ? DelayedAsset() : DelayedAsset::FromJson(*content, at + ".AssetContent")});
    }
    return reference;
}

nlohmann::json AssetReference::ToJson() const {
    // Made an array explicitly: a default json value is null, and an empty reference would be
    // written as null instead of [].
    nlohmann::json packages = nlohmann::json::array();
    for (const auto& p : AssetPackages) packages.push_back({{"AssetKey", p.AssetKey}, {"AssetContent", p.AssetContent.ToJson()}});
    return {{"AssetPackages", packages}};
}

std::shared_ptr<engine::Asset> DelayedAsset::LoadTyped(const std::string& path) const {
    if (unknownType_) return nullptr;
    auto asset = engine::Resources::LoadAsset(path);
    // A proxy is accepted for any type: it stands for the asset of that type.
    if (asset && assetType && !assetType(*asset) && !dynamic_cast<DelayedAssetProxy*>(asset.get())) return nullptr;
    return asset;
}

std::shared_ptr<engine::Asset> DelayedAsset::loadedAsset() {
    // A finished background load is taken over here; while it still runs the getter gives none,
    // and the next call asks again.
    if (!_loadedAsset && asyncLoadedAssetGetter) _loadedAsset = asyncLoadedAssetGetter();
    return _loadedAsset;
}

std::shared_ptr<engine::Asset> DelayedAsset::GetOriginalAsset(const std::shared_ptr<engine::Asset>& asset) {
    if (!asset) return nullptr;
    // Unwraps one level: a proxy that points to another proxy gives that inner proxy.
    if (auto* proxy = dynamic_cast<DelayedAssetProxy*>(asset.get())) return proxy->asset;
    return asset;
}

std::shared_ptr<engine::Asset> DelayedAsset::Load() {
    // A failed load is not remembered, so each later call tries again. While a background load
    // runs, loadedAsset gives none and the asset is loaded here directly.
    if (!loadedAsset() && !assetRelativePath.empty()) _loadedAsset = LoadTyped(assetRelativePath);
    return GetOriginalAsset(loadedAsset());
}

std::shared_ptr<DelayedAsset::AsyncLoadRequest> DelayedAsset::LoadAsync() {
    // One request serves all callers until Unload clears it, even after it is done.
    if (asyncLoadRequest) return asyncLoadRequest;
    auto request = std::make_shared<AsyncLoadRequest>();
    if (auto have = loadedAsset()) {
        request->assetIfNoResourceRequest = have;
    } else if (assetRelativePath.empty()) {
        return nullptr;
    } else if (!unknownType_) {
        // (A type the program does not know leaves the request done at once, with none.)
        request->resourceRequest = engine::Resources::LoadAsync(assetRelativePath);
    }
    auto check = assetType;
    const bool unknown = unknownType_;
    std::weak_ptr<AsyncLoadRequest> weak = request;
    // The getter holds copies and no `this`, so the DelayedAsset can be copied or moved while the
    // load runs.
    asyncLoadedAssetGetter = [weak, check, unknown]() -> std::shared_ptr<engine::Asset> {
        auto r = weak.lock();
        if (!r || unknown) return nullptr;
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
    // The getter must go with the cache: a caller may still hold the finished request, and the
    // getter would then fill _loadedAsset again.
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

// The request is taken by value, so it lives in the routine even if the DelayedAsset goes away. It
// must not be null, which GetAsync checks first.
engine::Routine AssetManager::WaitFor(std::shared_ptr<DelayedAsset::AsyncLoadRequest> request,
                                      std::function<void(std::shared_ptr<engine::Asset>)> done) {
    while (!request->IsDone()) co_await engine::NextFrame{};
    done(request->Asset());
}
