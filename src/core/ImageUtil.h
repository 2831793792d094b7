#pragma once
// Downloads a remote image into a sprite (the news screen's pictures).
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/Texture.h"

struct RemoteImageObject {
    std::string uri;
    engine::FilterMode filterMode = engine::FilterMode::Bilinear;
};

class TextureUtil {
public:
    static engine::TextureFormat GetBestSupportedTextureFormat();
};

class ImageUtil {
public:
    // A routine for the caller to run on one of its objects. The callback gets the sprite, or
    // nullptr when the download failed or did not bring an image: a failed request's error page
    // is never turned into a picture.
    static engine::Routine LoadImage(RemoteImageObject image,
                                     std::function<void(std::shared_ptr<engine::Sprite>)> callback);
    // The decoding step alone, for an answer already in hand.
    static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& bytes, engine::FilterMode filterMode);
};
