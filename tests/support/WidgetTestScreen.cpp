/*
 * Builds a three-tab screen in code and registers the builder as a resource template. The builder
 * creates the tree under a root that is switched off, wires the window, its arrow, the tab buttons
 * and the panels to each other, and switches the root on last. One index ties the pieces together:
 * it selects a tab's button, its arrow target and its panel. A click on a tab goes to the window,
 * which holds both the arrow and the panels.
 */
#include "support/WidgetTestScreen.h"

#include <string>

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UISubcanvas.h"
#include "ui/widgets/UIBarFill.h"
#include "ui/widgets/UIPopColorAnimation.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"
#include "ui/widgets/UITextCountdownHelper.h"

using namespace engine;

namespace tw::test {
namespace {

constexpr Color kBack{0.12f, 0.13f, 0.18f, 1};
constexpr Color kTab{0.55f, 0.58f, 0.66f, 1};
constexpr const char* kTabNames[] = {"Progress", "Countdown", "Pop"};

// The object passed must itself carry the Text, so for a button pass its first child, not the
// button.
GameObject* Titled(GameObject* label, const std::string& text) {
    label->GetComponent<Text>()->text = text;
    return label;
}

// The index must be 0 to 2, as it also picks the title from kTabNames. The heading becomes child
// 0, so whatever a caller adds starts at child 1.
GameObject* Panel(Transform* parent, int index) {
    GameObject* panel = ScreenTemplates::Panel(parent, "Panel" + std::to_string(index), 0, -60, 460, 520, false);
    Titled(ScreenTemplates::Label(panel->transform(), "Heading", "", 30), kTabNames[index]);
    RectTransform* heading = RectOf(panel->transform()->GetChild(0)->gameObject());
    heading->anchorMin = {0, 1};
    heading->pivot = {0.5f, 1};
    heading->sizeDelta = {0, 60};
    return panel;
}

GameObject* Build(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, kWidgetTestScreen);
    root->SetActive(false);  // every part wakes once it is wired
    GameObject* back = ScreenTemplates::Panel(root->transform(), "Background", 0, 0, 500, 760);
    back->GetComponent<Image>()->color = kBack;
    auto* window = root->AddComponent<UITabbedWindow>();

    // The tab bar: buttons and the arrow side by side under one rectangle, so their local places
    // compare.
    GameObject* bar = ScreenTemplates::Panel(root->transform(), "TabBar", 0, 300, 480, 100, false);
    auto* arrow = bar->AddComponent<UITabArrowIndicator>();
    // Starts at x -160, the same x as Tab0, so the arrow already sits under the first tab.
    GameObject* pointer = ScreenTemplates::Panel(bar->transform(), "Arrow", -160, -42, 110, 10);
    pointer->GetComponent<Image>()->color = {1, 0.92f, 0.2f, 1};
    arrow->arrowIndicatorTransform = RectOf(pointer);
    for (int i = 0; i < 3; ++i) {
        // The x values come out as -160, 0 and 160; with tabs 150 wide that leaves gaps of 10 and
        // fills 470 of the bar's 480.
        GameObject* tab = ScreenTemplates::ButtonWithLabel(bar->transform(), "Tab" + std::to_string(i), "",
                                                           -160.0f + 160.0f * static_cast<float>(i), 6, 150, 64);
        Titled(tab->transform()->GetChild(0)->gameObject(), kTabNames[i]);
        tab->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->color = Color::Black();
        arrow->tabTargetData.push_back({RectOf(tab), tab->GetComponent<Image>(), kTab});
        // The click holds a handle and tests it, so a tap that outlives the window does nothing.
        Handle<UITabbedWindow> h(window);
        tab->GetComponent<Button>()->onClick.Add(Action::Keyed(window, static_cast<uintptr_t>(i), [h, i] {
            if (h) h->ShowTabIndex(i);
        }));
    }
    window->arrowController = arrow;

    GameObject* progress = Panel(root->transform(), 0);
    GameObject* track = ScreenTemplates::Panel(progress->transform(), "Track", 0, 40, 400, 44);
    track->GetComponent<Image>()->color = {0.05f, 0.05f, 0.07f, 1};
    // Smaller than the track by 8 each way, which leaves a rim of 4 around the bar.
    GameObject* fill = ScreenTemplates::Panel(track->transform(), "Bar", 0, 0, 392, 36);
    auto* image = fill->GetComponent<Image>();
    image->type = Image::Type::Filled;
    auto* barFill = fill->AddComponent<UIBarFill>();
    barFill->barImage = image;
    barFill->SetBarFillPercent(0.6f);
    Titled(ScreenTemplates::Label(progress->transform(), "BarLabel", "", 24), "60 of 100 blocks");
    // Child 2 is the label just added, after the heading (0) and the track (1); a part inserted
    // before it would shift this index.
    RectOf(progress->transform()->GetChild(2)->gameObject())->anchoredPosition = {0, -30};

    GameObject* countdown = Panel(root->transform(), 1);
    // Only this panel gets a canvas of its own, so switching tabs covers panels both with and
    // without one.
    countdown->AddComponent<Canvas>();
    countdown->AddComponent<GraphicRaycaster>();
    countdown->AddComponent<UISubcanvas>();
    GameObject* clock = ScreenTemplates::Label(countdown->transform(), "Countdown", "", 56);
    clock->AddComponent<UITextCountdownHelper>()->TimerTextComponent = clock->GetComponent<Text>();

    GameObject* popPanel = Panel(root->transform(), 2);
    GameObject* popButton = ScreenTemplates::ButtonWithLabel(popPanel->transform(), "PopButton", "", 0, 0, 220, 90);
    popButton->GetComponent<Image>()->color = {0.25f, 0.45f, 0.8f, 1};
    Titled(popButton->transform()->GetChild(0)->gameObject(), "Tap me");
    auto* pop = popButton->AddComponent<UIPopColorAnimation>();
    pop->WithColor = true;
    pop->PopColor = {1, 0.85f, 0.3f, 1};
    pop->PopImage = popButton->GetComponent<Image>();
    popButton->GetComponent<Button>()->onClick.Add(Action(pop, &UIPopColorAnimation::DoAnimation));

    // The order must follow kTabNames and the tab buttons: Tab1 asks for index 1, which has to be
    // the countdown panel.
    window->tabChildren = {progress, countdown, popPanel};
    root->SetActive(true);
    return root;
}

} // namespace

void RegisterWidgetTestScreen() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kWidgetTestScreen), Build);
}

} // namespace tw::test
