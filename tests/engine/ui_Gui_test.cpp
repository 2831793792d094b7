#include "engine/Gui.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Input.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Panel : GuiBehaviour {
    Rect button{10, 10, 100, 50};
    int clicks = 0;
    std::string label = "Go";
    void OnGUI() override {
        Gui::Box({0, 0, 200, 200}, "");
        Gui::BeginGroup({50, 50, 120, 40});
        GUIStyle big;
        big.fontSize = 20;
        Gui::Label({0, 0, 300, 40}, "clipped label", big);
        Gui::EndGroup();
        if (Gui::Button(button, label)) ++clicks;
    }
};

class GuiTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
    }
    // Taps at a point given with the GUI's top-left origin.
    void Tap(float x, float y) {
        Input::BeginFrame();
        Input::PointerDown(x, 960 - y);
        Frames(1);
        Input::BeginFrame();
        Input::PointerUp(x, 960 - y);
        Frames(1);
    }
};

TEST_F(GuiTest, DrawsInDepthOrderWithClippedGroups) {
    auto* back = GameObject::Create("Back")->AddComponent<Panel>();
    auto* front = GameObject::Create("Front")->AddComponent<Panel>();
    back->guiDepth = 5;
    front->guiDepth = 1;
    front->label = "Front";
    back->label = "Back";
    Frames(1);
    std::vector<std::string> texts;
    for (auto& c : Graphics::LastFrame().Commands())
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"clipped label", "Back", "clipped label", "Front"}));
    const DrawCommand* label = nullptr;
    for (auto& c : Graphics::LastFrame().Commands())
        if (c.text == "clipped label") label = &c;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->clip);
    EXPECT_EQ(label->clipRect, Rect(50, 50, 120, 40));
    EXPECT_EQ(label->rect, Rect(50, 50, 300, 40));
}

// A clipping style cuts its text at the label's rectangle, inside a group at both.
TEST_F(GuiTest, ClippingStylesCutTextAtTheLabelAndItsGroup) {
    struct Case {
        const char* name;
        bool clipping;
        bool inGroup;
        bool clipped;
        Rect clipRect;
    };
    const Case cases[] = {
        {"free text", false, false, false, {}},
        {"clipped text", true, false, true, {20, 30, 100, 20}},
        {"free text in a group", false, true, true, {50, 50, 120, 40}},
        {"clipped text in a group", true, true, true, {70, 80, 100, 10}},
    };
    struct Labels : GuiBehaviour {
        const Case* c = nullptr;
        void OnGUI() override {
            GUIStyle style;
            style.clipping = c->clipping;
            if (c->inGroup) Gui::BeginGroup({50, 50, 120, 40});
            Gui::Label({20, 30, 100, 20}, "a label longer than its box", style);
            if (c->inGroup) Gui::EndGroup();
        }
    };
    auto* labels = GameObject::Create("Labels")->AddComponent<Labels>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        labels->c = &c;
        Frames(1);
        const DrawCommand* text = nullptr;
        for (auto& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::Text) text = &cmd;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->clip, c.clipped);
        if (c.clipped) {
            EXPECT_EQ(text->clipRect, c.clipRect);
        }
    }
}

TEST_F(GuiTest, TheFrontButtonTakesTheTap) {
    auto* back = GameObject::Create("Back")->AddComponent<Panel>();
    auto* front = GameObject::Create("Front")->AddComponent<Panel>();
    back->guiDepth = 5;
    front->guiDepth = 1;
    Tap(20, 20);
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(back->clicks, 0);
    front->button = {300, 300, 50, 50};
    Tap(20, 20);
    EXPECT_EQ(back->clicks, 1);
    // Pressed on the button, released off it: no tap.
    Input::BeginFrame();
    Input::PointerDown(20, 940);
    Frames(1);
    Input::BeginFrame();
    Input::PointerUp(400, 500);
    Frames(1);
    EXPECT_EQ(back->clicks, 1);
    GUIStyle small;
    small.fontSize = 10;
    EXPECT_FLOAT_EQ(small.CalcSize("abcd").x, 24);
}

} // namespace
