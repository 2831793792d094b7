/*
 * Shows one ability, handles taps on it and builds the placeholder object tree the button runs on.
 * UpdateView derives the marks from the ability's present values, so it has to run again after the
 * target or the ability changes. A tap outside the tab's Replacing state records this button in
 * the tab and opens the info popup; a later tap on a button in the Replacing state swaps the
 * abilities of the two. The state setters only raise triggers, and the handlers that Build adds
 * turn those into tweens.
 */
#include "abilities/ui/UIAbilityButtonv3.h"

#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityArt.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/UIAbilityCooldownView.h"
#include "abilities/ui/UIAbilityInfoPopup.h"
#include "abilities/ui/UIAbilityScreen.h"
#include "abilities/ui/UIAbilityTab.h"
#include "core/CoroutineUtility.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

namespace {
void SetShown(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
} // namespace

// Hands the ability to the cooldown view as well, but does not redraw the button; SwapForAbility
// calls UpdateView right after.
void UIAbilityButtonv3::set_targetAbility(Ability* ability) {
    m_targetAbility = ability;
    if (UIAbilityCooldownView* view = cooldownView.get()) view->SetTargetAbility(ability);
}

bool UIAbilityButtonv3::ActiveAndEnabled() const { return enabled() && gameObject()->activeInHierarchy(); }

// ---- drawing ----

void UIAbilityButtonv3::UpdateView() {
    Ability* a = m_targetAbility;
    if (!a) {
        SetShown(fillRoot.get(), false);
        SetShown(comingSoonRoot.get(), false);
        if (Image* i = icon.get()) i->sprite = emptySpriteIcon;
        for (auto& mark : newMessageRoot) SetShown(mark.get(), false);
        return;
    }
    if (Image* i = icon.get()) i->sprite = a->AbilityIcon();
    const int32_t held = a->Quantity(), needed = a->NextLevelQuantityCost;
    if (Text* t = upgradeAmountText.get()) t->text = std::to_string(held) + "/" + std::to_string(needed);
    if (Image* bar = fillbarImage.get()) {
        // With 3 cards held of 4 needed the bar stands at 0.75 in amber; at 4 it is full and
        // green.
        bar->fillAmount = static_cast<float>(held) / static_cast<float>(needed);
        bar->color = held < needed ? s_notreadyColor : s_readyColor;
    }
    const bool unlocked = a->IsUnlocked();
    SetShown(fillRoot.get(), unlocked && !a->IsMaxLevel() && !a->IsComingSoon);
    for (auto& mark : newMessageRoot) SetShown(mark.get(), a->IsNew && unlocked);
    // Coming-soon wins over the lock. The lock would catch the tap and only count it, whereas
    // without it the tap reaches OnButtonClick and its coming-soon popup.
    SetShown(lockRoot.get(), !unlocked && !a->IsComingSoon);
    SetShown(comingSoonRoot.get(), a->IsComingSoon);
}

void UIAbilityButtonv3::OnActivate() {
    if (Image* dim = disableColor.get()) dim->color.a = 0;
    if (Image* i = icon.get()) i->transform()->localScale = {1, 1, 1};
    UpdateView();
}

void UIAbilityButtonv3::DelayUpdateView(float seconds) {
    StartCoroutine(CoroutineUtility::SimpleTimer(seconds, [h = Handle<UIAbilityButtonv3>(this)] {
        if (h) h->UpdateView();
    }));
}

void UIAbilityButtonv3::SwapForAbility(Ability* ability) {
    // Null comes from a swap with an empty button: the chosen one has nothing to take back and is
    // hidden, its target left unchanged.
    if (!ability) {
        gameObject()->SetActive(false);
        return;
    }
    set_targetAbility(ability);
    UpdateView();
    InvokeTrigger(OnButtonReplaceTrigger);
}

// ---- looks ----

void UIAbilityButtonv3::InvokeTrigger(const Trigger& trigger) {
    BaseEventData data;
    data.selectedObject = gameObject();
    trigger.Invoke(data);
}

void UIAbilityButtonv3::SetWobbleState() {
    if (!ActiveAndEnabled()) return;
    Ability* a = m_targetAbility;
    // An empty button wobbles too; a locked ability, or one with a cooldown of 1 or more, raises
    // nothing.
    if (!a || (a->IsUnlocked() && a->CoolDown < 1)) InvokeTrigger(OnWobbleTrigger);
}

void UIAbilityButtonv3::SetNormalState() {
    if (ActiveAndEnabled()) InvokeTrigger(OnNormalizeTrigger);
}

void UIAbilityButtonv3::SetDisabledState() {
    if (ActiveAndEnabled()) InvokeTrigger(OnDisableTrigger);
}

// Unlike the three setters above it has no active check, so the trigger is raised on a hidden
// button too.
void UIAbilityButtonv3::SetStartState() { InvokeTrigger(OnForceNormalState); }

// ---- taps ----

void UIAbilityButtonv3::OnButtonClick() {
    UIAbilityTab* tab = parentTab.get();
    if (!tab) return;
    Ability* t = m_targetAbility;
    if (tab->state() == UIAbilityTab::AbilityTabState::Replacing) {
        // The button recorded by the earlier tap that opened the info popup. If it or its ability
        // is gone, the replacement ends without a change.
        UIAbilityButtonv3* chosen = tab->replacingAbilityButton.get();
        Ability* c = chosen ? chosen->targetAbility() : nullptr;
        if (!c) {
            tab->SetState(UIAbilityTab::AbilityTabState::Normal);
            return;
        }
        // Both tests apply only when the tapped button holds an ability: a cooling one can go into
        // an empty button but cannot be exchanged for another, and an ability that is not Ready
        // cannot be taken out.
        if (t && (t->CurrentAbilityState() != Ability::AbilityState::Ready || c->CoolDown >= 1)) {
            UISimplePopup::CreatePopup("UI_POPUP/ABILITY_EQUIP_COOLDOWN_TITLE", "UI_POPUP/ABILITY_EQUIP_COOLDOWN_BODY", true);
            tab->SetState(UIAbilityTab::AbilityTabState::Normal);
            return;
        }
        AbilityController::EquipAbility(c->CurrentAbility, t ? t->CurrentAbility : AbilityType::None);
        tab->SetState(UIAbilityTab::AbilityTabState::Normal);
        // t and c were read before any change, so each button gets the other's ability. If the
        // chosen button held A and this one B, the chosen one now shows B and this one A.
        chosen->SwapForAbility(t);
        SwapForAbility(c);
        return;
    }
    if (!t) {
        UISimplePopup::CreatePopup("UI_POPUP/ABILITY_NOTHING_TITLE", "UI_POPUP/ABILITY_NOTHING_BODY", true);
        return;
    }
    if (t->IsComingSoon) {
        UISimplePopup::CreatePopup("UI_POPUP/COMING_SOON_TITLE", "UI_POPUP/COMING_SOON_BODY_ABILITY", false);
        return;
    }
    // The mark goes at the first tap, before the screen lookup, so it clears even if no popup can
    // open.
    if (t->IsNew) {
        t->IsNew = false;
        UpdateView();
    }
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    screens->Show(UIAbilityInfoPopup::kScreenName);
    // The popup gets its ability and tab after Show, so its UpdateView is called once they are
    // set.
    if (auto* popup = screens->GetScreenComponent<UIAbilityInfoPopup>()) {
        popup->targetAbility = t;
        popup->parentTab = tab;
        tab->replacingAbilityButton = this;
        popup->UpdateView();
    }
}

void UIAbilityButtonv3::OnErrorClick() {
    // Taps one to five only count; the sixth opens the popup and restarts the count.
    if (++s_errorCount < 6) return;
    s_errorCount = 0;
    UISimplePopup::CreatePopup("UI_POPUP/ABILITY_LOCKED_TITLE", "UI_POPUP/ABILITY_LOCKED_BODY", true);
}

// ---- the template ----

namespace {

constexpr float kSize = 92;
constexpr Color kFace{0.2f, 0.21f, 0.27f, 1};
constexpr Color kWobbleFrame{1, 0.9f, 0.3f, 0.9f};

// A tinted panel that fills its parent and lets taps through to what lies below, unless the caller
// turns raycastTarget back on.
GameObject* Cover(Transform* parent, const std::string& name, Color color) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    RectOf(go)->StretchToParent();
    go->GetComponent<Image>()->color = color;
    go->GetComponent<Image>()->raycastTarget = false;
    return go;
}

} // namespace

