#pragma once
// Shows or hides an element per orientation and gives it the anchors of that orientation. It
// follows every landscape swap from its first start until it is destroyed, also while its object
// is hidden, so an element hidden in one orientation shows itself again at the next flip.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

class UILandscapeScaler : public engine::Component {
public:
    engine::Handle<engine::RectTransform> rt;  // its own rectangle when not set
    engine::Vector2 landscapeMinAnchor{0, 0};
    engine::Vector2 landscapeMaxAnchor{1, 1};
    engine::Vector2 portraitMinAnchor{0, 0};
    engine::Vector2 portraitMaxAnchor{1, 1};
    bool activeLandscape = true;
    bool activePortrait = true;
    bool doResize = true;

    void CheckOrientation();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
