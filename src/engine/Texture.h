#pragma once
// Textures (RGBA pixels) and sprites cut from them, as the UI and the image download use them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

enum class TextureFormat { RGBA32, DXT1, ETC2_RGBA8 };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D : public Asset {
public:
    Texture2D(int w, int h, TextureFormat f = TextureFormat::RGBA32, bool mips = false)
        : width(w), height(h), format(f), mipChain(mips), pixels(static_cast<size_t>(w) * h) {}
    int width;
    int height;
    TextureFormat format;
    bool mipChain;
    FilterMode filterMode = FilterMode::Bilinear;
    std::vector<Color32> pixels;  // row by row, bottom row first: rotation and cut-outs count rows from the bottom

    // Decodes a PNG or JPEG into this texture, resizing it to the image; false when the bytes are
    // not an image (the texture is left unchanged).
    bool LoadImage(const std::string& bytes);
};

class Sprite : public Asset {
public:
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);
    std::shared_ptr<Asset> Underlying() const override { return texture; }
};

// An image a camera draws into instead of the screen (its pixels stay with the renderer, which
// knows it by its id). Released, it is drawn into no more.
class RenderTexture : public Asset {
public:
    RenderTexture(int w, int h, int depthBits = 0) : width(w), height(h), depth(depthBits), id_(NextId()) {}
    int width;
    int height;
    int depth;
    FilterMode filterMode = FilterMode::Bilinear;
    void Release() { released = true; }
    bool released = false;
    // Its own among every render texture made in this run (never 0).
    uint32_t id() const { return id_; }

private:
    static uint32_t NextId();
    uint32_t id_;
};

// What the graphics device supports; a desktop stand-in that compresses nothing.

class SystemInfo {
public:
    static bool SupportsTextureFormat(TextureFormat format);
    // Full-screen image effects: every desktop renderer here has them.
    static bool supportsImageEffects() { return true; }
    // The operating system's name and version, e.g. "Linux 6.1.0-18-amd64".
    static std::string operatingSystem();
};

} // namespace engine
