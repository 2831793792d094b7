/*
 * Builds trees of UI objects in code. Small helpers make panels, labels and buttons; the two
 * template builders combine them, then hand the pieces to the screen's component and attach the
 * click actions. RegisterDefaults gives those builders to the resources under the names they are
 * loaded by, so it has to run before such a load. CreateMainCanvas makes the layered root that the
 * screen manager works on. Code that reaches a button's label takes the button's first child,
 * which ButtonWithLabel guarantees by making the label before anything else can be added.
 */
#include "ui/ScreenTemplates.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDStrips.h"
#include "ui/UIMainCanvas.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/UITextInfoModal.h"
#include "tutorials/UIFTEFinger.h"

using namespace engine;

namespace {

using PopupLook::kCancel;
using PopupLook::kOk;
using PopupLook::kPanel;
using PopupLook::kShade;

constexpr float kButtonLabelMargin = 0.04f;  // of the button's width, each side

RectTransform* Stretch(GameObject* go) {
    RectTransform* rt = RectOf(go);
    rt->StretchToParent();
    return rt;
}

// A registered builder receives the parent alone, so this fixes the name that BuildSimplePopup
// leaves to its caller.
GameObject* BuildMessagePopup(Transform* parent) { return ScreenTemplates::BuildSimplePopup(parent, ScreenNames::SimplePopup); }

GameObject* BuildTextInfoModal(Transform* parent);

} // namespace

GameObject* ScreenTemplates::BuildSimplePopup(Transform* parent, const std::string& name) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, name);
    // The shade behind the box takes background taps.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    // The zero size given to Panel is a placeholder; stretching is what makes the shade span the
    // root.
    Stretch(shade);
    shade->GetComponent<Image>()->color = kShade;
    auto* shadeButton = shade->AddComponent<Button>();
    shadeButton->pressedColor = Color::White();

    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 440, 360);
    box->GetComponent<Image>()->color = kPanel;
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "", 30);
    RectTransform* tr = RectOf(title);
    tr->anchorMin = {0, 1};
    tr->anchorMax = {1, 1};
    tr->pivot = {0.5f, 1};
    // With the anchors on both ends of the top edge, the width is relative: 440 - 40 = 400 in the
    // box as built, and it follows the box if that widens. The height of 60 is absolute.
    tr->sizeDelta = {-40, 60};
    tr->anchoredPosition = {0, -20};
    GameObject* message = ScreenTemplates::Label(box->transform(), "Message", "", 22);
    RectTransform* mr = RectOf(message);
    mr->StretchToParent();
    // The message takes what the box leaves between title and buttons. The buttons' middles are 50
    // above the bottom and they are 64 high, so they reach 82, and the 110 here keeps the text 28
    // clear of them.
    mr->set_offsetMin({24, 110});
    mr->set_offsetMax({-24, -UISimplePopup::kMessageTop});

    // The buttons keep to the box's bottom when it grows for a long message.
    GameObject* ok = ScreenTemplates::ButtonWithLabel(box->transform(), "OkayButton", "UI_POPUP/OK", 0, 0, 180, 64);
    ScreenTemplates::Place(ok, {0.5f, 0}, {UISimplePopup::kButtonSpread, 50}, {180, 64});
    ok->GetComponent<Image>()->color = kOk;
    GameObject* cancel = ScreenTemplates::ButtonWithLabel(box->transform(), "CancelButton", "UI_POPUP/CANCEL", 0, 0, 180, 64);
    ScreenTemplates::Place(cancel, {0.5f, 0}, {-UISimplePopup::kButtonSpread, 50}, {180, 64});
    cancel->GetComponent<Image>()->color = kCancel;
    // Under the title; the message makes room for it while it shows.
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "Icon", 0, 0, 0, 0);
    RectTransform* ir = ScreenTemplates::Place(icon, {0.5f, 1}, {0, 0}, {UISimplePopup::kIconSize, UISimplePopup::kIconSize});
    // Has to follow Place, which sets the pivot to the middle. With the pivot on the top edge, the
    // offset below measures from the box's top to the icon's top, whatever the icon's size.
    ir->pivot = {0.5f, 1};
    ir->anchoredPosition = {0, -UISimplePopup::kIconTop};
    icon->GetComponent<Image>()->raycastTarget = false;
    icon->SetActive(false);

    auto* popup = root->AddComponent<UISimplePopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->titleText = title->GetComponent<Text>();
    popup->titleLoc = title->GetComponent<Localize>();
    popup->titleLocaParams = title->AddComponent<LocalizationParamsManager>();
    popup->messageText = message->GetComponent<Text>();
    popup->messageLoc = message->GetComponent<Localize>();
    popup->messageLocParams = message->AddComponent<LocalizationParamsManager>();
    // The first child is the label made by ButtonWithLabel; a child put in front of it would break
    // these two lookups.
    GameObject* okLabel = ok->transform()->GetChild(0)->gameObject();
    GameObject* cancelLabel = cancel->transform()->GetChild(0)->gameObject();
    popup->okButtonText = okLabel->GetComponent<Text>();
    popup->okButtonLoc = okLabel->GetComponent<Localize>();
    popup->cancelButtonText = cancelLabel->GetComponent<Text>();
    popup->cancelButtonLoc = cancelLabel->GetComponent<Localize>();
    popup->cancelButton = cancel;
    popup->OkayButtonImage = ok->GetComponent<Image>();
    popup->CancelButtonImage = cancel->GetComponent<Image>();
    popup->IconImage = icon->GetComponent<Image>();
    popup->iconImageRoot = icon;
    popup->box = RectOf(box);
    ok->GetComponent<Button>()->onClick.Add(Action(popup, &UISimplePopup::OnOkayButton));
    cancel->GetComponent<Button>()->onClick.Add(Action(popup, &UISimplePopup::OnCancelButton));
    // A tap beside the box goes to a handler of its own, apart from the cancel button's, so the
    // popup can tell the two apart.
    shadeButton->onClick.Add(Action(popup, &UISimplePopup::OnClickBlockCancel));
    return root;
}

