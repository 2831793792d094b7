/*
 * Carries the common work of the spend confirmations: showing a screen and finding its popup,
 * filling its texts, and building and wiring its template. For picks and blocks it also holds the
 * Yes logic, where a valid price within the balance is paid, the callback runs and the popup
 * closes. Subclasses supply the balance and the deduction. A template is built inactive by
 * BuildParts, then wired by Wire, and the subclass activates it last.
 */
#include "items/UISpendPopup.h"

#include <cmath>

#include "core/AudioManager.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UIPopupAnimation.h"

using namespace engine;

// ---- setting one up ----

UISpendPopup* UISpendPopup::ShowAndFind(const char* screen) {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return nullptr;
    manager->Show(screen);
    return manager->GetScreenComponent<UISpendPopup>();
}

void UISpendPopup::SetTexts(const std::string& titleTerm, const std::string& messageTerm, const std::string& priceText,
                            const std::string& localizedItem) {
    if (Localize* t = titleTextLoc.get()) t->SetTerm(titleTerm);
    // The parameters go in before the message term is set below, so the values are already there
    // when the term is applied. An empty localizedItem leaves "ITEM" as it was.
    if (LocalizationParamsManager* p = messageTextLocParams.get()) {
        p->SetParameterValue("NUM", priceText, false);
        if (!localizedItem.empty()) p->SetParameterValue("ITEM", localizedItem, false);
    }
    if (Localize* m = messageTextLoc.get()) m->SetTerm(messageTerm);
}

void UISpendPopup::StartIntro() {
    if (UIPopupAnimation* intro = introAni.get()) intro->DoAnimation();
}

// Neither pays nor calls onFinishCallback.
void UISpendPopup::OnNoButton() { Hide(); }

void UISpendPopup::Close() {
    Hide();
    RemoveSelf();
}

void UISpendPopup::PaintPrice(Text* price, bool payable) {
    if (price) price->color = payable ? kPayable : kShort;
}

// Zero passes, so something free can be confirmed. NaN fails the comparison and positive infinity
// fails isfinite.
bool UISpendPopup::ValidPrice(double price) { return price >= 0 && std::isfinite(price); }

void UISpendPopup::LogBadPrice(double price, const char* currency) const {
    Debug::LogError(ScreenName() + ": " + itemName + " asks for a price of " + text::FormatDouble(price) + " " + currency);
}

// ---- picks and blocks ----

void UISpendAmountPopup::SetPayment(const std::string& item, double p_cost, Callback fn, bool payInCallback) {
    itemName = item;
    cost = p_cost;
    onFinishCallback = std::move(fn);
    m_payPicksInCallback = payInCallback;
}

// A bad price is logged and then fails CanPay too, so it ends like a short balance: the sound
// plays and nothing is paid or called.
void UISpendAmountPopup::OnYesButton() {
    if (!ValidPrice(cost)) LogBadPrice(cost, Currency());
    if (!CanPay()) {
        AudioManager::Play(ResourceManager::AudioLabel::InsufficientFunds);
        return;
    }
    // Payment comes before the callback, so the feature runs with the price already taken, unless
    // it asked to pay by itself. Close comes last, since the callback is a member of this popup.
    if (!m_payPicksInCallback) Pay();
    if (onFinishCallback) onFinishCallback();
    Close();
}

// Compares with the current balance on each update, so the colour follows changes while the popup
// is open. With a price of 50, holding 50 shows white and holding 49 shows red.
void UISpendAmountPopup::Update() { PaintPrice(picksCountOnYesText.get(), CanPay()); }

// ---- the template ----

