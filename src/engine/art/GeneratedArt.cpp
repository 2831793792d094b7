#include "engine/art/GeneratedArt.h"

#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace engine::art {

namespace {

// An image shipped under the data folder for this path, if any. Resource paths never leave the
// data folder.
std::shared_ptr<Texture2D> ShippedImage(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return nullptr;
    const std::string file = Application::DataPath() + "/" + path + ".png";
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto texture = std::make_shared<Texture2D>(1, 1);
    if (!texture->LoadImage(bytes.str())) {
        // A damaged picture is reported and left alone; the generated one stands in for it.
        Debug::LogError("Art: " + file + " is not a PNG image; the generated picture is used");
        return nullptr;
    }
    return texture;
}

} // namespace

void GeneratedArt::Register(const std::string& prefix, Painter painter) {
    Resources::RegisterLoader(prefix, [prefix, painter = std::move(painter)](const std::string& rest) -> std::shared_ptr<Asset> {
        std::shared_ptr<Texture2D> texture = ShippedImage(prefix + rest);
        if (!texture) texture = painter(rest);
        return WholeSprite(std::move(texture));
    });
}

std::shared_ptr<Sprite> GeneratedArt::WholeSprite(std::shared_ptr<Texture2D> texture) {
    if (!texture) return nullptr;
    const Rect rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    return Sprite::Create(std::move(texture), rect, {0.5f, 0.5f});
}

} // namespace engine::art
