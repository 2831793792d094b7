/*
 * Builds a small UI scene for tests and drives it with scripted input. Each input step opens a new
 * input frame, reports one event and then runs the engine for one frame, so a test can check the
 * outcome as soon as the call returns.
 */
#pragma once
// A root canvas on a 540 x 960 screen, boxes placed by their lower-left corner, and pointer and
// key steps one frame each.
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace tw::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The size is set before the canvas is created, so the canvas starts out at these
        // dimensions.
        engine::Screen::SetSize(540, 960);
        root = engine::CreateUIObject("Canvas", nullptr);
        canvas = root->AddComponent<engine::Canvas>();
    }

    engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Rect r, engine::Color c = engine::Color::White()) {
        engine::GameObject* go = engine::CreateUIObject(name, parent);
        engine::RectTransform* rt = engine::RectOf(go);
        // With both anchors and the pivot at zero, position and size are plain parent coordinates:
        // {10, 20, 100, 50} spans x 10 to 110 and y 20 to 70.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        go->AddComponent<engine::Image>()->color = c;
        return go;
    }

    void Press(float x, float y) {
        engine::Input::BeginFrame();
        engine::Input::PointerDown(x, y);
        Frames(1);
    }
    void MoveTo(float x, float y) {
        engine::Input::BeginFrame();
        engine::Input::PointerMove(x, y);
        Frames(1);
    }
    void Release(float x, float y) {
        engine::Input::BeginFrame();
        engine::Input::PointerUp(x, y);
        Frames(1);
    }
    // Takes two frames, since press and release each run their own.
    void Tap(float x, float y) {
        Press(x, y);
        Release(x, y);
    }
    void Key(engine::KeyCode k) {
        engine::Input::BeginFrame();
        engine::Input::KeyDown(k);
        Frames(1);
        engine::Input::BeginFrame();
        engine::Input::KeyUp(k);
        Frames(1);
    }

    // Null until SetUp has run; a derived fixture that overrides it must call this one first.
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace tw::test