namespace {

GameObject* BuildTextInfoModal(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, ScreenNames::UITextInfoModal, false);
    GameObject* note = ScreenTemplates::Panel(root->transform(), "Note", 0, 0, 460, 90);
    RectTransform* nr = RectOf(note);
    // Both anchors sit on the bottom middle, so the note stays 240 above the lower edge however
    // tall the screen is.
    nr->anchorMin = nr->anchorMax = {0.5f, 0};
    nr->anchoredPosition = {0, 240};
    note->GetComponent<Image>()->color = {0.05f, 0.05f, 0.08f, 0.85f};
    note->GetComponent<Image>()->raycastTarget = false;
    auto* group = note->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;  // a note never takes a tap
    GameObject* text = ScreenTemplates::Label(note->transform(), "InfoText", "", 24);
    Stretch(text);
    text->GetComponent<Text>()->raycastTarget = false;
    auto* modal = root->AddComponent<UITextInfoModal>();
    modal->isModal = true;
    modal->rectTrans = nr;
    modal->FullModal = group;
    modal->BackgroundImg = note->GetComponent<Image>();
    modal->InfoText = text->GetComponent<Text>();
    // An undrawn rectangle in the middle of the note. It is 34 high against the note's 90, so the
    // strips below are kept off the band of the words rather than off the whole backing.
    GameObject* words = CreateUIObject("Words", note->transform());
    ScreenTemplates::Place(words, {0.5f, 0.5f}, {0, 0}, {460, 34});
    modal->wordsRect = RectOf(words);
    // Called by hand after the handles above are set, so that it finds them filled.
    modal->Awake();
    // Over the field's lower part, as the tutorials' captions: its words keep off the block's name
    // and counts, the ability bar and the power button, where a small window brings them together.
    UIHUDStrips::Join({.moved = nr, .footprint = modal->wordsRect.get(), .rank = 90, .portrait = UIHUDStrips::Stack::Bottom,
                       .landscape = UIHUDStrips::Stack::Bottom, .apartFromItsRank = false});
    return root;
}

} // namespace