UIAbilityButtonv3* UIAbilityButtonv3::Build(Transform* parent) {
    GameObject* go = ScreenTemplates::Panel(parent, "UIAbilityButton", 0, 0, kSize, kSize);
    go->GetComponent<Image>()->color = kFace;
    auto* button = go->AddComponent<UIAbilityButtonv3>();
    button->emptySpriteIcon = AbilityArt::kEmptySlot;
    go->AddComponent<Button>()->onClick.Add(Action(button, &UIAbilityButtonv3::OnButtonClick));

    // The wobble's frame, behind the icon.
    GameObject* frame = Cover(go->transform(), "WobbleFrame", kWobbleFrame);
    // These offsets push each edge 4 units out, giving a 100-unit frame round the 92-unit button.
    RectOf(frame)->set_offsetMin({-4, -4});
    RectOf(frame)->set_offsetMax({4, 4});
    frame->transform()->SetSiblingIndex(0);
    frame->SetActive(false);

    GameObject* icon = ScreenTemplates::Panel(go->transform(), "Icon", 0, 6, 70, 70);
    icon->GetComponent<Image>()->raycastTarget = false;
    button->icon = icon->GetComponent<Image>();
    button->icon->sprite = AbilityArt::kEmptySlot;
    button->cooldownView = UIAbilityScreen::BuildCooldownView(go->transform());

    GameObject* fill = ScreenTemplates::Panel(go->transform(), "Progress", 0, 0, 0, 0);
    RectTransform* fr = RectOf(fill);
    // Anchored along the bottom edge: the width is 92 - 8 = 84, the height 18, and the strip sits
    // 3 units up.
    fr->SetAnchors({0, 0}, {1, 0});
    fr->pivot = {0.5f, 0};
    fr->sizeDelta = {-8, 18};
    fr->anchoredPosition = {0, 3};
    fill->GetComponent<Image>()->color = {0, 0, 0, 0.7f};
    fill->GetComponent<Image>()->raycastTarget = false;
    GameObject* bar = Cover(fill->transform(), "Bar", s_notreadyColor);
    auto* barImage = bar->GetComponent<Image>();
    // fillAmount, set in UpdateView, cuts the image only when its type is Filled.
    barImage->type = Image::Type::Filled;
    barImage->fillMethod = Image::FillMethod::Horizontal;
    GameObject* amount = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(fill->transform(), "Amount", "", 14));
    button->upgradeAmountText = amount->GetComponent<Text>();
    button->fillRoot = fill;
    button->fillbarImage = barImage;

    GameObject* isNew = ScreenTemplates::Label(go->transform(), "New", "UI_MENUS/ABILITY_NEW", 14);
    ScreenTemplates::Place(isNew, {1, 1}, {-20, -9}, {44, 18});
    isNew->GetComponent<Text>()->color = {1, 0.85f, 0.2f, 1};
    isNew->SetActive(false);
    button->newMessageRoot[0] = isNew;

    GameObject* soon = Cover(go->transform(), "ComingSoon", {0, 0, 0, 0.6f});
    soon->SetActive(false);
    button->comingSoonRoot = soon;

    // The lock takes the taps of a locked ability.
    GameObject* lock = Cover(go->transform(), "Lock", {0, 0, 0, 0.65f});
    // Cover turned this off. With it on, the lock's own Button gets the tap and the button beneath
    // does not open the info popup.
    lock->GetComponent<Image>()->raycastTarget = true;
    lock->AddComponent<Button>()->onClick.Add(Action(button, &UIAbilityButtonv3::OnErrorClick));
    GameObject* lockMark = ScreenTemplates::Label(lock->transform(), "Mark", "", 30);
    lockMark->GetComponent<Text>()->text = "\u2716";
    lockMark->GetComponent<Text>()->color = {0.7f, 0.7f, 0.75f, 1};
    lock->SetActive(false);
    button->lockRoot = lock;

    GameObject* dim = Cover(go->transform(), "Disabled", {0, 0, 0, 0});
    button->disableColor = dim->GetComponent<Image>();

    // The looks, as short tweens: the wobble pulses the button inside its frame until a still.
    Handle<GameObject> self(go), frameH(frame);
    Handle<Image> dimH(dim->GetComponent<Image>());
    auto settle = [self, frameH, dimH](bool instant) {
        if (!self) return;
        // The wobble loops without an end, so it has to be cancelled before the scale is put back
        // to 1.
        Tween::Cancel(self.get());
        self->transform()->localScale = {1, 1, 1};
        if (frameH) frameH->SetActive(false);
        if (dimH) {
            // SetStartState clears the dimming at once; SetNormalState fades it over 0.15 s.
            if (instant) dimH->color.a = 0;
            else Tween::Alpha(dimH->gameObject(), 0, 0.15f);
        }
    };
    button->OnNormalizeTrigger.Add(Delegate<void(const BaseEventData&)>::Keyed(button, 1, [settle](const BaseEventData&) { settle(false); }));
    button->OnForceNormalState.Add(Delegate<void(const BaseEventData&)>::Keyed(button, 2, [settle](const BaseEventData&) { settle(true); }));
    button->OnWobbleTrigger.Add(Delegate<void(const BaseEventData&)>::Keyed(button, 3, [self, frameH](const BaseEventData&) {
        if (!self) return;
        if (frameH) frameH->SetActive(true);
        Tween::Scale(self.get(), {1.08f, 1.08f, 1}, 0.3f).setLoopPingPong();
    }));
    button->OnDisableTrigger.Add(Delegate<void(const BaseEventData&)>::Keyed(button, 4, [dimH](const BaseEventData&) {
        if (dimH) Tween::Alpha(dimH->gameObject(), 0.6f, 0.15f);
    }));
    button->OnButtonReplaceTrigger.Add(Delegate<void(const BaseEventData&)>::Keyed(button, 5, [self](const BaseEventData&) {
        if (!self) return;
        self->transform()->localScale = {1.2f, 1.2f, 1};
        Tween::Scale(self.get(), {1, 1, 1}, 0.2f);
    }));
    return button;
}
