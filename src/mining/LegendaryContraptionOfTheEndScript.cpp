/*
 * Pays out ender pearls after each prestige. Start subscribes prestigeEvent, which launches a
 * routine that pulses the picture after one second and, a second later, shows the level and awards
 * the pearls.
 */
#include "mining/LegendaryContraptionOfTheEndScript.h"

#include "core/ResourceManager.h"
#include "engine/Time.h"
#include "items/EnderPearls.h"
#include "mining/MythicalBlockController.h"
#include "mining/TapClickArea.h"
#include "progression/PrestigeController.h"
#include "ui/GUI_imagePulse.h"
#include "ui/mainGUI.h"

using namespace engine;

void LegendaryContraptionOfTheEndScript::Start() {
    const Action handler(this, &LegendaryContraptionOfTheEndScript::prestigeEvent);
    // Removing first keeps a single subscription if Start runs again; a second one would award
    // twice.
    PrestigeController::PrestigeEvent.Remove(handler);
    PrestigeController::PrestigeEvent.Add(handler);
}

void LegendaryContraptionOfTheEndScript::OnDestroy() {
    PrestigeController::PrestigeEvent.Remove(Action(this, &LegendaryContraptionOfTheEndScript::prestigeEvent));
}

void LegendaryContraptionOfTheEndScript::prestigeEvent() { StartCoroutine(delayPrestigeEvent()); }

Routine LegendaryContraptionOfTheEndScript::delayPrestigeEvent() {
    co_await WaitForSeconds{1.0f};
    if (auto* pulse = dynamic_cast<GUI_imagePulse*>(ResourceManager::imagePulse.get()))
        pulse->ShowIndicatorSprite(LegendaryContraptionSprite, 0);
    co_await WaitForSeconds{1.0f};
    // The level is read two seconds after the prestige, so a change in between counts.
    const int32_t level = MythicalBlockController::GetLevel(MythicalPPSItemType::LegendaryContraptionOfTheEnd);
    if (ChildEffectGameObject) {
        GameObject* display = Object::Instantiate(*ChildEffectGameObject, nullptr);
        if (auto* view = display->GetComponentInChildren<PlusLevelView>()) view->text = "+" + std::to_string(level);
        // The display ends by itself after 5 s, and the award below does not depend on it.
        Object::Destroy(display, 5.0f);
    }
    EnderPearls::Award(level);
}

void LegendaryContraptionOfTheEndScript::PlusLevelView::OnGUI() {
    guiDepth = mainGUI::Depth(mainGUI::GUIdepths::popupView) + 4;
    const Rect tap = TapClickArea::rectTransform();
    GUIStyle look;
    look.fontSize = 36;
    look.alignment = TextAlign::MiddleCenter;
    look.textColor = {0.75f, 0.5f, 1, 1};
    // The label ends 10 above the tap area: with tap.y at 400 it spans 340 to 390.
    Gui::Label({tap.x, tap.y - 60, tap.width, 50}, text, look);
}
