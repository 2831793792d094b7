#pragma once
// One reward icon that pops out of the tap area, grows with a bounce, holds and fades: a texture
// drawn by the legacy layer, or a sprite on a canvas image with an optional count.
#include <memory>
#include <string>
#include <vector>

#include "engine/Gui.h"
#include "engine/Tween.h"

namespace engine {
class CanvasScaler;
class Image;
class Text;
} // namespace engine

class GUI_imagePulse : public engine::GuiBehaviour {
public:
    static constexpr int kDepth = 4;  // the legacy frame's HUD layer

    std::shared_ptr<engine::TweenRect> tweenRect = std::make_shared<engine::TweenRect>();
    std::string textureToShow;
    // Placed in the scene.
    engine::Handle<engine::Image> targetImage;
    engine::Handle<engine::Text> targetCountText;
    engine::Handle<engine::CanvasScaler> m_canvasScaler;
    std::vector<int> ActiveTweenIds;

    void showIndicator(const std::string& image);
    void showIndicatorWithSize(const std::string& image, engine::Rect size);
    void ShowIndicatorSprite(const std::string& image, int withCount);
    void ShowIndicatorSpriteWithSize(const std::string& p_sprite, engine::Rect size, int withCount);

    // Adds the pulse to gui with its canvas image and count text under imageParent.
    static GUI_imagePulse* Create(engine::GameObject* gui, engine::Transform* imageParent);

    void Start() override;
    void OnGUI() override;

private:
    engine::Rect StandardSize() const;
};
