#include "engine/Gui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Texture.h"
#include "engine/TouchScreenKeyboard.h"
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
    void Tap(float x, float y) { TapGui(x, y); }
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
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text.str());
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

// A text without word wrap or clipping runs past its rectangle on one line, held at the side its
// alignment names (a hint centred on a one-pixel point, a counter right-aligned at the edge): the
// renderer wraps at a command's width, so the command is as wide as the text. A wrapping or
// clipping style keeps its rectangle.
TEST_F(GuiTest, TextWithoutWrapRunsPastItsRectangleFromItsAlignedSide) {
    struct Case {
        const char* name;
        TextAlign align;
        bool wrap, clipping;
        Rect box;
        float expectedX;  // NAN: the box as it is
    };
    const std::string text = "Right Click to bring back Test Menu";
    GUIStyle measure;
    const float width = measure.CalcSize(text).x;
    const Case cases[] = {
        {"centred on a point", TextAlign::MiddleCenter, false, false, {270, 900, 1, 1}, 270.5f - width / 2},
        {"right-aligned at the edge", TextAlign::MiddleRight, false, false, {486, 144, 54, 27}, 540 - width},
        {"left-aligned", TextAlign::UpperLeft, false, false, {10, 10, 20, 20}, 10},
        {"wrapping", TextAlign::MiddleCenter, true, false, {270, 900, 1, 1}, NAN},
        {"clipping", TextAlign::MiddleCenter, false, true, {270, 900, 1, 1}, NAN},
    };
    struct Labels : GuiBehaviour {
        const Case* c = nullptr;
        std::string text;
        void OnGUI() override {
            GUIStyle style;
            style.alignment = c->align;
            style.wordWrap = c->wrap;
            style.clipping = c->clipping;
            Gui::Label(c->box, text, style);
        }
    };
    auto* labels = GameObject::Create("Labels")->AddComponent<Labels>();
    labels->text = text;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        labels->c = &c;
        Frames(1);
        const DrawCommand* drawn = nullptr;
        for (auto& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::Text) drawn = &cmd;
        ASSERT_NE(drawn, nullptr);
        if (std::isnan(c.expectedX)) {
            EXPECT_EQ(drawn->rect, c.box);
        } else {
            EXPECT_FLOAT_EQ(drawn->rect.x, c.expectedX);
            EXPECT_FLOAT_EQ(drawn->rect.width, width);
            EXPECT_EQ(drawn->rect.y, c.box.y);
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

// A tap belongs to what was on the screen when its press went down: a popup that the canvas
// opens in answer to the release (the canvas answers before this layer runs) does not take it.
TEST_F(GuiTest, APopupOpenedByATapDoesNotTakeThatTap) {
    struct Popup : GuiBehaviour {
        bool open = false;
        int closes = 0;
        void OnGUI() override {
            if (open && Gui::Button({0, 0, 540, 960}, "", GUIStyle::none())) ++closes;  // a tap outside closes it
        }
    };
    auto* back = GameObject::Create("Back")->AddComponent<Panel>();
    back->guiDepth = 5;
    auto* popup = GameObject::Create("Popup")->AddComponent<Popup>();
    popup->guiDepth = 1;
    Input::BeginFrame();
    Input::PointerDown(20, 940);
    Frames(1);
    Input::BeginFrame();
    Input::PointerUp(20, 940);
    popup->open = true;  // what the canvas's answer to the release does
    Frames(1);
    EXPECT_EQ(popup->closes, 0);
    EXPECT_EQ(back->clicks, 1) << "the button that was under the press";
    Tap(20, 20);  // the popup, now on the screen, takes the next one
    EXPECT_EQ(popup->closes, 1);
    EXPECT_EQ(back->clicks, 1);
    // A press and release pushed at once still come a frame apart.
    popup->open = false;
    Input::BeginFrame();
    Input::PointerDown(20, 940);
    Input::PointerUp(20, 940);
    Frames(1);
    popup->open = true;
    Input::BeginFrame();
    Frames(1);
    EXPECT_EQ(popup->closes, 1);
    EXPECT_EQ(back->clicks, 2);
}

// A scroll area shifts its content by the scroll position kept inside the content, clips it to
// the area and lets only taps inside the area reach its buttons; it draws no bars of its own.
TEST_F(GuiTest, ScrollAreasShiftClipAndKeepTheirPositionInsideTheContent) {
    struct List : GuiBehaviour {
        Vector2 asked, kept;
        int clicks = 0;
        void OnGUI() override {
            kept = Gui::BeginScrollView({100, 200, 200, 100}, asked, {0, 0, 200, 400});
            if (Gui::Button({0, 150, 200, 50}, "row 3")) ++clicks;
            Gui::EndScrollView();
        }
    };
    auto* list = GameObject::Create("List")->AddComponent<List>();
    struct Case {
        const char* name;
        Vector2 asked, kept;
    };
    const Case cases[] = {
        {"in the content", {0, 120}, {0, 120}},
        {"above the top", {0, -30}, {0, 0}},
        {"past the end", {40, 1000}, {0, 300}},
        {"not a number", {0, std::nanf("")}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->asked = c.asked;
        Frames(1);
        EXPECT_EQ(list->kept, c.kept);
        const DrawCommand* row = nullptr;
        for (auto& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::FillRect) row = &cmd;
        ASSERT_NE(row, nullptr);  // the button's face, and nothing else: no bars
        EXPECT_EQ(Graphics::LastFrame().Commands().size(), 2u);
        EXPECT_EQ(row->rect, Rect(100, 350 - c.kept.y, 200, 50));
        EXPECT_TRUE(row->clip);
        EXPECT_EQ(row->clipRect, Rect(100, 200, 200, 100));
    }
    list->asked = {0, 120};  // the row lies at 230..280 on the screen
    Tap(150, 250);
    EXPECT_EQ(list->clicks, 1);
    list->asked = {0, 0};  // now at 350..400, below the area: cut off, and not tappable there
    Tap(150, 360);
    EXPECT_EQ(list->clicks, 1);
}

// The plain style draws nothing of its own: an invisible button still takes its tap. A one-pixel
// texture fills its rectangle with its colour, tinted.
TEST_F(GuiTest, InvisibleButtonsAndOnePixelTextures) {
    struct Overlay : GuiBehaviour {
        std::shared_ptr<Texture2D> shade = std::make_shared<Texture2D>(1, 1);
        int clicks = 0;
        void OnGUI() override {
            Gui::color = {1, 1, 1, 0.5f};
            Gui::DrawTexture({0, 0, 540, 960}, *shade);
            Gui::DrawTexture({0, 0, 10, 10}, Texture2D(2, 2));  // not one pixel: drawn by path only
            if (Gui::Button({10, 10, 100, 100}, "", GUIStyle::none())) ++clicks;
        }
    };
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    overlay->shade->pixels[0] = {0, 0, 0, 153};
    Tap(50, 50);
    EXPECT_EQ(overlay->clicks, 1);
    const auto& commands = Graphics::LastFrame().Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::FillRect);
    EXPECT_EQ(commands[0].rect, Rect(0, 0, 540, 960));
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.3f);
    EXPECT_FLOAT_EQ(commands[0].color.r, 0);
}

// A control drawn while the GUI is disabled looks it: greyed at half its opacity (and no pressed
// look under a finger), and it takes no tap; what is drawn after the GUI is enabled again is whole.
TEST_F(GuiTest, DisabledControlsAreGreyedAndTakeNoTap) {
    struct Row : GuiBehaviour {
        int offClicks = 0, onClicks = 0;
        void OnGUI() override {
            Gui::enabled = false;
            if (Gui::Button({10, 10, 100, 40}, "Off")) ++offClicks;
            Gui::Label({10, 60, 100, 40}, "Off label");
            Gui::enabled = true;
            if (Gui::Button({200, 10, 100, 40}, "On")) ++onClicks;
        }
    };
    auto* row = GameObject::Create("Row")->AddComponent<Row>();
    Tap(50, 30);
    Tap(250, 30);
    EXPECT_EQ(row->offClicks, 0);
    EXPECT_EQ(row->onClicks, 1);
    // Held down on the disabled button: it keeps its greyed look.
    Input::BeginFrame();
    Input::PointerDown(50, 960 - 30);
    Frames(1);
    std::map<std::string, Color> text, fill;
    const DrawCommand* last = nullptr;
    for (const DrawCommand& c : Graphics::LastFrame().Commands()) {
        if (c.kind == DrawCommand::Kind::FillRect) last = &c;
        if (c.kind == DrawCommand::Kind::Text) {
            text[c.text.str()] = c.color;
            if (last) fill[c.text.str()] = last->color;
        }
    }
    ASSERT_EQ(text.size(), 3u);
    EXPECT_FLOAT_EQ(text["Off"].a, 0.5f);
    EXPECT_FLOAT_EQ(text["Off label"].a, 0.5f);
    EXPECT_FLOAT_EQ(text["On"].a, 1.0f);
    EXPECT_FLOAT_EQ(fill["Off"].a, 0.5f);
    EXPECT_FLOAT_EQ(fill["On"].a, 1.0f);
    EXPECT_FLOAT_EQ(fill["Off"].r, fill["On"].r) << "not darkened as a pressed button is";
}

// A text field takes the keyboard at a press inside it and keeps its text at its limit; Return,
// a press elsewhere or the keyboard hidden by the game ends the edit, and the next press starts one
// with the text as it stands. Two fields of one behaviour are told apart.
TEST_F(GuiTest, TextFieldsTakeTheKeyboardAndRefuseCharactersPastTheirLimit) {
    struct Form : GuiBehaviour {
        std::string code = "AB", name;
        void OnGUI() override {
            code = Gui::TextField({10, 10, 200, 40}, code, 5);
            name = Gui::TextField({10, 100, 200, 40}, name, 0);
        }
    };
    auto* form = GameObject::Create("Form")->AddComponent<Form>();
    TouchScreenKeyboard::ResetForTests();
    Frames(1);
    TouchScreenKeyboard::FeedText("x");
    Frames(1);
    EXPECT_EQ(form->code, "AB") << "no typing before a field has the keyboard";
    EXPECT_FALSE(Gui::TextFieldFocused());

    TapGui(50, 30);
    EXPECT_TRUE(Gui::TextFieldFocused());
    EXPECT_TRUE(TouchScreenKeyboard::visible()) << "the press opened the keyboard";
    TouchScreenKeyboard::FeedText("CDE");
    Frames(1);
    EXPECT_EQ(form->code, "ABCDE");
    TouchScreenKeyboard::FeedText("F");
    Frames(1);
    EXPECT_EQ(form->code, "ABCDE") << "a sixth character is refused";
    TouchScreenKeyboard::FeedBackspace();
    TouchScreenKeyboard::FeedText("\xc3\xa9");  // one character of two bytes
    Frames(1);
    EXPECT_EQ(form->code, "ABCD\xc3\xa9");
    bool caret = false;
    for (const DrawCommand& c : Graphics::LastFrame().Commands()) caret = caret || c.text == "ABCD\xc3\xa9|";
    EXPECT_TRUE(caret) << "the caret shows the field that types";

    // Return ends the edit; typing then goes nowhere.
    Input::BeginFrame();
    Input::KeyDown(KeyCode::Return);
    Frames(1);
    Input::BeginFrame();
    Input::KeyUp(KeyCode::Return);
    Frames(1);
    EXPECT_FALSE(Gui::TextFieldFocused());
    EXPECT_FALSE(TouchScreenKeyboard::visible());

    // The other field, then a press elsewhere.
    TapGui(50, 120);
    TouchScreenKeyboard::FeedText("Sam");
    Frames(1);
    EXPECT_EQ(form->name, "Sam");
    EXPECT_EQ(form->code, "ABCD\xc3\xa9") << "the first field keeps its text";
    TapGui(400, 600);
    EXPECT_FALSE(Gui::TextFieldFocused());

    // The game hides the keyboard: the edit ends; the next press starts from the field's text.
    TapGui(50, 30);
    ASSERT_TRUE(Gui::TextFieldFocused());
    TouchScreenKeyboard::HideShown();
    Frames(1);
    EXPECT_FALSE(Gui::TextFieldFocused());
    TapGui(50, 30);
    TouchScreenKeyboard::FeedBackspace();
    Frames(1);
    EXPECT_EQ(form->code, "ABCD");
}

} // namespace
