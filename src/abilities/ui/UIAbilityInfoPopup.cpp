/*
 * Fills in and builds the ability popup: its stat lines, its header and the popup screen itself.
 * UpdateView is the hub: it hands the target ability to the header, then writes the cooldown, the
 * duration and the remaining stats into the flat list of stat lines, blanks what is left over and
 * prices the next level. The header also listens to the ability's upgrade event while enabled, but
 * the stat lines and the price change only when UpdateView runs, so a successful upgrade calls it
 * again. The template functions at the end fill the handles that these methods read, and the order
 * in which they append stat lines decides which lines share a row.
 */
#include "abilities/ui/UIAbilityInfoPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/ui/AbilityInfoPopup.h"
#include "abilities/ui/ModalFrame.h"
#include "abilities/ui/UIAbilityTab.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/UIHiddenEggBundle.h"
#include "state/GameDataPicks.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/PopupViewController.h"
#include "ui/UIPickCount.h"

using namespace engine;

namespace {
// Accepts a null object, so callers can pass an unset handle's pointer straight in. It compares
// with the object's own flag and not the hierarchy's, so SetActive runs only on a real change,
// even under an inactive parent.
void SetShownAbilityInfoPopup(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
bool IsPercentStat(AbilityStatType s) {
    return s == AbilityStatType::CritPercent || s == AbilityStatType::DamagePercent || s == AbilityStatType::PPSBoostPercent;
}
// These stats get an "s" after the value. The gain behind it carries no unit unless the stat is a
// percentage.
bool IsSecondsStat(AbilityStatType s) { return s == AbilityStatType::Duration || s == AbilityStatType::ReloadCoolDownSeconds; }
} // namespace

// ---- AbilityStatLine ----

std::string AbilityStatLine::ValueText(AbilityStatType stat, float current, float next, bool canUpgrade, bool isPercent,
                                       bool isBoosted) {
    // Both values are rounded before they are subtracted, so the gain matches the numbers a player
    // sees: 2.5 and 3.5 show as 2 and 4, a gain of 2, not 1.
    const double c = legacy::RoundHalfEven(current), n = legacy::RoundHalfEven(next);
    std::string text = isBoosted ? UIAbilityUpgradeLine::BOOST_COLOR_CODE : "";
    // Infinity has to be caught before the cast, because converting an infinite double to an
    // integer is undefined.
    text += std::isinf(current) && current > 0 ? "Infinity" : std::to_string(static_cast<int64_t>(c));
    if (IsSecondsStat(stat)) text += "s";
    if (isPercent) text += "%";
    if (isBoosted) text += "</color>";
    // An endless value has no gain to show.
    const double d = n - c;
    // The finite check also covers infinity minus infinity, which is NaN. As both sides are whole
    // numbers, d >= 1 drops equal and falling values: 10.2 to 10.4 rounds to 10 and 10 and adds
    // nothing.
    if (canUpgrade && std::isfinite(d) && d >= 1)
        text += " <color=#00FF00FF>+" + std::to_string(static_cast<int64_t>(d)) + (isPercent ? "%" : "") + "</color>";
    return text;
}

// Sets name, colours, value and background together, because the same line shows a different stat
// from one drawing to the next. A stat that is zero now but can be upgraded still gets its line,
// so that its first gain is visible.
void AbilityStatLine::SetupView(AbilityStatType stat, float current, float next, bool canUpgrade, bool isPercent,
                                bool isBoosted) {
    if (current == 0 && !canUpgrade) {
        HideView();
        return;
    }
    if (Localize* loc = abilityStatNameTextLoc.get()) loc->SetTerm(Localizer::GetTermKey(stat).value_or(""));
    if (Text* name = abilityStatNameText.get()) name->color = isBoosted ? UIAbilityUpgradeLine::BOOST_COLOR : nameColor;
    if (Text* value = abilityStatValueText.get()) {
        value->color = valueColor;
        value->text = ValueText(stat, current, next, canUpgrade, isPercent, isBoosted);
    }
    // Repeats the rounding of ValueText, so the gain background appears exactly when the text has
    // a gain to show.
    const double d = legacy::RoundHalfEven(next) - legacy::RoundHalfEven(current);
    SetColor(canUpgrade && std::isfinite(d) && d > 0);
}

// The cooldown has no next value here, so the background is the plain one. A boost tints the whole
// text through its colour, where ValueText wraps only the number in a colour tag.
void AbilityStatLine::SetAsCooldown(int32_t seconds, bool isBoosted) {
    if (Localize* loc = abilityStatNameTextLoc.get()) loc->SetTerm("STAT/COOLDOWN");
    if (Text* name = abilityStatNameText.get()) name->color = isBoosted ? UIAbilityUpgradeLine::BOOST_COLOR : nameColor;
    if (Text* value = abilityStatValueText.get()) {
        value->color = isBoosted ? UIAbilityUpgradeLine::BOOST_COLOR : valueColor;
        value->text = std::to_string(seconds) + "s";
    }
    SetColor(false);
}

void AbilityStatLine::SetColor(bool canUpgrade) {
    if (Image* bg = backgroundImage.get()) bg->color = canUpgrade ? kGainBackground : kPlainBackground;
}

// Blanks the line but leaves its object active, since its neighbour in the row may still be in
// use. UpdateView hides a row as a whole. The next SetupView or SetAsCooldown gives the background
// its colour back.
void AbilityStatLine::HideView() {
    if (Localize* loc = abilityStatNameTextLoc.get()) loc->SetTerm("");
    if (Text* name = abilityStatNameText.get()) name->text = "";
    if (Text* value = abilityStatValueText.get()) value->text = "";
    if (Image* bg = backgroundImage.get()) bg->color = {0, 0, 0, 0};
}

// ---- UIAbilityUpgradeLine ----

void UIAbilityUpgradeLine::Listen(bool add) {
    // The flag makes repeated calls harmless, such as OnDisable followed by OnDestroy. It
    // describes the current m_targetAbility only, so the pointer must not change while the flag is
    // set.
    if (!m_targetAbility || listening_ == add) return;
    const Action handler(this, &UIAbilityUpgradeLine::UpdateDisplay);
    m_targetAbility->OnAbilityUpgrade.Remove(handler);
    if (add) m_targetAbility->OnAbilityUpgrade.Add(handler);
    listening_ = add;
}

void UIAbilityUpgradeLine::set_targetAbility(Ability* ability) {
    // Must come before the assignment: Listen works on m_targetAbility, and after it the old
    // ability would keep this handler.
    Listen(false);
    m_targetAbility = ability;
    // An inactive header does not subscribe here. OnEnable does it later and redraws, so upgrades
    // made in between are not lost from view.
    if (enabled() && gameObject()->activeInHierarchy()) Listen(true);
    UpdateDisplay();
}

void UIAbilityUpgradeLine::OnEnable() {
    Listen(true);
    UpdateDisplay();
}
void UIAbilityUpgradeLine::OnDisable() { Listen(false); }
void UIAbilityUpgradeLine::OnDestroy() { Listen(false); }

// Runs on assignment, on enable and on each upgrade event. Without an ability it leaves the
// elements as they are.
void UIAbilityUpgradeLine::UpdateDisplay() {
    Ability* a = m_targetAbility;
    if (!a) return;
    const bool unlocked = a->IsUnlocked();
    SetShownAbilityInfoPopup(lockedRoot.get(), !unlocked);
    if (Image* i = icon.get()) i->sprite = a->AbilityIcon();
    if (Localize* n = nameLoc.get()) n->SetTerm(a->AbilityNameKey);
    if (Text* level = levelText.get()) {
        if (unlocked) {
            // The raw level comes first and the two extra levels are added into one tagged number:
            // raw 5, boosted 2 and buffed 1 give "5" followed by a coloured "+3". The result goes
            // in as a parameter of the localized level term, not as the text itself.
            std::string value = std::to_string(a->RawLevel);
            if (a->BoostedLevel > 0 || a->BuffedLevel > 0)
                value += std::string(BOOST_COLOR_CODE) + "+" + std::to_string(a->BoostedLevel + a->BuffedLevel) + "</color>";
            if (LocalizationParamsManager* p = levelParams.get()) p->SetParameterValue(Localizer::NUM_KEY, value);
        }
        SetShownAbilityInfoPopup(level->gameObject(), unlocked);
    }
    if (Localize* d = descriptionLoc.get()) d->SetTerm(a->AbilityDescriptionKey);
    if (Localize* t = tierLoc.get()) t->SetTerm(Localizer::GetTermKey(a->Rarity).value_or(""));
    if (Text* t = tierText.get()) t->color = a->GetRarityColor();
    // The bar shows cards held against the cards the next level costs. With 3 of 4 the fill is
    // 0.75 in the midway colour; with 4 or more of 4 it takes the full colour, while the text
    // still shows the real count.
    const int32_t held = a->Quantity(), needed = a->NextLevelQuantityCost;
    if (Text* t = upgradeAmountText.get()) t->text = std::to_string(held) + "/" + std::to_string(needed);
    if (Image* bar = fillbarImage.get()) {
        bar->fillAmount = static_cast<float>(held) / static_cast<float>(needed);
        bar->color = bar->fillAmount < 1 ? ResourceManager::progressBarMidway : ResourceManager::progressBarFull;
    }
    // At the highest level there is nothing to collect for, so the bar goes away together with the
    // amount text, which is its sibling under the same root.
    SetShownAbilityInfoPopup(lineRoot.get(), !a->IsMaxLevel());
}

void UIAbilityUpgradeLine::OnInfoButton() {
    if (!m_targetAbility) return;
    if (PopupViewController* queue = ResourceManager::PopupViewController.get())
        queue->ShowPopup(std::make_shared<AbilityInfoPopup>(*m_targetAbility), true);
}

// ---- UIAbilityInfoPopup ----

void UIAbilityInfoPopup::OnEnable() { UpdateView(); }

// Needs targetAbility to be set first and draws nothing without it. Whoever changes the target
// while the popup is already enabled has to call this again, as only OnEnable does so by itself.
void UIAbilityInfoPopup::UpdateView() {
    Ability* a = targetAbility;
    if (!a) return;
    if (UIAbilityUpgradeLine* line = abilityLine.get()) line->set_targetAbility(a);
    const auto& slots = AbilityController::AbilitiesEquipped;
    const bool equipped = std::find(slots.begin(), slots.end(), a) != slots.end();
    if (Button* b = equipButton.get()) SetShownAbilityInfoPopup(b->gameObject(), a->IsUnlocked() && !equipped);
    // Decides more than the button: the stat lines below show gains only when the cards for an
    // upgrade are there. The price has no part in it and only blocks the button further down.
    const bool u = a->HaveCardsToUpgradeUI();
    if (Button* b = upgradeButton.get()) SetShownAbilityInfoPopup(b->gameObject(), u);

    // Local copies of both levels, so the loop below walks a map that stays alive and unchanged
    // while the lines are drawn.
    const AbilityLevelStruct cur = a->GetAbilityStatsForCurrentLevel(), next = a->GetAbilityStatsForNextLevel();
    const bool boosted = a->BoostedLevel > 0;
    auto line = [this](size_t i) { return i < statLines.size() ? statLines[i].get() : nullptr; };
    // Lines 2k and 2k+1 share a row, the parent of line 2k.
    auto row = [&line](size_t i) -> GameObject* {
        AbilityStatLine* l = line(i);
        Transform* parent = l ? l->transform()->parent() : nullptr;
        return parent ? parent->gameObject() : nullptr;
    };
    size_t used = 0;
    if (AbilityStatLine* l = line(used)) {
        l->SetAsCooldown(a->BaseCoolDown, boosted);
        SetShownAbilityInfoPopup(row(used), true);
    }
    ++used;
    const auto value = [](const AbilityLevelStruct& r, AbilityStatType s) {
        auto it = r.AbilityStat.find(s);
        return it == r.AbilityStat.end() ? std::optional<float>{} : std::optional<float>{it->second};
    };
    bool durationShown = false;
    if (const auto d = value(cur, AbilityStatType::Duration)) {
        // If the next level has no duration, n is 0 and the difference is negative, which shows
        // neither a gain nor the gain background.
        const float n = value(next, AbilityStatType::Duration).value_or(0);
        if (AbilityStatLine* l = line(used)) l->SetupView(AbilityStatType::Duration, *d, n, u && *d != n, false, boosted);
        ++used;
        durationShown = true;
    } else if (a->BaseDuration > 1) {
        // The current level lists no duration, so the ability's base value stands in. It comes
        // without a next value and therefore never shows a gain.
        if (AbilityStatLine* l = line(used)) l->SetupView(AbilityStatType::Duration, a->BaseDuration, 0, false, false, boosted);
        ++used;
        durationShown = true;
    }
    for (const auto& [stat, current] : cur.AbilityStat) {
        // The duration was placed ahead of the others, so it is skipped here to avoid a second
        // line for it.
        if (stat == AbilityStatType::Duration && durationShown) continue;
        AbilityStatLine* l = line(used);
        // Once the lines run out, the remaining stats are left out. With ten lines from the
        // template and one spent on the cooldown, nine stats fit.
        if (!l) break;
        const bool percent = IsPercentStat(stat);
        const auto n = value(next, stat);
        if (n && u) l->SetupView(stat, current, *n, true, percent, boosted);
        else l->SetupView(stat, current, 0, false, percent, boosted);
        // An even index opens a new row, which an earlier drawing may have hidden. An odd index
        // lands in a row that the line before it has already shown.
        if (used % 2 == 0) SetShownAbilityInfoPopup(row(used), true);
        ++used;
    }
    for (size_t i = used; i < statLines.size(); ++i) {
        if (AbilityStatLine* l = line(i)) l->HideView();
        if (i % 2 == 0) SetShownAbilityInfoPopup(row(i), false);
    }

    const auto prices = Ability::PickCostsForUpgrade.find(a->Rarity);
    // The entry at RawLevel + 1 prices the next level, so raw level 3 reads entry 4. The max keeps
    // a negative sum from turning into a huge index, and an index past the end, like an unlisted
    // rarity, gives a price of 0.
    const size_t index = static_cast<size_t>(std::max(0, a->RawLevel + 1));
    const double price = prices != Ability::PickCostsForUpgrade.end() && index < prices->second.size()
                             ? static_cast<double>(prices->second[index])
                             : 0.0;
    const bool shortOfPicks = price > GameData::currentPicks;
    if (Text* t = pickCostText.get()) {
        t->text = UIPickCount::CreatePicksString(price);
        t->color = shortOfPicks ? kShortPrice : pickCostColor;
    }
    // Too few picks leave the button visible but dead, beside a price in the warning colour, so
    // the player can see what is lacking.
    if (Button* b = upgradeButton.get()) b->interactable = !shortOfPicks;
    SetShownAbilityInfoPopup(HiddenEgg.get(), a->CurrentAbility == AbilityType::Drill);
}

// Equipping is not done here: the tab goes into its replacing state and takes over once the popup
// is gone. A popup opened without a tab just closes.
void UIAbilityInfoPopup::OnUseButton() {
    if (UIAbilityTab* tab = parentTab.get()) tab->SetState(UIAbilityTab::AbilityTabState::Replacing);
    RemoveSelf();
}

void UIAbilityInfoPopup::OnUpgradeButton() {
    if (!targetAbility) return;
    // The controller has the final say. A refusal leaves the popup unchanged and plays the error
    // sound.
    if (!AbilityController::AttemptAbilityUpgrade(targetAbility)) {
        AudioManager::Play(ResourceManager::AudioLabel::GenericError);
        return;
    }
    // The header may have redrawn through the upgrade event, but the stats, the buttons and the
    // price have no listener. The tab behind the popup is refreshed for the same reason.
    UpdateView();
    if (UIAbilityTab* tab = parentTab.get()) tab->UpdateView();
    AudioManager::Play(ResourceManager::AudioLabel::UpgradeAbility);
}

// ---- the template ----

namespace {

constexpr int kStatLines = 2 * UIAbilityInfoPopup::EFFECT_ROWS;

Text* TextAt(Transform* parent, const std::string& name, const std::string& term, int size, Vector2 anchor, Vector2 at,
             Vector2 extent) {
    GameObject* go = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(parent, name, term, size));
    ScreenTemplates::Place(go, anchor, at, extent);
    return go->GetComponent<Text>();
}

UIAbilityUpgradeLine* BuildHeader(Transform* box) {
    GameObject* header = ScreenTemplates::Panel(box, "Header", 0, -110, 440, 170, false);
    // Anchored to the middle of the box's top edge, so the -110 is measured down from that edge.
    RectOf(header)->anchorMin = RectOf(header)->anchorMax = {0.5f, 1};
    auto* line = header->AddComponent<UIAbilityUpgradeLine>();
    GameObject* icon = ScreenTemplates::Panel(header->transform(), "Icon", -170, 30, 90, 90);
    icon->GetComponent<Image>()->raycastTarget = false;
    line->icon = icon->GetComponent<Image>();
    GameObject* locked = ScreenTemplates::Panel(icon->transform(), "Locked", 0, 0, 90, 90);
    locked->GetComponent<Image>()->color = {0, 0, 0, 0.6f};
    locked->GetComponent<Image>()->raycastTarget = false;
    line->lockedRoot = locked;
    Text* name = TextAt(header->transform(), "Name", "", 28, {0.5f, 0.5f}, {50, 62}, {330, 38});
    name->alignment = TextAlign::MiddleLeft;
    line->nameLoc = name->gameObject()->GetComponent<Localize>();
    Text* level = TextAt(header->transform(), "Level", "UI_MAIN/COMMON_LEVEL", 20, {0.5f, 0.5f}, {50, 28}, {330, 28});
    level->alignment = TextAlign::MiddleLeft;
    line->levelText = level;
    line->levelParams = level->gameObject()->AddComponent<LocalizationParamsManager>();
    Text* tier = TextAt(header->transform(), "Tier", "", 20, {0.5f, 0.5f}, {50, 0}, {330, 28});
    tier->alignment = TextAlign::MiddleLeft;
    line->tierText = tier;
    line->tierLoc = tier->gameObject()->GetComponent<Localize>();
    GameObject* desc = ScreenTemplates::Label(header->transform(), "Description", "", 18);
    ScreenTemplates::Place(desc, {0.5f, 0.5f}, {0, -44}, {430, 48});
    line->descriptionLoc = desc->GetComponent<Localize>();
    GameObject* progress = ScreenTemplates::Panel(header->transform(), "Progress", -170, -22, 90, 18);
    progress->GetComponent<Image>()->color = {0, 0, 0, 0.7f};
    GameObject* bar = ScreenTemplates::Panel(progress->transform(), "Bar", 0, 0, 0, 0);
    RectOf(bar)->StretchToParent();
    auto* barImage = bar->GetComponent<Image>();
    barImage->type = Image::Type::Filled;
    barImage->fillMethod = Image::FillMethod::Horizontal;
    line->fillbarImage = barImage;
    GameObject* amount = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(progress->transform(), "Amount", "", 14));
    line->upgradeAmountText = amount->GetComponent<Text>();
    line->lineRoot = progress;
    GameObject* info = ScreenTemplates::ButtonWithLabel(header->transform(), "InfoButton", "", 195, 62, 36, 36);
    // The label was made with an empty term, so the question mark is written straight into its
    // text and is not localized.
    info->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text = "?";
    info->GetComponent<Image>()->color = {0.3f, 0.35f, 0.5f, 1};
    info->GetComponent<Button>()->onClick.Add(Action(line, &UIAbilityUpgradeLine::OnInfoButton));
    return line;
}

