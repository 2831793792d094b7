/*
 * Decodes images into the engine's bottom-up RGBA pixel layout, builds sprites, numbers render
 * textures and answers questions about the system. A load runs the bytes through stb_image, and
 * the texture's members are written only after decoding has succeeded.
 */
#include "engine/Texture.h"

// The decoder stays private to this file (the tests link their own copy).
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <sys/utsname.h>

#include <atomic>

namespace engine {

uint32_t RenderTexture::NextId() {
    // Kept to the 31 bits a draw command holds; 0 means none there.
    static std::atomic<uint32_t> next{0};
    // Masking can give 0 when the counter wraps, so the loop draws again.
    uint32_t id = 0;
    while (id == 0) id = ++next & 0x7FFFFFFFu;
    return id;
}

bool SystemInfo::SupportsTextureFormat(TextureFormat format) { return format == TextureFormat::RGBA32; }

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

bool Texture2D::LoadImage(const std::string& bytes) {
    // stb_image takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the image holds; channels receives the image's own count
    // and is not used.
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) return false;
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, Color32{});
    // Images come top row first; textures keep the bottom row first.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = data + (static_cast<size_t>(y) * w + x) * 4;
            // In an image 4 rows high, decoded row 0 goes to row 3 and row 3 to row 0.
            pixels[static_cast<size_t>(h - 1 - y) * w + x] = Color32{p[0], p[1], p[2], p[3]};
        }
    stbi_image_free(data);
    return true;
}

// Shares the texture with the caller; the rectangle is stored as given, without a check against
// the texture's size.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

} // namespace engine
