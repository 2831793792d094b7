#pragma once
// How a resource path becomes a picture while the game has no art of its own. A painter is
// registered for a path prefix; the first load of a path under it asks, in this order:
//   1. an image file at the same path under the data folder (<data>/<path>.png), so real art
//      replaces the generated pictures file by file, with no code changed;
//   2. the painter, given the rest of the path; it returns a texture, or nothing for a path it has
//      no picture for (which then stays absent, as a missing asset does).
// The answer is a Sprite over the whole texture, cached by Resources like any asset, so each
// path is painted at most once and only when something first asks for it.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture2D;
}

namespace engine::art {

class GeneratedArt {
public:
    using Painter = std::function<std::shared_ptr<Texture2D>(const std::string& rest)>;

    // Painters may run on any thread that loads resources: they must only read what they are given
    // and thread-safe records.
    static void Register(const std::string& prefix, Painter painter);

    // A sprite covering the whole texture (pivot at its centre); null for a null texture.
    static std::shared_ptr<Sprite> WholeSprite(std::shared_ptr<Texture2D> texture);
};

} // namespace engine::art
