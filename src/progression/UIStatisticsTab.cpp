/*
 * Builds the statistics panel and keeps its rows in step with a StatisticsScrollView that the tab
 * owns. FirstActivate spawns the rows and hands each a line of that model, Activate refreshes the
 * data and fades the panel in, and Update refreshes the values while the tab is activated. Layout
 * requests only set m_rebuildLayout, which Update turns into a run of WaitRebuildLayout.
 */
#include "progression/UIStatisticsTab.h"

#include "core/PoolController.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/StatisticsScrollView.h"
#include "progression/StatsLineView.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/TabbedMenuTemplate.h"

using namespace engine;

namespace {
constexpr float kLineHeight = 34;
constexpr float kFadeSeconds = 0.05f;
} // namespace

// Constructor and destructor are defined here because the header only declares
// StatisticsScrollView, and the unique_ptr needs the complete type to delete it.
UIStatisticsTab::UIStatisticsTab() { SetActivateOnDisable = true; }
UIStatisticsTab::~UIStatisticsTab() = default;

void UIStatisticsTab::EnsureModel() {
    if (m_GUIStatScreen) return;
    m_GUIStatScreen = std::make_unique<StatisticsScrollView>(Rect{}, 0);
}

void UIStatisticsTab::FirstActivate() {
    UISubcanvas::FirstActivate();
    if (!m_GUIStatScreen) {
        EnsureModel();
        m_GUIStatScreen->updateData();
    }
    const auto& lines = m_GUIStatScreen->statLines();
    VerticalLayoutGroup* column = layout.get();
    if (statLineTemplate && column) {
        M8::PoolController* pool = M8::PoolController::CreatePool(kPoolGroup);
        const int count = static_cast<int>(lines.size());
        // Added only while the pool has no capacity for this type, so a later tab using the same
        // group does not add it twice. Sized to one instance per line.
        if (pool && pool->CapacityCount(statLineTemplate->name) == 0) pool->AddType(statLineTemplate, count, count);
        for (const auto& line : lines) {
            Transform* t = M8::PoolController::Spawn(kPoolGroup, statLineTemplate->name, statLineTemplate->name, column->transform());
            auto* view = t ? t->gameObject()->GetComponent<StatsLineView>() : nullptr;
            if (!view) continue;
            // The line is set before Init and the handler added after it, so a change reported
            // inside Init does not reach the tab; the flag set at the end of this method covers
            // the first layout.
            view->statLine = line.get();
            view->Init();
            view->OnViewChanged.Add(Action(this, &UIStatisticsTab::Layout_OnViewChanged));
        }
    }
    m_rebuildLayout = true;
}

void UIStatisticsTab::Activate() {
    UISubcanvas::Activate();
    EnsureModel();
    m_GUIStatScreen->updateData();
    if (CanvasGroup* fade = fadeGroup.get()) {
        fade->alpha = 0;
        Tween::Alpha(fade->gameObject(), 1, kFadeSeconds);
    }
    // Removing before adding keeps a single subscription when Activate runs twice with no
    // Deactivate between.
    GUIextensions::ScreenRescaled.Remove(Action(this, &UIStatisticsTab::OnRescale));
    GUIextensions::ScreenRescaled.Add(Action(this, &UIStatisticsTab::OnRescale));
}

void UIStatisticsTab::Deactivate() {
    UISubcanvas::Deactivate();
    GUIextensions::ScreenRescaled.Remove(Action(this, &UIStatisticsTab::OnRescale));
}

void UIStatisticsTab::OnDestroy() {
    // The action refers to this tab, so it must leave the shared event even when the tab is
    // destroyed without a Deactivate.
    GUIextensions::ScreenRescaled.Remove(Action(this, &UIStatisticsTab::OnRescale));
    UISubcanvas::OnDestroy();
}

void UIStatisticsTab::Update() {
    if (!isActivated() || !m_GUIStatScreen) return;
    m_GUIStatScreen->updateStatsData();
    if (m_rebuildLayout) {
        // Cleared before the coroutine starts, so a request raised during the rebuild is kept for
        // the next Update. Three rows changing before this check still cost one rebuild.
        m_rebuildLayout = false;
        StartCoroutine(WaitRebuildLayout());
    }
}

Routine UIStatisticsTab::WaitRebuildLayout() {
    VerticalLayoutGroup* column = layout.get();
    ContentSizeFitter* fit = fitter.get();
    if (!column) co_return;
    column->set_enabled(true);
    if (fit) fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column->gameObject()));
    if (fit) fit->Fit();
    co_await WaitForEndOfFrame{};
    // Both handles are resolved again, as either object may be gone after the wait. Unconstrained
    // stops the fitter from driving the height, so the column keeps the size just computed.
    if (ContentSizeFitter* f = fitter.get()) f->verticalFit = ContentSizeFitter::FitMode::Unconstrained;
    if (VerticalLayoutGroup* c = layout.get()) c->set_enabled(false);
}

// ---- the panel ----

std::shared_ptr<Template> UIStatisticsTab::LineTemplate() {
    auto t = std::make_shared<Template>();
    t->name = "StatsLineView";
    t->build = [](Transform* parent) {
        GameObject* go = CreateUIObject("StatsLineView", parent);
        go->SetActive(false);
        RectOf(go)->sizeDelta = {0, kLineHeight};
        auto* view = go->AddComponent<StatsLineView>();
        auto* element = go->AddComponent<LayoutElement>();
        element->preferredHeight = kLineHeight;
        GameObject* title = ScreenTemplates::Label(go->transform(), "Title", "", 18);
        RectTransform* tr = RectOf(title);
        // On a row 500 wide the title runs from 8 to 290 and the value from 300 to 492, which
        // leaves a gap between them.
        tr->SetAnchors({0, 0}, {0.58f, 1});
        tr->set_offsetMin({8, 0});
        tr->set_offsetMax({0, 0});
        title->GetComponent<Text>()->alignment = TextAlign::MiddleLeft;
        GameObject* value = ScreenTemplates::Label(go->transform(), "Value", "", 18);
        RectTransform* vr = RectOf(value);
        vr->SetAnchors({0.6f, 0}, {1, 1});
        vr->set_offsetMin({0, 0});
        vr->set_offsetMax({-8, 0});
        value->GetComponent<Text>()->alignment = TextAlign::MiddleRight;
        view->titleText = title->GetComponent<Text>();
        view->valueText = value->GetComponent<Text>();
        view->layout = element;
        return go;
    };
    return t;
}

GameObject* UIStatisticsTab::BuildTab(Transform* parent) {
    GameObject* panel = ScreenTemplates::Panel(parent, "StatisticsTab", 0, -50, 520, 640, false);
    // A nested canvas keeps the changing texts from rebuilding the parent canvas, but it needs its
    // own raycaster to receive touches.
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    panel->AddComponent<CanvasGroup>();
    auto* tab = panel->AddComponent<UIStatisticsTab>();
    tab->fadeGroup = panel->GetComponent<CanvasGroup>();
    GameObject* viewport = ScreenTemplates::Panel(panel->transform(), "Viewport", 0, 0, 0, 0);
    RectTransform* vr = RectOf(viewport);
    vr->StretchToParent();
    vr->set_offsetMin({6, 6});
    vr->set_offsetMax({-6, -6});
    viewport->GetComponent<Image>()->color = {0, 0, 0, 0.25f};
    VerticalLayoutGroup* column = TabbedMenuTemplate::ScrollingColumn(viewport, "Lines", 2);
    tab->layout = column;
    tab->fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    tab->statLineTemplate = LineTemplate();
    return panel;
}
