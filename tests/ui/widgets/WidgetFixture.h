#pragma once
// A root canvas on a 540 x 960 screen for the widget kit's tests, elements placed by their centre
// on it or under another element, and the screen resized.
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace tw::test {

class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        canvas = engine::CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
    }

    // A w x h element centred at (x, y) of its parent's centre.
    engine::GameObject* Element(const char* name, engine::GameObject* parent, float w, float h, float x = 0,
                                float y = 0) {
        engine::GameObject* go = engine::CreateUIObject(name, (parent ? parent : canvas)->transform());
        engine::RectTransform* rt = engine::RectOf(go);
        rt->sizeDelta = {w, h};
        rt->anchoredPosition = {x, y};
        return go;
    }
    static engine::RectTransform* Rect(engine::GameObject* go) { return engine::RectOf(go); }

    engine::GameObject* canvas = nullptr;
};

} // namespace tw::test
