#pragma once
// The screen "ArtifactInfoPopup": one artifact's details and actions, drawn by the
// UIArtifactWidget on its root, which the artifact tab's entries fill when tapped. A trash closes
// it; a tap beside the box or the close button too.
#include "ui/UIScreen.h"

class UIArtifactInfoPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "ArtifactInfoPopup";

    void OnCloseButton() { RemoveSelf(); }

    static void RegisterTemplate();
};
