/*
 * Start subscribes CheckOrientation to the landscape swap and applies the current orientation at
 * once; OnDestroy takes the subscription back.
 */
#include "ui/widgets/UILandscapeScaler.h"

#include "engine/ui/RectTransform.h"
#include "ui/GUIextensions.h"

using namespace engine;

void UILandscapeScaler::Start() {
    if (!rt) rt = RectOf(gameObject());
    // Removing first keeps a repeated Start from subscribing twice.
    GUIextensions::ScreenLandscapeSwap.Remove(Action(this, &UILandscapeScaler::CheckOrientation));
    GUIextensions::ScreenLandscapeSwap.Add(Action(this, &UILandscapeScaler::CheckOrientation));
    CheckOrientation();
}

void UILandscapeScaler::OnDestroy() {
    GUIextensions::ScreenLandscapeSwap.Remove(Action(this, &UILandscapeScaler::CheckOrientation));
}

void UILandscapeScaler::CheckOrientation() {
    RectTransform* rect = rt.get();
    // Without a rectangle the active state is left alone as well.
    if (!rect) return;
    const bool landscape = GUIextensions::IsLandscape;
    gameObject()->SetActive(landscape ? activeLandscape : activePortrait);
    // Anchors are written even when the line above has just hidden the object.
    if (!doResize) return;
    rect->SetAnchors(landscape ? landscapeMinAnchor : portraitMinAnchor, landscape ? landscapeMaxAnchor : portraitMaxAnchor);
    // Exactly the anchors' span.
    rect->sizeDelta = {0, 0};
}
