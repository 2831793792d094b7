#pragma once
// Canvases and the components that shape how a subtree of UI objects draws and takes input.
//
// A root Canvas (a RectTransform with a Canvas and no RectTransform above it) covers the screen
// and draws its subtree every frame through a Graphics layer, in the order of its sortingOrder
// and, within it, in hierarchy order (parents before children, siblings in order). The order and
// what applies to each graphic is kept in a table that is made again only when the subtree's
// shape changes (Transform::treeStamp); each frame reads the groups' and masks' numbers anew. A Canvas
// further down is a sub-canvas: disabling it hides its subtree and takes it out of input.
// CanvasGroup fades a subtree and can make it non-interactable or let taps pass through;
// GraphicRaycaster switched off takes its canvas's subtree out of input; RectMask2D clips its
// subtree to its rectangle.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;

    // Draw layers of root canvases sit at this order plus their sorting order.
    static constexpr int kLayerBase = 1000;

    bool isRootCanvas() const;
    // Screen pixels per canvas unit: the CanvasScaler's factor on a root canvas, else the root's.
    float scaleFactor() const;
    Canvas* rootCanvas();

    // Draws this root canvas's subtree (nothing for a sub-canvas).
    void DrawTree(DrawList& list);

    // Every hit-testable graphic of the root canvases, topmost first, that contains the point
    // (screen pixels, bottom-left origin).
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

    Canvas();
    ~Canvas() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    struct DrawTable;
    // The table, made again if the subtree's shape moved, with this pass's group and mask values.
    // Inside a RectTransform::LayoutPass only.
    const DrawTable& Table();
    std::unique_ptr<DrawTable> table_;
    int layer_ = 0;
    int layerOrder_ = 0;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

protected:
    bool WantsUpdate() const override { return false; }
};

class GraphicRaycaster : public Component {
protected:
    bool WantsUpdate() const override { return false; }
};

class RectMask2D : public Component {
protected:
    bool WantsUpdate() const override { return false; }
};

// Canvas-group rules as seen from one object: the combined alpha, and whether its controls take
// input.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject* go);

// GroupStateOf for one object that asks every frame (a control's tint). Which groups stand above
// it is looked for again only after some subtree changed shape (Transform::ShapeClock), and then
// only if its own tree did (its root's stamp); the groups' numbers and flags are read each time.
class GroupStateCache {
public:
    GroupState Of(const GameObject* go);

private:
    uint64_t clock_ = 0;
    const GameObject* object_ = nullptr;
    const Transform* root_ = nullptr;
    uint64_t rootStamp_ = 0;
    std::vector<const CanvasGroup*> groups_;  // nearest first
};

} // namespace engine
