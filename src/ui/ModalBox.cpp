/*
 * Assembles a modal's common shell in one pass and returns it as four pointers, with no state kept
 * between calls. The shade and the box both hang from the root, and the title and message hang
 * from the box, so moving or resizing the box carries its texts along.
 */
#include "ui/ModalBox.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

ModalBox ModalBox::Build(Transform* parent, const std::string& name, Vector2 size, const std::string& titleTerm,
                         const std::string& messageTerm, float messageBottom, Color shade) {
    ModalBox m;
    m.root = ScreenTemplates::ScreenRoot(parent, name);
    GameObject* background = ScreenTemplates::Panel(m.root->transform(), "Background", 0, 0, 0, 0);
    // The zero size given above is only a placeholder; the stretch makes the shade follow its
    // parent's size.
    RectOf(background)->StretchToParent();
    background->GetComponent<Image>()->color = shade;

    m.box = ScreenTemplates::Panel(m.root->transform(), "Box", 0, 0, size.x, size.y);
    m.box->GetComponent<Image>()->color = PopupLook::kPanel;
    m.title = ScreenTemplates::Label(m.box->transform(), "Title", titleTerm, 30);
    RectTransform* tr = RectOf(m.title);
    tr->anchorMin = {0, 1};
    tr->pivot = {0.5f, 1};
    tr->sizeDelta = {-40, 60};
    tr->anchoredPosition = {0, -20};
    ScreenTemplates::FitToOneLine(m.title);
    m.message = ScreenTemplates::Label(m.box->transform(), "Message", messageTerm, 24);
    RectTransform* mr = RectOf(m.message);
    mr->set_offsetMin({28, messageBottom});
    // These insets leave 28 at each side and 90 at the top, clear of the title.
    mr->set_offsetMax({-28, -90});
    m.message->GetComponent<Text>()->alignment = TextAlign::MiddleCenter;
    return m;
}
