#pragma once
// Components without behaviour that only mark scene objects for the effects and the editors.
// FX_MoveAround and E have a start hook that does nothing and no frame hook at all (an empty one
// would only cost the frame loop a call).
#include "engine/Object.h"

// The shared shape: nothing to do, and no frames asked for.
class PlaceholderComponent : public engine::Component {
protected:
    bool WantsUpdate() const override { return false; }
};

class FX_MoveAround : public PlaceholderComponent {
public:
    void Start() override {}
};

class E : public PlaceholderComponent {
public:
    void Start() override {}
};

class ShowWaterInEditor : public PlaceholderComponent {};
class UICanvasEditorToggle : public PlaceholderComponent {};
class EditorHierarchyExpand : public PlaceholderComponent {};
