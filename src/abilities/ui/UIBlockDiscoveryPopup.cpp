/*
 * Offers block kinds as pooled widgets and passes the chosen one to the ability. Show prepares the
 * pool, so it has to run before SetupBlocks, which spawns the widgets hidden and starts a delayed
 * ShowWidgets. A click comes back through SelectBlock, where m_finished lets only the first choice
 * through. The builders at the end make the widget and the popup and wire their clicks.
 */
#include "abilities/ui/UIBlockDiscoveryPopup.h"

#include <string>

#include "abilities/BlockDiscoveryAbility.h"
#include "core/AudioManager.h"
#include "core/PoolController.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/UIBlockDiscoveryWidget.h"
#include "ui/ScreenTemplates.h"

using namespace engine;

namespace {
constexpr const char* kWidgetPath = "UI/Widgets/UIBlockDiscover";
constexpr float kWidgetSize = 150;
} // namespace

// The pool outlives a single popup, so the group and the type are added only when absent; a
// capacity of 0 means this type is not in the pool yet. Without a prototype there is nothing to
// spawn, and SetupBlocks returns early as well.
void UIBlockDiscoveryPopup::Show() {
    UIScreen::Show();
    if (!blockSpawnPrototype) return;
    M8::PoolController* pool = M8::PoolController::GetPool(kPoolGroup);
    if (!pool) pool = M8::PoolController::CreatePool(kPoolGroup);
    if (pool && pool->CapacityCount(blockSpawnPrototype->name) == 0) pool->AddType(blockSpawnPrototype, 5, 5);
}

void UIBlockDiscoveryPopup::SetupBlocks(const std::vector<BlockIndex>& blocks) {
    if (!blockSpawnPrototype) return;
    for (BlockIndex kind : blocks) {
        // The type is looked up by the prototype's name, the same key Show tested. A spawn that
        // fails is skipped, and the popup then offers fewer choices.
        Transform* spawned = M8::PoolController::Spawn(kPoolGroup, blockSpawnPrototype->name, blockSpawnPrototype->name,
                                                       layout ? layout.get() : transform());
        auto* widget = spawned ? spawned->gameObject()->GetComponent<UIBlockDiscoveryWidget>() : nullptr;
        if (!widget) continue;
        widget->SetBlockToDiscover(kind);
        widget->parentPopup = this;
        // Hidden until the delay is over, so that the choices appear together with the confetti.
        widget->Hide();
        m_widgets.emplace_back(widget);
    }
    if (UIRollOutEffect) AudioManager::Play(UIRollOutEffect, 0.0f);
    // The popup may be closed during the delay. The handle then tests false and ShowWidgets is not
    // called on a dead object.
    Handle<UIBlockDiscoveryPopup> self = this;
    // The values are passed as parameters, not captured: a coroutine copies its parameters into
    // its own frame, while captures would die with the temporary lambda at the end of this
    // statement, before the wait is over.
    StartCoroutine([](Handle<UIBlockDiscoveryPopup> popup, float delay) -> Routine {
        co_await WaitForSeconds{delay};
        if (popup) popup->ShowWidgets();
    }(self, showButtonsDelay));
}

void UIBlockDiscoveryPopup::ShowWidgets() {
    for (auto& w : m_widgets)
        if (w) w->Show();
    if (ConfettiEffect) GameObject::Instantiate(*ConfettiEffect, transform());
}

// The ability gets the kind before the popup is removed. A later click skips the block, so the
// effect cannot start twice, and just asks for removal again.
void UIBlockDiscoveryPopup::SelectBlock(BlockIndex index) {
    if (!m_finished) {
        if (parentAbility) parentAbility->StartEffectForBlock(index);
        for (auto& w : m_widgets)
            if (w) w->OutroAnimation();
        m_finished = true;
    }
    RemoveSelf();
}

void UIBlockDiscoveryPopup::CloseWithoutChoice() { RemoveSelf(); }

// ---- the templates ----

namespace {

GameObject* BuildWidget(Transform* parent) {
    GameObject* root = ScreenTemplates::Panel(parent, "UIBlockDiscover", 0, 0, kWidgetSize, kWidgetSize + 40);
    root->GetComponent<Image>()->color = {0.16f, 0.14f, 0.22f, 0.95f};
    auto* fade = root->AddComponent<CanvasGroup>();
    GameObject* icon = ScreenTemplates::Panel(root->transform(), "Icon", 0, 18, kWidgetSize - 30, kWidgetSize - 30);
    // The picture takes no pointer hits, which leaves them to the button on the root.
    icon->GetComponent<Image>()->raycastTarget = false;
    GameObject* title = ScreenTemplates::Label(root->transform(), "Title", "", 20);
    ScreenTemplates::Place(title, {0.5f, 0}, {0, 22}, {kWidgetSize - 10, 32});
    title->GetComponent<Text>()->alignment = TextAlign::MiddleCenter;
    auto* widget = root->AddComponent<UIBlockDiscoveryWidget>();
    widget->viewRoot = root;
    widget->icon = icon->GetComponent<Image>();
    widget->titleText = title->GetComponent<Text>();
    widget->tweenColors = fade;
    // Added after the widget, since the click handler is bound to it.
    root->AddComponent<Button>()->onClick.Add(Action(widget, &UIBlockDiscoveryWidget::OnSelectBlockDiscovery));
    return root;
}

GameObject* BuildPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIBlockDiscoveryPopup::kScreenName, false);
    root->SetActive(false);  // wakes once wired
    auto* popup = root->AddComponent<UIBlockDiscoveryPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    // A tap beside the choices closes the popup without one.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 0, 0);
    // Covers the whole screen and is built before the row, so the choices lie over it.
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0, 0, 0, 0.55f};
    shade->AddComponent<Button>()->onClick.Add(Action(popup, &UIBlockDiscoveryPopup::CloseWithoutChoice));
    // Room for three widgets of 150 and two gaps of 20: 3 * 150 + 40 = 490. The height, 190, is
    // that of one widget.
    GameObject* row = ScreenTemplates::Panel(root->transform(), "Layout", 0, 40, 3 * kWidgetSize + 40, kWidgetSize + 40, false);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    popup->layout = row->transform();
    // The prototype and both effects are tested before use, so a missing one only drops its part.
    popup->blockSpawnPrototype = Resources::Load<Template>(kWidgetPath);
    popup->UIRollOutEffect = Resources::Load<AudioClip>("Audio/Abilities/DiscoveryRollOut");
    popup->ConfettiEffect = Resources::Load<Template>("Prefabs/RouletteConfetti");
    root->SetActive(true);
    return root;
}

} // namespace

// BuildPopup loads the widget by kWidgetPath, so that path must be registered by the time a popup
// is built.
void UIBlockDiscoveryPopup::RegisterTemplate() {
    Resources::RegisterTemplate(kWidgetPath, BuildWidget);
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kScreenName), BuildPopup);
}
