/*
 * Shows a news message one page at a time in a modal box driven by a single button. SetupAndShow
 * copies the message into the shown screen, resets the page index and fades the box in. After that
 * a press goes through ButtonPressedAction, which either advances currentPageIndex and has
 * SetupPopupContent write that page's texts, or removes the popup on the last page. The builder
 * gives the box and the page separate canvas groups, so the opening fade and the page turns work
 * on different alphas.
 */
#include "services/UINewsMessagePopup.h"

#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

void UINewsMessagePopup::SetupAndShow(UIScreenManager::UIScreen& screen, const NewsMessage& item) {
    // The caller hands over a plain screen; one that is not this popup is left untouched.
    auto* popup = dynamic_cast<UINewsMessagePopup*>(&screen);
    if (!popup) return;
    popup->NewsContent = item;
    popup->maxPageCount = static_cast<int32_t>(item.content.size());
    popup->currentPageIndex = 0;
    popup->SetupPopupContent(0);
    // This group sits on the box, not on the root, so the shade is there at once and only the box
    // fades in. The alpha is dropped to 0 first because the tween is given just its end value.
    if (CanvasGroup* group = popup->canvasGroupPopup.get()) {
        group->alpha = 0;
        Tween::Alpha(group->gameObject(), 1.0f, kFadeSeconds);
    }
}

void UINewsMessagePopup::SetupPopupContent(int32_t page) {
    // A message may have no pages at all. An index outside the list leaves the texts as they were;
    // without this test the lookup below would run past the vector.
    if (page < 0 || page >= static_cast<int32_t>(NewsContent.content.size())) return;
    const NewsPageObject& content = NewsContent.content[static_cast<size_t>(page)];
    // A page's remote picture is not shown: the canvas draws images by resource name only, and a
    // downloaded picture has none.
    if (ImageContent) ImageContent->set_enabled(false);
    if (TitleText) TitleText->text = content.GetTitleForCurrentLanguage();
    if (BodyText) BodyText->text = content.GetBodyForCurrentLanguage();
    if (ButtonText) ButtonText->text = content.GetButtonTextForCurrentLanguage();
}

void UINewsMessagePopup::ButtonPressedAction() {
    // With three pages, presses at index 0 and 1 turn the page and the press at index 2 closes, as
    // 2 >= 3 - 1. A message without pages closes at the first press, as 0 >= -1.
    if (currentPageIndex >= maxPageCount - 1) {
        RemoveSelf();
        return;
    }
    ++currentPageIndex;
    CanvasGroup* page = canvasGroupPage.get();
    if (!page) {
        SetupPopupContent(currentPageIndex);
        return;
    }
    // The popup may be gone before the fade ends, which the handle can tell and a raw pointer
    // could not. The callback reads currentPageIndex when it runs, so it fills in the page that is
    // current at that moment.
    Handle<UINewsMessagePopup> self(this);
    Tween::Alpha(page->gameObject(), 0.0f, kFadeSeconds).setOnComplete([self] {
        if (!self) return;
        self->SetupPopupContent(self->currentPageIndex);
        if (CanvasGroup* group = self->canvasGroupPage.get()) Tween::Alpha(group->gameObject(), 1.0f, kFadeSeconds);
    });
}

// ---- template ----

namespace {

GameObject* BuildNewsMessagePopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::UINewsMessagePopup);
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;
    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 460, 560);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    auto* popupGroup = box->AddComponent<CanvasGroup>();
    GameObject* pageRoot = ScreenTemplates::Panel(box->transform(), "Page", 0, 0, 0, 0, false);
    RectOf(pageRoot)->StretchToParent();
    // Title, picture and body hang under this group but the button hangs under the box, so the
    // button stays in view while a page fades.
    auto* pageGroup = pageRoot->AddComponent<CanvasGroup>();

    GameObject* title = ScreenTemplates::Label(pageRoot->transform(), "Title", "", 30);
    ScreenTemplates::Place(ScreenTemplates::FitToOneLine(title, 16), {0.5f, 1}, {0, -40}, {420, 56});
    GameObject* image = ScreenTemplates::Panel(pageRoot->transform(), "Image", 0, 0, 0, 0);
    ScreenTemplates::Place(image, {0.5f, 1}, {0, -160}, {400, 160});
    image->GetComponent<Image>()->set_enabled(false);
    GameObject* body = ScreenTemplates::Label(pageRoot->transform(), "Body", "", 22);
    ScreenTemplates::Place(body, {0.5f, 0.5f}, {0, -60}, {410, 260});
    body->GetComponent<Text>()->alignment = TextAlign::UpperCenter;

    GameObject* button = ScreenTemplates::ButtonWithLabel(box->transform(), "Button", "", 0, 0, 240, 64);
    ScreenTemplates::Place(button, {0.5f, 0}, {0, 56}, {240, 64});
    button->GetComponent<Image>()->color = PopupLook::kOk;

    auto* popup = root->AddComponent<UINewsMessagePopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->TitleText = title->GetComponent<Text>();
    popup->BodyText = body->GetComponent<Text>();
    popup->ButtonText = button->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    popup->ImageContent = image->GetComponent<Image>();
    popup->canvasGroupPage = pageGroup;
    popup->canvasGroupPopup = popupGroup;
    button->GetComponent<Button>()->onClick.Add(Action(popup, &UINewsMessagePopup::ButtonPressedAction));
    return root;
}

} // namespace

void UINewsMessagePopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::UINewsMessagePopup), BuildNewsMessagePopup);
}
