/*
 * Share starts a coroutine that hides the listed objects, waits for the end of the frame, has the
 * network take and pass on the picture, then shows the objects again and raises OnShared.
 */
#include "services/ScreenCapture.h"

#include "engine/Log.h"
#include "engine/Render.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "services/SocialInvitesController.h"

void ScreenCapture::Share() {
    if (!ScreenCapEnabled || capturing_) return;
    capturing_ = true;
    StartCoroutine(CaptureAfterFrame());
}

// The frame is drawn before the end-of-frame step, so the one taken here is without the hidden
// objects.
engine::Routine ScreenCapture::CaptureAfterFrame() {
    std::vector<engine::Handle<engine::GameObject>> hidden;
    for (const auto& go : hideWhileCapturing)
        if (go && go->activeSelf()) {
            go->SetActive(false);
            // Only what was active is remembered, so an object hidden beforehand stays hidden.
            hidden.push_back(go);
        }
    co_await engine::WaitForEndOfFrame{};
    const bool shared = platform::Service<platform::SocialNetwork>::Get().SharePicture(
        shareText, [](const std::string& path) { return engine::Graphics::Renderer().WriteScreenshot(path); });
    if (!shared) engine::Debug::LogWarning("Screen capture: the picture could not be shared");
    SocialInvitesController::TellIfCopied(shared);
    for (const auto& go : hidden)
        if (go) go->SetActive(true);
    // Cleared before the event, so a listener may call Share again.
    capturing_ = false;
    OnShared.Invoke(shared);
}
