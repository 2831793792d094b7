/*
 * Writes the runic amount into a text on enabling and on each currency update, and opens the
 * store's runic tab without needing an instance.
 */
#include "items/UIRunicCount.h"

#include "engine/ui/Text.h"
#include "items/RunicDust.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

void UIRunicCount::StaticShowRunicStore() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    if (!manager) return;
    manager->Show(ScreenNames::StoreScreen);
    // Looked up after Show, once the store has been asked for.
    if (auto* tabs = manager->GetScreenComponent<UITabbedWindow>()) tabs->ShowTabIndex(kRunicStoreTab);
}

void UIRunicCount::UpdateRunic() {
    if (engine::Text* t = targetText.get()) t->text = RunicDust::UIstring();
}

void UIRunicCount::OnEnable() {
    const engine::Action update(this, &UIRunicCount::UpdateRunic);
    RunicDust::CurrencyUpdated.Remove(update);  // never twice
    RunicDust::CurrencyUpdated.Add(update);
    // Changes made while disabled went unheard.
    UpdateRunic();
}

void UIRunicCount::OnDisable() { RunicDust::CurrencyUpdated.Remove(engine::Action(this, &UIRunicCount::UpdateRunic)); }