// The size is absolute only while the anchors meet in one point; callers that stretch the panel
// afterwards pass zeros. Without the image nothing is drawn and there is no Image to fetch, so
// such a panel must not be coloured.
GameObject* ScreenTemplates::Panel(Transform* parent, const std::string& name, float x, float y, float w, float h, bool withImage) {
    GameObject* go = CreateUIObject(name, parent);
    RectTransform* rt = RectOf(go);
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    if (withImage) go->AddComponent<Image>();
    return go;
}

GameObject* ScreenTemplates::Label(Transform* parent, const std::string& name, const std::string& term, int fontSize) {
    return ParamLabel(parent, name, term, fontSize, nullptr);
}

GameObject* ScreenTemplates::ParamLabel(Transform* parent, const std::string& name, const std::string& term, int fontSize,
                                        LocalizationParamsManager** params) {
    GameObject* go = CreateUIObject(name, parent);
    // A label fills its parent by default. A caller that wants it at a fixed size has to bring the
    // anchors together first, or the size would be added to the parent's.
    Stretch(go);
    if (params) *params = go->AddComponent<LocalizationParamsManager>();
    auto* text = go->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAlign::MiddleCenter;
    // A label is no tap target, so a tap on it goes to what lies behind, such as its button.
    text->raycastTarget = false;
    // Comes last, so that the Text and the parameter holder, if one was asked for, are already on
    // the object when the term is set.
    go->AddComponent<Localize>()->SetTerm(term);
    return go;
}

// Overwrites the pivot as well as the anchors, so a caller that needs another pivot sets it after
// this call.
RectTransform* ScreenTemplates::Place(GameObject* go, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectOf(go);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    return rt;
}

GameObject* ScreenTemplates::FitToOneLine(GameObject* label, int minSize) {
    if (auto* text = label->GetComponent<Text>()) {
        text->resizeTextForBestFit = true;
        // The upper limit is copied from the font size at this moment. Whoever changes fontSize
        // later has to change resizeTextMaxSize too, or the label goes on fitting up to the old
        // size.
        text->resizeTextMaxSize = text->fontSize;
        // Keeps the range in order for small fonts: size 24 gives 9 to 24 with the default
        // minimum, while size 8 gives 8 to 8 instead of 9 to 8.
        text->resizeTextMinSize = std::min(minSize, text->fontSize);
    }
    return label;
}

GameObject* ScreenTemplates::ButtonWithLabel(Transform* parent, const std::string& name, const std::string& term, float x,
                                             float y, float w, float h) {
    GameObject* go = Panel(parent, name, x, y, w, h);
    go->AddComponent<Button>();
    // A margin on both sides, so that a long label shrinks before it runs to the button's edges.
    GameObject* label = FitToOneLine(Label(go->transform(), "Label", term, 24));
    // On a button 180 wide this leaves 7.2 on either side and 165.6 for the label, and the share
    // holds when the button is resized.
    RectOf(label)->SetAnchors({kButtonLabelMargin, 0}, {1 - kButtonLabelMargin, 1});
    return go;
}

GameObject* ScreenTemplates::BackButton(Transform* parent, const std::string& term, Vector2 at, Vector2 size) {
    GameObject* close = ButtonWithLabel(parent, "CloseButton", term, 0, 0, size.x, size.y);
    // ButtonWithLabel places from the parent's middle; this moves the button to the bottom edge.
    Place(close, {0.5f, 0}, at, size);
    close->GetComponent<Image>()->color = PopupLook::kCancel;
    auto* button = close->GetComponent<Button>();
    // The manager is looked up when the tap comes, not when the button is built, so a tap without
    // a manager does nothing.
    button->onClick.Add(Action::Keyed(button, 0, [] {
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->Back();
    }));
    return close;
}

