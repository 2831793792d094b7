// Drawing one frame of a canvas holding 2,000 static UI elements nested six deep (panels, images,
// sprites and texts, the mix a screen has), and the same frame after one element near the top
// moved, which lays out only that element's subtree again.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A cap, not an exact fit: the full tree of kFanOut would hold 6 + 24 + 96 + 288 + 576 + 1152 =
// 2142 elements, so the build runs out inside the sixth top-level branch.
constexpr int kElements = 2000;
constexpr int kFanOut[] = {6, 4, 4, 3, 2, 2};  // children per level, six levels

struct CanvasScene {
    engine::Canvas* canvas = nullptr;
    std::vector<engine::RectTransform*> movable;  // the elements of the second level
    int made = 0;

    // Builds depth-first: an element's whole subtree is made before its next sibling. The
    // recursion ends at level 6, past the end of kFanOut, or once made reaches kElements.
    void Build(engine::Transform* parent, int level) {
        if (level >= static_cast<int>(std::size(kFanOut))) return;
        for (int i = 0; i < kFanOut[level] && made < kElements; ++i) {
            engine::GameObject* go = engine::CreateUIObject("E" + std::to_string(made), parent);
            ++made;
            engine::RectTransform* rt = engine::RectOf(go);
            // Even children follow their parent's size with a margin of 4. Odd ones keep 60 x 40
            // at a point anchor: child 3 has its left edge at 0.75 of the parent's width plus 6.
            if (i % 2 == 0) {
                rt->StretchToParent();
                rt->set_offsetMin({4, 4});
                rt->set_offsetMax({-4, -4});
            } else {
                rt->anchorMin = rt->anchorMax = {0.25f * static_cast<float>(i % 4), 0.5f};
                rt->pivot = {0, 0.5f};
                rt->anchoredPosition = {2.0f * static_cast<float>(i), 0};
                rt->sizeDelta = {60, 40};
            }
            // The deepest level is all text; above it only children 2 and 5 are.
            if (level == 5 || i % 3 == 2) {
                auto* text = go->AddComponent<engine::Text>();
                text->text = "Label " + std::to_string(made);
                text->fontSize = 18;
            } else {
                auto* image = go->AddComponent<engine::Image>();
                if (i % 2 == 1) image->sprite = "UI/Panel";
                image->color = {0.2f, 0.3f, 0.4f, 1};
            }
            if (level == 1) movable.push_back(rt);
            Build(go->transform(), level + 1);
        }
    }

    CanvasScene() {
        engine::Debug::SetQuiet(true);
        engine::Engine::ResetForTests();
        engine::Screen::SetSize(540, 960);
        engine::GameObject* root = engine::CreateUIObject("Canvas", nullptr);
        canvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
        Build(root->transform(), 0);
        engine::Engine::StepFrame(1.0 / 60.0);
    }
    ~CanvasScene() { engine::Engine::ResetForTests(); }
};

void BM_CanvasDrawStatic(benchmark::State& state) {
    CanvasScene scene;
    engine::DrawList list;
    for (auto _ : state) {
        // The list is reused, so without this the frames would pile up in it and the command count
        // below would not be one frame's.
        list.Clear();
        scene.canvas->DrawTree(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["elements"] = scene.made;
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_CanvasDrawStatic)->Unit(benchmark::kMicrosecond);

void BM_CanvasDrawOneMoved(benchmark::State& state) {
    CanvasScene scene;
    engine::DrawList list;
    // Child 1 of the first branch: point-anchored, so anchoredPosition places it, with a subtree
    // of 1 + 4 + 12 + 24 + 48 = 89 elements.
    engine::RectTransform* moved = scene.movable[1];
    float x = 0;
    for (auto _ : state) {
        // Runs 1 to 11, then 0, and round again, so each frame's position differs from the last;
        // the first, 1, differs from the 2 set by Build.
        x = x > 10 ? 0 : x + 1;
        moved->anchoredPosition = {x, 0};
        list.Clear();
        scene.canvas->DrawTree(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["elements"] = scene.made;
}
BENCHMARK(BM_CanvasDrawOneMoved)->Unit(benchmark::kMicrosecond);

} // namespace