GameObject* Build(Transform* parent) {
    auto frame = ModalFrame<UIAbilityInfoPopup>::Build(parent, UIAbilityInfoPopup::kScreenName, 480, 660);
    GameObject* root = frame.root;
    auto* popup = frame.screen;
    GameObject* shade = frame.shade;
    // A tap on the shade around the box closes the popup the same way as its close handler.
    shade->AddComponent<Button>()->onClick.Add(Action(popup, &UIAbilityInfoPopup::OnCloseButton));

    GameObject* box = frame.box;
    popup->abilityLine = BuildHeader(box->transform());

    // The stat rows, two lines a row, under the header.
    for (int r = 0; r < UIAbilityInfoPopup::EFFECT_ROWS; ++r) {
        GameObject* row = ScreenTemplates::Panel(box->transform(), "StatRow" + std::to_string(r), 0, 0, 440, 56, false);
        // The rows hang from the box's top edge in steps of 62, which leaves 6 between rows 56
        // high: row 0 sits at -232, row 1 at -294 and row 4 at -480.
        ScreenTemplates::Place(row, {0.5f, 1}, {0, -232.0f - 62.0f * static_cast<float>(r)}, {440, 56});
        for (int k = 0; k < 2; ++k) {
            GameObject* go = ScreenTemplates::Panel(row->transform(), "Stat" + std::to_string(k), k == 0 ? -111.0f : 111.0f,
                                                    0, 216, 56);
            go->GetComponent<Image>()->raycastTarget = false;
            auto* stat = go->AddComponent<AbilityStatLine>();
            stat->backgroundImage = go->GetComponent<Image>();
            Text* name = TextAt(go->transform(), "Name", "", 16, {0.5f, 0.5f}, {0, 13}, {206, 24});
            stat->abilityStatNameText = name;
            stat->abilityStatNameTextLoc = name->gameObject()->GetComponent<Localize>();
            Text* value = TextAt(go->transform(), "Value", "", 20, {0.5f, 0.5f}, {0, -12}, {206, 28});
            stat->abilityStatValueText = value;
            popup->statLines.emplace_back(stat);
        }
    }

    // Shown for the Drill; the egg in it shows while its place is open, and is found with a tap.
    GameObject* egg = UIHiddenEggBundle::Create(box->transform(), "HiddenEgg", Struts::EasterEggUILocations::DrillInfo, {0.5f, 0.5f}, {-215, -190},
                                                {22, 28})->gameObject();
    egg->SetActive(false);
    popup->HiddenEgg = egg;

    GameObject* equip = ScreenTemplates::ButtonWithLabel(box->transform(), "EquipButton", "UI_POPUP/ABILITY_EQUIP", -115, -270, 200, 80);
    equip->GetComponent<Image>()->color = PopupLook::kOk;
    popup->equipButton = equip->GetComponent<Button>();
    popup->equipButton->onClick.Add(Action(popup, &UIAbilityInfoPopup::OnUseButton));
    GameObject* upgrade =
        ScreenTemplates::ButtonWithLabel(box->transform(), "UpgradeButton", "UI_POPUP/RESPONSE_UPGRADE", 115, -270, 200, 80);
    upgrade->GetComponent<Image>()->color = {0.25f, 0.45f, 0.75f, 1};
    // Keeps the button's own label in the upper part, as the price label below takes the lower
    // half of the same button.
    RectOf(upgrade->transform()->GetChild(0)->gameObject())->anchorMin = {0, 0.45f};
    popup->upgradeButton = upgrade->GetComponent<Button>();
    popup->upgradeButton->onClick.Add(Action(popup, &UIAbilityInfoPopup::OnUpgradeButton));
    GameObject* price = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(upgrade->transform(), "Price", "", 18));
    RectOf(price)->anchorMax = {1, 0.5f};
    popup->pickCostText = price->GetComponent<Text>();
    // Comes last, when the handles are filled. There is still no target ability at this point, so
    // an UpdateView started by it returns at once.
    root->SetActive(true);
    return root;
}

} // namespace

void UIAbilityInfoPopup::RegisterTemplate() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), Build);
}