GameObject* ScreenTemplates::ScreenRoot(Transform* parent, const std::string& name, bool animated) {
    GameObject* root = CreateUIObject(name, parent);
    Stretch(root);
    if (animated) Animator::AddScreenAnimation(root);
    return root;
}

GameObject* ScreenTemplates::PopupShade(Transform* root) {
    // Carries no Button, unlike the message popup's shade: a tap on it stops here and triggers
    // nothing.
    GameObject* shade = Panel(root, "Shade", 0, 0, 0, 0);
    Stretch(shade);
    shade->GetComponent<Image>()->color = kShade;
    return shade;
}

void ScreenTemplates::RegisterDefaults() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::SimplePopup), BuildMessagePopup);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(ScreenNames::UITextInfoModal), BuildTextInfoModal);
}

UIScreenManager* ScreenTemplates::CreateMainCanvas(const std::string& firstScreen) {
    GameObject* root = CreateUIObject("UIMainCanvas", nullptr);
    root->SetActive(false);  // everything is wired before the manager wakes
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = CanvasScaler::AddFitting(root);
    root->AddComponent<GraphicRaycaster>();
    auto* holder = root->AddComponent<UIMainCanvas>();
    holder->canvas = canvas;
    holder->scaler = scaler;

    // Later layers draw over earlier ones, so the order of these calls is the stacking. The screen
    // blocker covers the UI root and the landscape modals but leaves the over-layer and the top
    // bar above it; moving a call changes what it blocks.
    auto layer = [root](const char* name) {
        GameObject* go = CreateUIObject(name, root->transform());
        Stretch(go);
        return go;
    };
    GameObject* uiRoot = layer("UIRoot");
    GameObject* landscapeBlocker = layer("LandscapeModalClickblocker");
    // Invisible: it only takes the taps around a landscape modal, whose own shade dims the rest
    // (a second shade here would dim it twice).
    landscapeBlocker->AddComponent<Image>()->color = Color::Clear();
    landscapeBlocker->SetActive(false);
    GameObject* landscapeRoot = layer("LandscapeModalRoot");
    GameObject* blocker = layer("ScreenBlocker");
    blocker->AddComponent<Image>()->color = Color::Clear();  // invisible, takes every tap
    // Both blockers start switched off; left on, they would swallow the taps meant for the screens
    // beneath.
    blocker->SetActive(false);
    GameObject* overLayer = layer("OverLayer");
    GameObject* topBar = layer("TopBar");
    RectTransform* tb = RectOf(topBar);
    // Raising the lower anchors to the top edge turns the stretched layer into a strip: full
    // width, 96 high, hanging down from the edge because of the pivot.
    tb->anchorMin = {0, 1};
    tb->pivot = {0.5f, 1};
    tb->sizeDelta = {0, 96};
    holder->topBar = tb;

    auto* manager = root->AddComponent<UIScreenManager>();
    manager->uiRoot = RectOf(uiRoot);
    manager->overLayer = RectOf(overLayer);
    manager->landscapeModalRoot = RectOf(landscapeRoot);
    manager->landscapeModalClickblocker = landscapeBlocker;
    manager->screenBlocker = blocker;
    // The UI root alone is listed here; the other layers are not among the transforms to rescale.
    manager->orientationRescaleTransforms = {RectOf(uiRoot)};
    manager->firstScreen = firstScreen;
    // Loaded once, here, so the finger's template has to be registered before the canvas is made.
    manager->FTEfingerPrefab = Resources::Load<Template>(UIFTEFinger::kTemplatePath);
    // Switching the root on wakes the components in it, so any new handle of the manager belongs
    // above this line.
    root->SetActive(true);
    return manager;
}