UISpendPopup::Parts UISpendPopup::BuildParts(Transform* parent, const std::string& name, const std::string& iconSprite,
                                             const std::string& priceIcon) {
    Parts parts;
    GameObject* root = ScreenTemplates::ScreenRoot(parent, name);
    root->SetActive(false);  // wakes once wired
    parts.root = root;
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = PopupLook::kShade;  // takes the taps behind the box

    GameObject* box = ScreenTemplates::Panel(root->transform(), "Box", 0, 0, 460, 420);
    box->GetComponent<Image>()->color = PopupLook::kPanel;
    // Wire looks this group up and gives it to the intro animation, so it has to be on the box
    // before wiring.
    box->AddComponent<CanvasGroup>();
    GameObject* title = ScreenTemplates::Label(box->transform(), "Title", "", 30);
    ScreenTemplates::Place(title, {0.5f, 1}, {0, -44}, {420, 56});
    GameObject* icon = ScreenTemplates::Panel(box->transform(), "Icon", 0, 70, 88, 88);
    parts.icon = icon->GetComponent<Image>();
    parts.icon->sprite = iconSprite;
    parts.icon->raycastTarget = false;
    GameObject* message = ScreenTemplates::Label(box->transform(), "Message", "", 22);
    ScreenTemplates::Place(message, {0.5f, 0.5f}, {0, -30}, {420, 90});

    GameObject* no = ScreenTemplates::ButtonWithLabel(box->transform(), "NoButton", "UI_POPUP/NO", -110, -150, 190, 80);
    no->GetComponent<Image>()->color = PopupLook::kCancel;
    GameObject* yes = ScreenTemplates::ButtonWithLabel(box->transform(), "YesButton", "UI_POPUP/YES", 110, -150, 190, 80);
    yes->GetComponent<Image>()->color = PopupLook::kOk;
    // The label over the upper part of the button, the price under it.
    RectTransform* yesLabel = RectOf(yes->transform()->GetChild(0)->gameObject());
    // The label is taken as the button's first child. On this button, 80 high, its lower anchor is
    // at 36 and the price area's upper anchor is at 40, so the two areas share a strip of 4.
    yesLabel->anchorMin = {0, 0.45f};
    GameObject* price = ScreenTemplates::Panel(yes->transform(), "PriceRoot", 0, 0, 0, 0, false);
    RectTransform* pr = RectOf(price);
    pr->anchorMin = {0, 0};
    pr->anchorMax = {1, 0.5f};
    // With no extra size the price area is exactly the lower half of the button, at any button
    // size.
    pr->sizeDelta = {0, 0};
    if (!priceIcon.empty()) {
        GameObject* pic = ScreenTemplates::Panel(price->transform(), "PriceIcon", -44, 0, 28, 28);
        pic->GetComponent<Image>()->sprite = priceIcon;
        // Keeps the picture from taking taps meant for the Yes button under it.
        pic->GetComponent<Image>()->raycastTarget = false;
    }
    GameObject* priceLabel = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(price->transform(), "PriceText", "", 22));
    // The left inset leaves room for the picture: 64 with one, 8 without.
    RectOf(priceLabel)->set_offsetMin({priceIcon.empty() ? 8.0f : 64.0f, 0});
    parts.priceRoot = price;
    parts.priceText = priceLabel->GetComponent<Text>();
    parts.priceText->text = "";
    return parts;
}

// Finds the objects by the names BuildParts gave them and uses the results unchecked, so a renamed
// object must be renamed here as well.
void UISpendPopup::Wire(const Parts& parts, UISpendPopup* popup) {
    GameObject* root = parts.root;
    Transform* box = root->transform()->Find("Box");
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    auto* intro = box->gameObject()->AddComponent<UIPopupAnimation>();
    intro->RootAniRect = RectOf(box->gameObject());
    intro->RootCanvasGroup = box->gameObject()->GetComponent<CanvasGroup>();
    intro->animationType = UIPopupAnimation::AnimType::MoveUpFadeIn;
    popup->introAni = intro;
    GameObject* title = box->Find("Title")->gameObject();
    GameObject* message = box->Find("Message")->gameObject();
    popup->titleTextLoc = title->GetComponent<Localize>();
    popup->titleTextLocParams = title->AddComponent<LocalizationParamsManager>();
    popup->messageTextLoc = message->GetComponent<Localize>();
    popup->messageTextLocParams = message->AddComponent<LocalizationParamsManager>();
    // OnYesButton is virtual, so the tap reaches the override of the concrete popup although the
    // base class is named here.
    box->Find("YesButton")->gameObject()->GetComponent<Button>()->onClick.Add(Action(popup, &UISpendPopup::OnYesButton));
    box->Find("NoButton")->gameObject()->GetComponent<Button>()->onClick.Add(Action(popup, &UISpendPopup::OnNoButton));
}
