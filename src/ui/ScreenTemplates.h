#pragma once
// The screen layer's own templates and the main canvas that holds the screen manager, built in
// code with placeholder looks:
//   "UI/Screens/SimplePopup"      the message popup (modal, fades and slides in)
//   "UI/Screens/UITextInfoModal"  the short text note (modal so that it opens over any screen,
//                                 lets taps through)
#include <string>

#include "engine/Math.h"

class UIScreenManager;

namespace engine {
class GameObject;
class LocalizationParamsManager;
class RectTransform;
class Transform;
} // namespace engine

class ScreenTemplates {
public:
    // Registers the templates above (again after a reset of the resources).
    static void RegisterDefaults();
    // The message popup's shape under another screen name, for popups that are opened by a name
    // of their own.
    static engine::GameObject* BuildSimplePopup(engine::Transform* parent, const std::string& name);

    // The main canvas with the screen manager on it and, in drawing order, the UI root, the
    // landscape modal blocker and root, the full-screen click blocker and the over-layer. The
    // manager wakes once everything is in place and shows firstScreen when it starts.
    static UIScreenManager* CreateMainCanvas(const std::string& firstScreen);

    // Pieces for building screens.
    static engine::GameObject* Panel(engine::Transform* parent, const std::string& name, float x, float y, float w, float h,
                                     bool withImage = true);
    static engine::GameObject* Label(engine::Transform* parent, const std::string& name, const std::string& term, int fontSize);
    // A label whose term takes parameters: the holder comes first, so the text is filled with
    // them from its first showing; `params` receives it.
    static engine::GameObject* ParamLabel(engine::Transform* parent, const std::string& name, const std::string& term, int fontSize,
                                          engine::LocalizationParamsManager** params);
    // Its label (fitted to one line) fills the button.
    static engine::GameObject* ButtonWithLabel(engine::Transform* parent, const std::string& name, const std::string& term,
                                               float x, float y, float w, float h);
    // A button in the cancel colour that steps the screens back (it closes the screen it is on),
    // anchored at the bottom middle of its parent at that offset and size.
    static engine::GameObject* BackButton(engine::Transform* parent, const std::string& term, engine::Vector2 at, engine::Vector2 size);
    // A label that shrinks from its font size down to minSize to fit on one line (a long text or
    // a missing term's key then still reads), and is cut off below that.
    static engine::GameObject* FitToOneLine(engine::GameObject* label, int minSize = 9);
    // Anchors the element at one point of its parent (pivot at its middle), at that offset and size.
    static engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 at,
                                        engine::Vector2 size);
    // A screen's root object: stretched over its parent, with the default fade-and-slide.
    static engine::GameObject* ScreenRoot(engine::Transform* parent, const std::string& name, bool animated = true);
    // The dim behind a popup's box, over the whole screen: it takes the taps around the box, so
    // that nothing of the screens below answers while the popup asks. Made first, under the box.
    static engine::GameObject* PopupShade(engine::Transform* root);
};
