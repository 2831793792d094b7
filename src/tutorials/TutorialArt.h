#pragma once
// The tutorials' placeholder pictures: "Textures/Tutorials/Finger", a hand pointing up with its
// fingertip near the top-left corner (at kFingerTip, a share of the picture from its bottom-left),
// "Textures/Tutorials/Blink", a soft ring that marks the spot tapped, and "Textures/Tutorials/Device",
// a phone being swung.
#include "engine/Math.h"

class TutorialArt {
public:
    static constexpr const char* kPathPrefix = "Textures/Tutorials/";
    static constexpr const char* kFinger = "Textures/Tutorials/Finger";
    static constexpr const char* kBlink = "Textures/Tutorials/Blink";
    static constexpr const char* kDevice = "Textures/Tutorials/Device";
    static constexpr engine::Vector2 kFingerSize{72, 96};
    static constexpr engine::Vector2 kFingerTip{17.0f / 72.0f, 1.0f - 4.0f / 96.0f};

    static void Register();
};
