/*
 * Puts menu screens together from nested panels: the root holds the canvas and the window, the
 * frame holds the tab bar and the body, and the panels and lists go in below them. MenuShell makes
 * the outer two objects, and Build calls it before it adds the window, the arrow and the buttons.
 * A tab's index ties the pieces together: button i, arrow target i and the click that shows tab i
 * are made in one pass of the loop. The root and the tab panels are left inactive.
 */
#include "ui/widgets/TabbedMenuTemplate.h"

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {
constexpr Color kBack{0.12f, 0.13f, 0.18f, 1};
constexpr Color kTab{0.55f, 0.58f, 0.66f, 1};
// Between the HUD's top row and its menu bar.
constexpr float kTop = 180, kBottom = 120, kBarHeight = 76, kButtonGap = 8;
} // namespace

TabbedMenuTemplate::Shell TabbedMenuTemplate::MenuShell(Transform* parent, const std::string& screenName) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, screenName, false);
    root->SetActive(false);  // every part wakes once it is wired
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    GameObject* frame = ScreenTemplates::Panel(root->transform(), "Frame", 0, 0, 0, 0);
    RectTransform* fr = RectOf(frame);
    fr->StretchToParent();
    // Offsets count from the parent's corners, so the top one is negative: the frame keeps 10 free
    // at either side, 120 at the bottom and 180 at the top.
    fr->set_offsetMin({10, kBottom});
    fr->set_offsetMax({-10, -kTop});
    frame->GetComponent<Image>()->color = kBack;
    return {root, frame};
}

TabbedMenuTemplate TabbedMenuTemplate::Build(Transform* parent, const std::string& screenName,
                                             const std::vector<std::string>& tabTerms, float buttonWidth) {
    TabbedMenuTemplate out;
    const Shell shell = MenuShell(parent, screenName);
    GameObject* root = shell.root;
    GameObject* frame = shell.frame;
    auto* window = root->AddComponent<UITabbedWindow>();

    // The tab bar along the frame's top: buttons and the arrow under one rectangle.
    GameObject* bar = ScreenTemplates::Panel(frame->transform(), "TabBar", 0, 0, 0, kBarHeight, false);
    RectTransform* br = RectOf(bar);
    // Stretched along the frame's top edge with the pivot on it, so the bar hangs down by its own
    // height.
    br->SetAnchors({0, 1}, {1, 1});
    br->pivot = {0.5f, 1};
    auto* arrow = bar->AddComponent<UITabArrowIndicator>();
    GameObject* pointer = ScreenTemplates::Panel(bar->transform(), "Arrow", 0, -34, buttonWidth - 18, 8);
    pointer->GetComponent<Image>()->color = {1, 0.92f, 0.2f, 1};
    arrow->arrowIndicatorTransform = RectOf(pointer);
    // The clicks hold a handle, not the pointer, so a click after the window is gone does nothing.
    Handle<UITabbedWindow> h(window);
    // Half the index range, which puts the row's centre at x 0: three tabs give middle 1, and with
    // buttonWidth 200 the buttons sit at -208, 0 and 208.
    const float middle = (static_cast<float>(tabTerms.size()) - 1) / 2;
    for (size_t i = 0; i < tabTerms.size(); ++i) {
        const float x = (static_cast<float>(i) - middle) * (buttonWidth + kButtonGap);
        GameObject* button = ScreenTemplates::ButtonWithLabel(bar->transform(), "TabButton" + std::to_string(i), tabTerms[i],
                                                              x, 4, buttonWidth, 56);
        // The label must be the button's first child and carry a Text, since both are used
        // directly.
        button->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->color = Color::Black();
        arrow->tabTargetData.push_back({RectOf(button), button->GetComponent<Image>(), kTab});
        const auto index = static_cast<int32_t>(i);
        button->GetComponent<Button>()->onClick.Add(Action::Keyed(window, static_cast<uintptr_t>(i), [h, index] {
            if (h) h->ShowTabIndex(index);
        }));
        out.buttons.push_back(button);
    }
    window->arrowController = arrow;

    GameObject* body = ScreenTemplates::Panel(frame->transform(), "Body", 0, 0, 0, 0, false);
    RectTransform* bodyRect = RectOf(body);
    bodyRect->StretchToParent();
    // Leaves the top 76 to the tab bar.
    bodyRect->set_offsetMax({0, -kBarHeight});
    out.root = root;
    out.window = window;
    out.arrow = arrow;
    out.body = body->transform();
    return out;
}

GameObject* TabbedMenuTemplate::TabPanel(Transform* body, const std::string& name) {
    GameObject* panel = ScreenTemplates::Panel(body, name, 0, 0, 0, 0, false);
    panel->SetActive(false);
    RectOf(panel)->StretchToParent();
    panel->AddComponent<Canvas>();
    panel->AddComponent<GraphicRaycaster>();
    return panel;
}

VerticalLayoutGroup* TabbedMenuTemplate::ScrollingColumn(GameObject* viewport, const std::string& name, float spacing) {
    viewport->AddComponent<RectMask2D>();
    GameObject* list = CreateUIObject(name, viewport->transform());
    RectTransform* lr = RectOf(list);
    // Anchored across the viewport's top with its pivot there, the list takes the viewport's width
    // and gets longer downwards, so its top edge stays put.
    lr->SetAnchors({0, 1}, {1, 1});
    lr->pivot = {0.5f, 1};
    lr->sizeDelta = {0, 0};
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->spacing = spacing;
    column->childControlWidth = true;
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->content = lr;
    scroll->viewport = RectOf(viewport);
    scroll->horizontal = false;
    return column;
}

void TabbedMenuTemplate::ReopenLastTab(UITabbedWindow* window) {
    // Before the first show there is no last tab to bring back, so a window not yet shown is left
    // alone, as is a null one.
    if (window && window->FirstShowDone()) window->ToggleWindowActive(window->m_lastIndex, true);
}

RecyclingScrollView* TabbedMenuTemplate::RecyclingList(GameObject* panel, const std::string& contentName) {
    GameObject* viewport = ScreenTemplates::Panel(panel->transform(), "Viewport", 0, 0, 0, 0);
    RectTransform* vr = RectOf(viewport);
    vr->StretchToParent();
    vr->set_offsetMin({6, 6});
    vr->set_offsetMax({-6, -6});
    viewport->GetComponent<Image>()->color = {0, 0, 0, 0.01f};  // takes the drags
    viewport->AddComponent<RectMask2D>();
    GameObject* content = CreateUIObject(contentName, viewport->transform());
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->content = RectOf(content);
    scroll->viewport = vr;
    scroll->horizontal = false;
    auto* recycler = viewport->AddComponent<RecyclingScrollView>();
    // The recycler works through the scroll view made just above, so that one has to exist first.
    recycler->scrollRect = scroll;
    return recycler;
}
