#pragma once
// Small pieces of the screens' buttons:
//   UIButton        raises its configured text or number, so one handler serves several buttons
//                   that differ only by that value;
//   UITriggerButton presses a button from code (its interactable state is not consulted);
//   UITouchable     an invisible element that only catches touches over its rectangle.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/SceneEvent.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

class UIButton : public engine::Component {
public:
    std::string StringConfig;
    int32_t IntConfig = 0;
    engine::SceneEvent<const std::string&> StringEvent;
    engine::SceneEvent<int32_t> IntEvent;
    // For the owning screen (which fades and disables the buttons it was not given).
    engine::Handle<engine::CanvasGroup> buttonCanvasGroup;
    engine::Handle<engine::Button> buttonComponent;

    void OnButtonString() { StringEvent.Invoke(StringConfig); }
    void OnButtonInt() { IntEvent.Invoke(IntConfig); }

protected:
    bool WantsUpdate() const override { return false; }
};

class UITriggerButton : public engine::Component {
public:
    engine::Handle<engine::Button> TriggerButton;
    void TriggerInvoke();

protected:
    bool WantsUpdate() const override { return false; }
};

class UITouchable : public engine::Graphic {
public:
    // Nothing is drawn; the hit test is the ordinary rectangle test of a graphic.
    void Draw(engine::DrawList&, const engine::GraphicDrawContext&) const override {}
};
