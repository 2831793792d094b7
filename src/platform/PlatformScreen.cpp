/*
 * Builds the local services' screens from engine UI objects. Open makes the root with its shade,
 * Box and Label are the pieces put on it, and Button combines them with a click handler.
 * CloseOnBack ties the root to the back key until the root is destroyed.
 */
#include "platform/PlatformScreen.h"

#include <utility>

#include "engine/BackKey.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::screen {

using namespace engine;

namespace {
constexpr int kSortingOrder = 30000;  // over every game canvas

// Tells the back key the screen has gone, however it went.
class BackKeyEntry : public Component {
public:
    int id = 0;
    void OnDestroy() override { BackKey::Closed(id); }

protected:
    bool WantsUpdate() const override { return false; }
};
} // namespace

void CloseOnBack(GameObject* root, std::function<void()> close) {
    if (!root) return;
    // The component's destruction withdraws the entry, so closing by a button needs no separate
    // call.
    root->AddComponent<BackKeyEntry>()->id = BackKey::Opened(std::move(close));
}

GameObject* Open(const std::string& name) {
    GameObject* root = CreateUIObject(name, nullptr);
    Object::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    CanvasScaler::AddFitting(root);
    root->AddComponent<GraphicRaycaster>();
    // Created before the caller adds anything, so it lies behind the buttons.
    GameObject* shade = CreateUIObject("Shade", root->transform());
    RectOf(shade)->StretchToParent();
    shade->AddComponent<Image>()->color = {0, 0, 0, 0.92f};  // takes every tap behind the buttons
    return root;
}

GameObject* Box(Transform* parent, const std::string& name, Color color, Vector2 size, Vector2 at) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    // Present even for a clear box: callers fetch this Image without a null check.
    go->AddComponent<Image>()->color = color;
    return go;
}

GameObject* Label(GameObject* on, const std::string& text, int size) {
    GameObject* go = CreateUIObject("Label", on->transform());
    RectOf(go)->StretchToParent();
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = TextAlign::MiddleCenter;
    // The label covers its whole parent, so it must let taps through to the button.
    t->raycastTarget = false;
    return go;
}

GameObject* Button(Transform* parent, const std::string& label, Vector2 size, Vector2 at, std::function<void()> onClick,
                   const std::string& name) {
    GameObject* button = Box(parent, name.empty() ? label : name, kButtonColor, size, at);
    Label(button, label, 26);
    // Qualified because this function's own name hides the engine's Button class here.
    button->AddComponent<engine::Button>()->onClick.Add(Action::Anonymous(std::move(onClick)));
    return button;
}

} // namespace platform::screen
