#pragma once
// The exploding potato: when its clip ends it shakes the camera, breaks its number of blocks in
// one grouped multi-break with the kill feed (tag "potato"), shows its explosion, ends the potato
// ability's effect and goes 3 s later. The screens take taps again at the latest when it goes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
class Template;
} // namespace engine

class PotatoPrepped : public engine::Component {
public:
    static constexpr const char* kBlockTag = "potato";

    engine::Handle<engine::Renderer> pictureRenderer;
    std::string picture;
    engine::Color color = engine::Color::White();
    int32_t AmountOfBlocksToBreak = 0;
    std::shared_ptr<engine::Template> explosionTemplate;

    void Start() override;
    void OnDestroy() override;
    void EndAnimation();

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool ended_ = false;
};
