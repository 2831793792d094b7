/*
 * Keeps a premium chest button's picture, name and price in step with the game balance, and turns
 * a press into the chest's info popup. Build makes the object tree and stores handles to the parts
 * that change. UpdateView fills those parts later, one frame after enabling and again on each
 * balance refresh. Nothing is bought here: the press only passes chestSize on to the popup.
 */
#include "store/UIChestIAPButton.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "chests/ui/ChestScreenText.h"
#include "chests/ui/UIChestInfoPopup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "pickaxes/PickaxePowerController.h"
#include "state/GameBalance.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"

using namespace engine;

void UIChestIAPButton::OnEnable() {
    const Action update(this, &UIChestIAPButton::UpdateView);
    // Removing first keeps a single subscription however often the button is enabled, since only
    // OnDestroy takes the handler off for good.
    GameBalance::OnGameBalanceRefreshed.Remove(update);
    GameBalance::OnGameBalanceRefreshed.Add(update);
    // The first draw waits a frame because Build sets chestSize and the handles only after
    // AddComponent has returned. A draw straight from here could run with the default gold_premium
    // and no texts to fill.
    StartCoroutine(UpdateNextFrame());
}

void UIChestIAPButton::OnDestroy() { GameBalance::OnGameBalanceRefreshed.Remove(Action(this, &UIChestIAPButton::UpdateView)); }

Routine UIChestIAPButton::UpdateNextFrame() {
    co_await NextFrame{};
    UpdateView();
}

void UIChestIAPButton::UpdateView() {
    if (Image* i = icon.get()) i->sprite = ChestScreenText::SpritePath(chestSize);
    if (Text* cost = costText.get()) cost->text = std::to_string(GetCostForChest());
    // The term ends in the enum name in capitals, so a name of gold_premium gives
    // CHEST_OPEN/CHEST_GOLD_PREMIUM. The lambda takes unsigned char because toupper is undefined
    // for negative char values.
    std::string name(EnumName(chestSize));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (Localize* loc = nameLocalizer.get()) loc->SetTerm("CHEST_OPEN/CHEST_" + name);
}

int32_t UIChestIAPButton::GetCostForChest() const {
    const GameBalance& g = *GameBalance::gameBalance;
    switch (chestSize) {
    case ChestSize::gold_premium: return g.GoldPremiumChestCost;
    case ChestSize::supermagical_premium: return g.SuperMagicalPremiumChestCost;
    case ChestSize::diamond_premium: return g.DiamondPremiumChestCost;
    case ChestSize::pumpkin_premium: return g.PumpkinPremiumChestCost;
    case ChestSize::harvest_premium: return g.HarvestPremiumChestCost;
    case ChestSize::winter_premium: return g.WinterPremiumChestCost;
    case ChestSize::easterlarge: return g.EasterPremiumChestCost;
    case ChestSize::bossrush_premium: return g.BossRushPremiumChestCost;
    case ChestSize::mlparty_premium: return g.MLPartyPremiumChestCost;
    // Both kinds read one balance field, so a change to it moves both prices.
    case ChestSize::heartlarge:
    case ChestSize::luckylarge: return g.HeartLargePremiumChestCost;
    default: return 0;
    }
}

void UIChestIAPButton::OnIAPButton() {
    if (PickaxePowerController::IsActive) {
        UISimplePopup::CreatePopup("UI_POPUP/PICKAXE_POWER_ACTIVE_TITLE", "UI_POPUP/PICKAXE_POWER_ACTIVE_BODY", true);
        return;
    }
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (!screens) return;
    // The popup is looked up after Show and learns here which chest it is for.
    screens->Show(ScreenNames::ChestOpenPopup);
    if (auto* info = screens->GetScreenComponent<UIChestInfoPopup>()) info->SetIAPChestSize(chestSize);
}

UIChestIAPButton* UIChestIAPButton::Build(Transform* parent, ChestSize size) {
    GameObject* button = ScreenTemplates::Panel(parent, "PremiumChest_" + std::string(EnumName(size)), 0, 0, 140, 150);
    button->GetComponent<Image>()->color = {0.2f, 0.15f, 0.32f, 0.95f};
    auto* chest = button->AddComponent<UIChestIAPButton>();
    chest->chestSize = size;
    Transform* t = button->transform();
    GameObject* picture = ScreenTemplates::Panel(t, "Icon", 0, 0, 0, 0);
    ScreenTemplates::Place(picture, {0.5f, 1}, {0, -44}, {72, 72});
    // The parts drawn over the button take no raycasts, so a press on the picture, name or price
    // reaches the Button on the root.
    picture->GetComponent<Image>()->raycastTarget = false;
    chest->icon = picture->GetComponent<Image>();
    GameObject* name = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(t, "Name", "", 16), 9);
    ScreenTemplates::Place(name, {0.5f, 0}, {0, 52}, {132, 24});
    name->GetComponent<Text>()->raycastTarget = false;
    chest->nameText = name->GetComponent<Text>();
    chest->nameLocalizer = name->GetComponent<Localize>();
    GameObject* price = ScreenTemplates::Panel(t, "Price", 0, 0, 0, 0);
    ScreenTemplates::Place(price, {0.5f, 0}, {0, 20}, {110, 30});
    price->GetComponent<Image>()->color = {0.25f, 0.6f, 0.3f, 1};
    price->GetComponent<Image>()->raycastTarget = false;
    GameObject* rune = ScreenTemplates::Panel(price->transform(), "RunicIcon", 0, 0, 0, 0);
    ScreenTemplates::Place(rune, {0, 0.5f}, {16, 0}, {24, 24});
    rune->GetComponent<Image>()->sprite = "Textures/GUI/RunicIcon";
    rune->GetComponent<Image>()->raycastTarget = false;
    GameObject* cost = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(price->transform(), "Cost", "", 18));
    // Moved 12 right of the middle to leave room for the rune. With positions taken as centres in
    // the 110 wide price, the rune covers 4 to 28 and the cost 29 to 105.
    ScreenTemplates::Place(cost, {0.5f, 0.5f}, {12, 0}, {76, 28});
    cost->GetComponent<Text>()->raycastTarget = false;
    chest->costText = cost->GetComponent<Text>();
    button->AddComponent<Button>()->onClick.Add(Action(chest, &UIChestIAPButton::OnIAPButton));
    return chest;
}
