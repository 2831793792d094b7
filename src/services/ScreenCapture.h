#pragma once
// Shares a picture of the screen through the social network (the snowman's polaroid). Only while
// ScreenCapEnabled: a tap on the share button calls Share, which hides the objects that must not be
// in the picture for one drawn frame, takes that frame as a PNG the network keeps and hands on, and
// shows them again; OnShared says whether it went. Main thread.
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class ScreenCapture : public engine::Component {
public:
    bool ScreenCapEnabled = false;
    // The text that goes with the picture.
    std::string shareText = "Tunnelwight";
    // Left out of the picture: the share button and the like.
    std::vector<engine::Handle<engine::GameObject>> hideWhileCapturing;
    engine::Event<bool> OnShared;

    bool Capturing() const { return capturing_; }
    void Share();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CaptureAfterFrame();
    bool capturing_ = false;
};
