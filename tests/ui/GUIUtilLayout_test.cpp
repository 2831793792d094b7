// The legacy font fitting and the canvas-rectangle helpers of the tutorials.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Gui.h"
#include "engine/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "ui/GUIUtil.h"
#include "ui/UIUtility.h"
#include "ui/global/UIUtility.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {

class GUIUtilLayoutTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        GUIUtil::fontSizes.clear();
    }
};

TEST_F(GUIUtilLayoutTest, FontSizeFitsTheBoxAndIsRecordedOnce) {
    GUIStyle style;
    // The null renderer measures 0.6 em per character and 1.2 em of height.
    const int32_t size = GUIUtil::FontSizeCalc(style, "abcdefghij", {300, 100});
    EXPECT_EQ(size, 49);  // 50 is exactly 300 wide, which no longer counts as below the box
    EXPECT_EQ(style.fontSize, 49.0f);
    GUIUtil::FontSizeCalc(style, "abcdefghij", {300, 100});
    EXPECT_EQ(GUIUtil::fontSizes, (std::vector<int32_t>{49}));

    // Too small even at 3: 4 shrinks to 3 and stays there until the budget is spent.
    EXPECT_EQ(GUIUtil::FontSizeCalc(style, "abcdefghij", {2, 2}), 2);
}

namespace {
class Host : public Component {};
} // namespace

TEST_F(GUIUtilLayoutTest, GlyphPrecachingTakesOneCharacterAFrame) {
    GUIUtil::SetupFonts({});
    EXPECT_TRUE(GUIUtil::fontSizes.empty());
    GUIUtil::SetupFonts({12, 20});  // no root object to host the routines: the sizes are kept
    EXPECT_EQ(GUIUtil::fontSizes, (std::vector<int32_t>{12, 20}));

    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    const uint64_t id = host->StartCoroutine(GUIUtil::PrecacheFontGlyphs(12));
    ASSERT_EQ(GUIUtil::kPrecacheFontGlyphsString.size(), 95u);
    Frames(94);
    EXPECT_TRUE(RoutineScheduler::IsRunning(id));
    Frames(1);
    EXPECT_FALSE(RoutineScheduler::IsRunning(id));
}

TEST_F(GUIUtilLayoutTest, BaseTextStyleHasThePixelFontClipsAndFollowsTheLayoutWidth) {
    mainGUI::MainGUIArea.width = 320;
    GUIUtil::UpdateBaseTextStyleSize();
    EXPECT_EQ(GUIUtil::baseTextStyle.fontSize, 17.0f);
    EXPECT_EQ(GUIUtil::baseTextStyle.alignment, TextAlign::MiddleLeft);
    EXPECT_EQ(GUIUtil::baseTextStyle.font, GUIUtil::minecraftFont);
    EXPECT_TRUE(GUIUtil::baseTextStyle.clipping);  // text that does not fit is cut off
    mainGUI::MainGUIArea.width = 640;
    GUIUtil::UpdateBaseTextStyleSize();
    EXPECT_EQ(GUIUtil::baseTextStyle.fontSize, 34.0f);
}

class RectHelpersTest : public GUIUtilLayoutTest {
protected:
    void SetUp() override {
        GUIUtilLayoutTest::SetUp();
        canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
    }
    GameObject* Box(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = CreateUIObject(name, parent);
        RectOf(go)->anchoredPosition = pos;
        RectOf(go)->sizeDelta = size;
        return go;
    }
    GameObject* canvas = nullptr;
};

TEST_F(RectHelpersTest, SwitchToRectTransformPutsAnElementOverAnother) {
    GameObject* target = Box("Target", canvas->transform(), {120, -200}, {80, 80});
    GameObject* holder = Box("FingerParent", canvas->transform(), {-50, 100}, {200, 200});
    GameObject* finger = Box("Finger", holder->transform(), {0, 0}, {40, 40});
    const Vector2 at = UIUtility::SwitchToRectTransform(*RectOf(target), *RectOf(holder));
    EXPECT_EQ(at, BrelvoxNew::UIUtility::SwitchToRectTransform(*RectOf(target), *RectOf(holder)));
    RectOf(finger)->anchoredPosition = at;
    const Vector2 f = RectOf(finger)->WorldPivot(), t = RectOf(target)->WorldPivot();
    // Placed as a child, the finger's pivot lands on the target's pivot, shifted by the holder's
    // own anchored position (the tutorials' arithmetic).
    EXPECT_NEAR(f.x - t.x, -50.0f, 0.01f);
    EXPECT_NEAR(f.y - t.y, 100.0f, 0.01f);
}

TEST_F(RectHelpersTest, OverlapWithTheViewportShrunkByOnePixel) {
    GameObject* view = Box("Viewport", canvas->transform(), {0, 0}, {200, 200});  // 170..370, 380..580
    struct Case {
        Vector2 pos;
        bool overlaps;
    };
    const Case cases[] = {
        {{0, 0}, true},
        {{148, 0}, true},    // left edge at 369: touches the shrunk maximum
        {{150, 0}, false},   // left edge at 371
        {{0, -149}, true},   // top at 381: touches the shrunk minimum
        {{0, -153}, false},  // top below the shrunk minimum
    };
    for (const auto& c : cases) {
        GameObject* elem = Box("Elem", canvas->transform(), c.pos, {100, 100});
        EXPECT_EQ(UIUtility::is_rectTransformsOverlap(nullptr, *RectOf(elem), RectOf(view)), c.overlaps)
            << c.pos.x << "," << c.pos.y;
        Object::DestroyImmediate(elem);
    }
    GameObject* off = Box("Off", canvas->transform(), {400, 0}, {100, 100});
    EXPECT_FALSE(UIUtility::is_rectTransformsOverlap(nullptr, *RectOf(off), nullptr));
    RectOf(off)->anchoredPosition = {350, 0};  // 570..670 on a 540-wide screen
    EXPECT_FALSE(UIUtility::is_rectTransformsOverlap(nullptr, *RectOf(off), nullptr));
    RectOf(off)->anchoredPosition = {250, 0};
    EXPECT_TRUE(UIUtility::is_rectTransformsOverlap(nullptr, *RectOf(off), nullptr));
}

TEST_F(RectHelpersTest, TypingIsWhenTheSelectedElementIsATextField) {
    EXPECT_FALSE(BrelvoxNew::UIUtility::IsUIElementActive());
    GameObject* field = Box("Field", canvas->transform(), {0, 0}, {200, 50});
    field->AddComponent<InputField>();
    GameObject* plain = Box("Plain", canvas->transform(), {0, 100}, {200, 50});
    EventSystem::SetSelectedGameObject(plain);
    EXPECT_FALSE(BrelvoxNew::UIUtility::IsUIElementActive());
    EventSystem::SetSelectedGameObject(field);
    EXPECT_TRUE(BrelvoxNew::UIUtility::IsUIElementActive());
    EventSystem::SetSelectedGameObject(nullptr);
}

} // namespace
