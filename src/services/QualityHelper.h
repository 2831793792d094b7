#pragma once
// Shows its object only while the player's graphics quality level is one of its levels: checked
// when it starts and at every quality change. Set up by the template that carries it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Image;
}

class QualityHelper : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;  // the object switched; its own when not set
    std::vector<int32_t> qualityLevel;          // 0 low, 1 medium, 2 high

    void Start() override;
    void OnDestroy() override;
    void CheckQuality();
};

// Switches its targets on or off for the build's platform when it wakes: this build is the phone
// game of the Google Play store, so only activeGooglePlay (with MoreGranular) or activeMobile
// count; the other flags serve other stores.
class SetActiveForPlatform : public engine::Component {
public:
    bool MoreGranular = false;
    bool activeMobile = false, activeWeb = false, activeStandalone = false, activeIOS = false, activeGooglePlay = false,
         activeAmazon = false, activeWinPhone = false, activeWebFB = false, activeWebKong = false, activeSteam = false;
    bool TargetMultiple = false;
    engine::Handle<engine::GameObject> targetObject;
    std::vector<engine::Handle<engine::GameObject>> targetObjects;

    void Awake() override { CheckActiveStatus(); }
    void CheckActiveStatus();
};

// Test releases carry these objects; this build is neither an alpha nor a beta, so they stay off.
class SetActiveForAlphaBeta : public engine::Component {
public:
    bool activeAlpha = false, activeBeta = false;
    bool TargetMultiple = false;
    engine::Handle<engine::GameObject> targetObject;
    std::vector<engine::Handle<engine::GameObject>> targetObjects;

    void Awake() override { CheckActiveStatus(); }
    void CheckActiveStatus();
};

// Puts the sprite of this build's platform on an image when it wakes: the phone game shows
// normalSprite; kongSprite belongs to the browser-portal build. The image is the one on its own
// object when targetImage is not set; a missing one is left alone.
class ChangeSpriteForPlatform : public engine::Component {
public:
    engine::Handle<engine::Image> targetImage;
    std::string normalSprite, kongSprite;

    void Awake() override;
};
