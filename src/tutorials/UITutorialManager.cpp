/*
 * Shows one tutorial at a time and keeps a handle to it, which both replacing and destroying go
 * through. Awake claims the single instance that the static calls use; without one,
 * CurrentTutorial returns null.
 */
#include "tutorials/UITutorialManager.h"

#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

using namespace engine;

SingleInstance<UITutorialManager> UITutorialManager::_instance;

void UITutorialManager::Awake() {
    // A manager that comes second loses the claim and removes its own object.
    if (!_instance.ClaimFirst(this)) Object::Destroy(gameObject());
}

void UITutorialManager::OnDestroy() { _instance.Release(this); }

bool UITutorialManager::ShowTutorial(const std::string& templateName, bool forceTakeover) {
    if (currentTutorial && !forceTakeover) return false;
    if (!overLayer)
        if (UIScreenManager* screens = UIScreenManager::Instance.get()) overLayer = screens->overLayer;
    // Template and layer are settled before the shown tutorial is destroyed, so a failed show
    // leaves it standing.
    auto tmpl = Resources::Load<Template>(templateFolder + templateName);
    if (!tmpl || !overLayer) return false;
    if (GameObject* shown = currentTutorial.get()) Object::Destroy(shown);
    GameObject* go = Object::Instantiate(*tmpl, overLayer.get());
    go->set_name(templateName);
    currentTutorial = go;
    return true;
}

GameObject* UITutorialManager::CurrentTutorial() {
    UITutorialManager* manager = Instance();
    return manager ? manager->currentTutorial.get() : nullptr;
}

void UITutorialManager::DestroyTutorials() {
    if (UITutorialManager* manager = Instance()) {
        if (GameObject* shown = manager->currentTutorial.get()) Object::Destroy(shown);
        manager->currentTutorial = nullptr;
    }
    // Outside the manager test on purpose of order: the buttons are freed even when no manager
    // exists.
    if (UIHUDController* hud = UIHUDController::Instance.get()) hud->ClearAllButtonStates();
}
