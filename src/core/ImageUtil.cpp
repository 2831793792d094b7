/*
 * Picks a texture format, downloads an image and turns its bytes into a sprite. LoadImage waits
 * for the request across frames and passes a successful body to MakeSprite, which also works alone
 * on bytes already in hand. Both report failure as a null sprite.
 */
#include "core/ImageUtil.h"

#include "engine/Log.h"
#include "engine/WebRequest.h"

engine::TextureFormat TextureUtil::GetBestSupportedTextureFormat() {
    using engine::SystemInfo;
    using engine::TextureFormat;
    // The order is the preference: block-compressed formats first, then uncompressed RGBA32,
    // returned without asking.
    if (SystemInfo::SupportsTextureFormat(TextureFormat::DXT1)) return TextureFormat::DXT1;
    if (SystemInfo::SupportsTextureFormat(TextureFormat::ETC2_RGBA8)) return TextureFormat::ETC2_RGBA8;
    return TextureFormat::RGBA32;
}

std::shared_ptr<engine::Sprite> ImageUtil::MakeSprite(const std::string& bytes, engine::FilterMode filterMode) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, TextureUtil::GetBestSupportedTextureFormat(), false);
    // Width and height are read only after this decode, so the sprite's rect does not depend on
    // the 2 by 2 starting size.
    if (!texture->LoadImage(bytes)) return nullptr;
    texture->filterMode = filterMode;
    return engine::Sprite::Create(texture,
                                  {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)},
                                  {0.5f, 0.5f}, 100.0f);
}

// Both parameters are taken by value: the coroutine frame keeps its own copies, while references
// could dangle after the first suspension.
engine::Routine ImageUtil::LoadImage(RemoteImageObject image,
                                     std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    auto request = engine::WebRequest::Get(image.uri);
    // The predicate lives in the frame, not in a temporary of the await expression.
    engine::WaitUntil untilDone{[request] { return request->isDone(); }};
    co_await untilDone;
    std::shared_ptr<engine::Sprite> sprite;
    if (request->succeeded()) {
        sprite = MakeSprite(request->body(), image.filterMode);
        if (!sprite) engine::Debug::LogWarning("Image download of " + image.uri + " did not bring an image");
    } else {
        engine::Debug::LogWarning("Image download of " + image.uri + " failed: " + request->error());
    }
    // Reached on failure too, with null; an empty callback would throw if called.
    if (callback) callback(sprite);
}
