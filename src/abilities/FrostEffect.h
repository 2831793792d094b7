#pragma once
// The frost layer over the screen: its coverage rises over 1 s, holds until 3 s after the start,
// melts over 5 s and the layer goes. The picture pass is the engine's screen overlay, fed each
// frame from the layer's properties as the frost shader would read them; looks only.
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ScreenOverlay;
class Texture2D;
} // namespace engine

class FrostEffect : public engine::Component {
public:
    float FrostAmount = 0;
    float EdgeSharpness = 1;
    float minFrost = 0, maxFrost = 1;
    float seethroughness = 0.2f;
    float distortion = 0.1f;
    std::string Frost, FrostNormals;      // the frost pictures by path
    engine::Handle<engine::ScreenOverlay> material;  // the pass its properties feed

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    engine::Routine DelayDestroy();
};
