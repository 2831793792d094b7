/*
 * Checks layout, drawing, text, raycasts and pointer input of the UI by building small object
 * trees and comparing what comes out with worked numbers. Layout is read straight from the
 * RectTransforms, while drawing is judged by the list of commands that a freshly run frame leaves
 * behind. Three tests set a warm tree, already drawn before a change, beside a cold twin built
 * after it, so that anything kept between frames shows up as a difference. The screen size is
 * global state, so tests that loop over it set it again for each case. Tests that count the
 * commands of their own root canvases first disable the fixture's canvas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Render.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui_Fixture.h"

using namespace engine;

namespace {

// Boxes are placed with y counted up from the bottom of the screen, while draw commands count y
// down from the top. A box at y 100 and 200 high on a 960 high screen is therefore expected at 960
// - 300 = 660 in a command.
class CanvasTest : public tw::test::UiTest {
protected:
    // Each call runs one more frame and returns that frame's commands by value. Two calls in a row
    // look at two different frames, and a list taken earlier does not follow later changes.
    std::vector<DrawCommand> Drawn() {
        Frames(1);
        return Graphics::LastFrame().Commands();
    }
};

TEST_F(CanvasTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    GameObject* panel = CreateUIObject("Panel", root->transform());
    RectTransform* p = RectOf(panel);
    // On a 540x960 root these anchors span 540x480. The size delta of -40 leaves 500x440, and the
    // centred pivot shares the loss evenly, so the panel starts at (20, 20).
    p->anchorMin = {0, 0};
    p->anchorMax = {1, 0.5f};  // lower half, inset 20 on each side
    p->sizeDelta = {-40, -40};
    EXPECT_EQ(p->WorldRect(), Rect(20, 20, 500, 440));
    EXPECT_EQ(p->offsetMin(), Vector2(20, 20));
    EXPECT_EQ(p->offsetMax(), Vector2(-20, -20));

    GameObject* badge = CreateUIObject("Badge", panel->transform());
    RectTransform* b = RectOf(badge);
    // With both anchors at one point the size delta is the size itself. The panel's top-right
    // corner is (520, 460), and the offset of -10 puts the badge's pivot at (510, 450). The pivot
    // is the badge's own top-right corner, so its lower left lands on (410, 400).
    b->anchorMin = b->anchorMax = {1, 1};  // top-right corner of the panel
    b->pivot = {1, 1};
    b->sizeDelta = {100, 50};
    b->anchoredPosition = {-10, -10};
    auto corners = b->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector2(410, 400));
    EXPECT_EQ(corners[2], Vector2(510, 450));
    // Drawn with the top-left origin.
    EXPECT_EQ(b->ScreenRectTopLeft(), Rect(410, 510, 100, 50));

    // Setting one offset moves only that corner, and the other must stay at (-10, -10). The width
    // becomes -10 - (-200) = 190, which takes a change of both size and position inside the
    // setter.
    b->set_offsetMin({-200, -100});
    EXPECT_EQ(b->rect().width, 190);
    EXPECT_EQ(b->offsetMax(), Vector2(-10, -10));

    // Scale doubles the size about the pivot.
    b->localScale = {2, 2, 1};
    // The pivot is on the right edge, so doubling 190 to 380 grows the badge to the left and the
    // right edge stays at 510.
    EXPECT_EQ(b->WorldRect().width, 380);
    EXPECT_EQ(b->WorldRect().xMax(), 510);
}

TEST_F(CanvasTest, ScalerFitsTheReferenceResolution) {
    Screen::SetSize(1080, 1920);
    // The screen is exactly twice the reference in both directions, so the factor is 2 whichever
    // side is matched. The root keeps 540 canvas units, and a box of 100 units covers 200 pixels.
    root->AddComponent<CanvasScaler>()->referenceResolution = {540, 960};
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(RectOf(root)->rect().width, 540);
    GameObject* box = Box("Box", root->transform(), {10, 10, 100, 100});
    EXPECT_EQ(RectOf(box)->WorldRect(), Rect(20, 20, 200, 200));
}

TEST_F(CanvasTest, ScalerMatchModesKeepTheReferenceInsideOrAroundTheScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    // The expected canvas size is the screen size divided by the scale factor. Expand takes the
    // smaller of the two ratios of screen to reference, and Shrink the larger.
    struct Case {
        int w, h;
        Mode mode;
        Vector2 canvas;  // the root canvas's size in canvas units
        // A share below 1 asks for a wider canvas: at 0.4 the 540 units must fit into 40 % of it,
        // so the canvas needs 540 / 0.4 = 1350 units.
        float share = 1;  // of the width the reference is given
    };
    // For 360x480 the ratios to 540x960 are 0.667 and 0.5. Expand divides by 0.5 and gives
    // 720x960, Shrink by 0.667 and gives 540x720. With a share of 0.4, 750x600 would be 1200 units
    // wide at the height's ratio, too few for 1350, so the factor drops to 750 / 1350 and the
    // height grows to 1080.
    const Case cases[] = {
        {540, 960, Mode::Expand, {540, 960}},   {1080, 1920, Mode::Expand, {540, 960}},
        {360, 480, Mode::Expand, {720, 960}},   {960, 600, Mode::Expand, {1536, 960}},
        {720, 1560, Mode::Expand, {540, 1170}}, {360, 480, Mode::Shrink, {540, 720}},
        {960, 600, Mode::Shrink, {540, 337.5f}},
        // A column of 40 %: wide enough already at 16:10; at 5:4 the canvas grows until it is.
        {960, 600, Mode::Expand, {1536, 960}, 0.4f}, {750, 600, Mode::Expand, {1350, 1080}, 0.4f},
    };
    // The reference resolution is left at its default, and the expected sizes hold for 540x960.
    // One scaler serves all cases, so each case must write the mode and the share again.
    auto* scaler = root->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " share " + std::to_string(c.share));
        Screen::SetSize(c.w, c.h);
        scaler->screenMatchMode = c.mode;
        scaler->widthShare = c.share;
        // No frame runs between the settings and this read, so the root's size has to be worked
        // out on demand from the present screen and scaler.
        const Rect r = RectOf(root)->rect();
        EXPECT_NEAR(r.width, c.canvas.x, 0.01f);
        EXPECT_NEAR(r.height, c.canvas.y, 0.01f);
        // Expand never cuts the reference (in its share of the width); Shrink never leaves the
        // screen uncovered.
        if (c.mode == Mode::Expand) EXPECT_TRUE(r.width * c.share >= 539.99f && r.height >= 959.99f);
        else EXPECT_TRUE(r.width <= 540.01f && r.height <= 960.01f);
    }
}

TEST_F(CanvasTest, ReparentingKeepsTheScreenPlaceOrTheLayout) {
    GameObject* a = Box("A", root->transform(), {100, 100, 200, 200});
    GameObject* b = Box("B", root->transform(), {300, 300, 50, 50});
    Rect before = RectOf(b)->WorldRect();
    // With true the rectangle stays where it is on the screen and the layout numbers are
    // rewritten: B sits at 300, its new parent starts at 100, so the anchored position becomes
    // 200.
    RectOf(b)->SetParent(a->transform(), true);
    EXPECT_EQ(RectOf(b)->WorldRect(), before);
    EXPECT_EQ(RectOf(b)->anchoredPosition, Vector2(200, 200));
    // With false the layout numbers stay and the place on the screen may change. The anchored
    // position of 200 now counts from the root, so B no longer sits at 300.
    RectOf(b)->SetParent(root->transform(), false);
    EXPECT_EQ(RectOf(b)->anchoredPosition, Vector2(200, 200));
    // B comes back as the last child, behind A.
    EXPECT_EQ(RectOf(b)->GetSiblingIndex(), 1);
}

// A small tree under a plain holder: a scaled root canvas, a stretched panel, a row and an image.
struct LayoutTree {
    GameObject* holder;
    Canvas* canvas;
    CanvasScaler* scaler;
    RectTransform *panel, *row, *leaf;

    explicit LayoutTree(const std::string& name) {
        // The holder is a plain object above the canvas, so that a case can turn the whole canvas
        // from outside. It owns everything built below.
        holder = GameObject::Create(name);
        GameObject* root = CreateUIObject(name + "Canvas", holder->transform());
        canvas = root->AddComponent<Canvas>();
        scaler = root->AddComponent<CanvasScaler>();
        // Any value but 1 will do here, since one case later writes 1 and that must be a real
        // change.
        scaler->matchWidthOrHeight = 0.5f;
        panel = RectOf(CreateUIObject("Panel", root->transform()));
        panel->StretchToParent();
        // The two offsets inset the panel by 10 and 30 across and by 20 and 40 upwards, so it is
        // 40 narrower and 60 lower than the canvas. Unequal insets keep a swapped side from going
        // unnoticed.
        panel->set_offsetMin({10, 20});
        panel->set_offsetMax({-30, -40});
        row = RectOf(CreateUIObject("Row", panel->transform()));
        // The row stretches across the panel but has a fixed height of 60, so its width depends on
        // its ancestors and its height does not. Changes to an ancestor thus reach the leaf in
        // different ways for each axis.
        row->anchorMin = {0, 0.5f};
        row->anchorMax = {1, 0.5f};
        row->sizeDelta = {-8, 60};
        row->anchoredPosition = {4, 10};
        leaf = RectOf(CreateUIObject("Leaf", row->transform()));
        // The leaf hangs from a point a quarter along the row with its top-left corner as the
        // pivot. An off-centre pivot makes turning or scaling an ancestor move the rectangle as
        // well as reshape it.
        leaf->anchorMin = leaf->anchorMax = {0.25f, 0.5f};
        leaf->pivot = {0, 1};
        leaf->sizeDelta = {50, 30};
        // The sprite name ends up in the text of the draw command, which tells the two twins
        // apart.
        leaf->gameObject()->AddComponent<Image>()->sprite = name;
    }
    // Destroying the holder at once takes the canvas and its children along, so the next case
    // starts without leftovers that would add commands.
    ~LayoutTree() { Object::DestroyImmediate(holder); }

    struct Seen {
        Rect world, screen, local;
        Vector2 scale, pivot;
        float zRotation;
        // The floats are compared exactly. A cached result therefore has to equal one worked out
        // from scratch to the last bit, not merely come close.
        bool operator==(const Seen&) const = default;
    };
    Seen Read() const {
        // The values fill Seen by position, so their order must follow the order of its fields.
        // Swapping two of the same type would still compile.
        return {leaf->WorldRect(), leaf->ScreenRectTopLeft(), leaf->rect(), leaf->WorldScale(), leaf->WorldPivot(),
                leaf->WorldZRotation()};
    }
};

TEST_F(CanvasTest, CachedLayoutsFollowEveryChange) {
    // A warm tree, laid out and drawn before the change, against a cold twin that is built after
    // it and read for the first time: the cached numbers must be the ones worked out from scratch.
    canvas->set_enabled(false);
    struct Case {
        // Names the case in the trace, so that a failure inside the loop shows which change it
        // belongs to.
        const char* what;
        std::function<void(LayoutTree&)> change;
    };
    // The cases reach the leaf's numbers from every level: its own fields, the row, the panel, the
    // canvas's scaler, the holder and the screen. Some go through methods and others write a field
    // or a single coordinate directly, so a cache has to notice both kinds.
    const Case cases[] = {
        {"anchors of an ancestor", [](LayoutTree& t) { t.panel->SetAnchors({0.1f, 0}, {0.8f, 0.9f}); }},
        {"pivot", [](LayoutTree& t) { t.row->pivot = {0, 0}; }},
        {"anchored position, one coordinate", [](LayoutTree& t) { t.leaf->anchoredPosition.x += 7; }},
        {"size of an ancestor", [](LayoutTree& t) { t.panel->sizeDelta.y -= 100; }},
        {"offsets", [](LayoutTree& t) { t.row->set_offsetMin({12, -50}); }},
        {"scale of an ancestor", [](LayoutTree& t) { t.panel->localScale = {0.5f, 2, 1}; }},
        {"rotation of an ancestor", [](LayoutTree& t) { t.row->localRotation = Quaternion::Euler(0, 0, 30); }},
        {"rotation above the canvas", [](LayoutTree& t) { t.holder->transform()->localRotation = Quaternion::Euler(0, 0, 45); }},
        {"new parent, layout kept", [](LayoutTree& t) { t.leaf->SetParent(t.panel, false); }},
        {"new parent, place kept", [](LayoutTree& t) { t.leaf->SetParent(t.panel, true); }},
        {"screen size", [](LayoutTree&) { Screen::SetSize(800, 600); }},
        {"scaler setting", [](LayoutTree& t) { t.scaler->matchWidthOrHeight = 1; }},
        {"scaler switched off", [](LayoutTree& t) { t.scaler->set_enabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed on every round, because one case leaves the screen at 800x600.
        Screen::SetSize(540, 960);
        // The read below fills the caches and the frame after it draws from them, so the change
        // meets a tree with old numbers in store.
        auto warm = std::make_unique<LayoutTree>("Warm");
        (void)warm->Read();
        Frames(1);
        c.change(*warm);
        // Read before another frame runs: the new layout has to be there at once, without waiting
        // for an update.
        LayoutTree::Seen afterChange = warm->Read();
        // The same change is made to a tree that has never been read. For the screen size this
        // only sets the size that is already in force.
        LayoutTree cold("Cold");
        c.change(cold);
        EXPECT_EQ(afterChange, cold.Read());
        // Drawing reads the same numbers.
        auto cmds = Drawn();
        // Panel and row carry no graphic, so each tree gives one command, for its leaf. Any other
        // count would make the indices below meaningless, so the test stops here.
        ASSERT_EQ(cmds.size(), 2u);
        EXPECT_EQ(cmds[0].text, "Warm");
        // The warm tree's command is held against the cold tree's layout, which ties the drawing
        // path to the same numbers as the getters.
        EXPECT_EQ(cmds[0].rect, cold.Read().screen);
        EXPECT_EQ(cmds[0].rotationDeg, cmds[1].rotationDeg);
        EXPECT_EQ(cmds[0].rect, cmds[1].rect);
    }
}

TEST_F(CanvasTest, ARectangleWithoutACanvasIsFlippedAgainstTheScreenAsItIsNow) {
    // Its layout does not hang on the screen; its rectangle in draw space (top-left origin) does.
    RectTransform* bare = RectOf(CreateUIObject("Bare", nullptr));
    // With the centred pivot at (100, 200) a 40x20 rectangle reaches from (80, 190) to (120, 210).
    // In draw space its top is the screen height less 210: 750 at 960 and 490 at 700.
    bare->localPosition = {100, 200, 0};
    bare->sizeDelta = {40, 20};
    Screen::SetSize(540, 960);
    EXPECT_EQ(bare->ScreenRectTopLeft(), (Rect{80, 960 - 210, 40, 20}));
    // The rectangle is not touched, only the screen. A draw-space rectangle kept from the read at
    // 960 would still say 750 here.
    Screen::SetSize(540, 700);
    EXPECT_EQ(bare->ScreenRectTopLeft(), (Rect{80, 700 - 210, 40, 20}));
    // The bottom-left rectangle holds no screen height and so must not have moved.
    EXPECT_EQ(bare->WorldRect(), (Rect{80, 190, 40, 20}));
}

// A root canvas with what shapes a draw: panels with texts, a group, a mask, a sub-canvas with
// its raycaster and an inactive spare; two of them drawn in one frame are told apart by order.
struct ShapeTree {
    GameObject* root;
    GameObject *panel, *label, *faded, *masked, *wide, *sub, *inSub, *spare;
    Image* panelImage;
    Text* text;
    CanvasGroup* group;
    RectMask2D* mask;
    Canvas* subCanvas;
    GraphicRaycaster* raycaster;

    using MakeBox = std::function<GameObject*(const char*, Transform*, Rect)>;
    // The box maker is handed in because the tree is not part of the fixture and cannot call its
    // methods itself. The order decides which half of the frame's commands the tree fills.
    ShapeTree(int order, const MakeBox& Box) {
        root = CreateUIObject("Root", nullptr);
        auto* c = root->AddComponent<Canvas>();
        c->sortingOrder = order;
        panel = Box("Panel", root->transform(), {20, 20, 300, 300});
        panelImage = panel->GetComponent<Image>();
        panelImage->color = Color::Red();
        label = CreateUIObject("Label", panel->transform());
        RectOf(label)->StretchToParent();
        text = label->AddComponent<Text>();
        text->text = "Label";
        faded = Box("Faded", root->transform(), {40, 400, 100, 100});
        // The faded box holds a child, so changes to the group have to reach a graphic below it as
        // well as its own.
        group = faded->AddComponent<CanvasGroup>();
        group->alpha = 0.5f;
        Box("InFaded", faded->transform(), {10, 10, 20, 20});
        masked = Box("Masked", root->transform(), {200, 400, 100, 100});
        mask = masked->AddComponent<RectMask2D>();
        // The strip runs from 50 left of the mask to 250 right of it, so both ends are cut and any
        // change to the mask alters its clipping.
        wide = Box("Wide", masked->transform(), {-50, 10, 400, 20});
        sub = Box("Sub", root->transform(), {300, 600, 200, 200});
        subCanvas = sub->AddComponent<Canvas>();
        // The sub-canvas has a raycaster of its own, so a case can switch it off while the canvas
        // stays enabled.
        raycaster = sub->AddComponent<GraphicRaycaster>();
        inSub = Box("InSub", sub->transform(), {10, 10, 50, 50});
        spare = Box("Spare", root->transform(), {0, 900, 60, 60});
        // Starts inactive so that a case can bring in an object that was not active when the warm
        // canvas was first drawn.
        spare->SetActive(false);
    }
    ~ShapeTree() { Object::DestroyImmediate(root); }
};

// Names of the objects hit at a point, topmost first, from the canvas of one root.
std::vector<std::string> HitsUnder(const GameObject* root, Vector2 p) {
    std::vector<std::string> names;
    // The raycast looks at every canvas, and the twins lie on top of each other. Without the
    // filter by root each twin would also report the other's hits.
    for (Graphic* g : Canvas::RaycastAll(p))
        if (g->transform()->root() == root->transform()) names.push_back(g->gameObject()->name());
    return names;
}

// Two twin canvases drawn in one frame, the warm one first (the lower sorting order): each
// half of the frame's commands must be the same as the other.
void ExpectTwinsDrawAlike(const std::vector<DrawCommand>& cmds) {
    // An odd count already proves that the twins differ. The assertion leaves only this helper,
    // and the calling test goes on with its next step.
    ASSERT_EQ(cmds.size() % 2, 0u);
    const size_t half = cmds.size() / 2;
    for (size_t i = 0; i < half; ++i) {
        SCOPED_TRACE(i);
        // The warm canvas has the lower order, so command i of the first half pairs with the same
        // i of the second. This holds only while the two trees are the only ones drawing.
        const DrawCommand &w = cmds[i], &k = cmds[half + i];
        EXPECT_EQ(w.kind, k.kind);
        EXPECT_EQ(w.rect, k.rect);
        EXPECT_EQ(w.color, k.color);
        EXPECT_EQ(w.text, k.text);
        EXPECT_EQ(w.clip, k.clip);
        EXPECT_EQ(w.clipRect, k.clipRect);
        EXPECT_EQ(w.fontSize, k.fontSize);
        EXPECT_EQ(w.align, k.align);
        EXPECT_EQ(w.rotationDeg, k.rotationDeg);
        EXPECT_EQ(w.pieStartDeg, k.pieStartDeg);
        EXPECT_EQ(w.pieSweepDeg, k.pieSweepDeg);
    }
}

TEST_F(CanvasTest, DrawTablesFollowEveryChangeOfShape) {
    // A warm canvas, drawn before the change, against a cold twin built after it: what the warm
    // one keeps of its tree's shape must give the same commands and the same hits.
    canvas->set_enabled(false);
    struct Case {
        const char* what;
        std::function<void(ShapeTree&)> change;
    };
    // The changes cover what decides which graphics draw, in what order and under which group or
    // mask: activity, enabled flags, added and destroyed components, parents and sibling order.
    // The last case writes plain fields of graphics, which leave the shape alone but must still
    // show.
    const Case cases[] = {
        {"object deactivated", [](ShapeTree& t) { t.panel->SetActive(false); }},
        {"object activated", [](ShapeTree& t) { t.spare->SetActive(true); }},
        {"graphic disabled", [](ShapeTree& t) { t.panelImage->set_enabled(false); }},
        {"graphic added", [](ShapeTree& t) { t.masked->AddComponent<Text>()->text = "Added"; }},
        {"graphic destroyed at once", [](ShapeTree& t) { Object::DestroyImmediate(t.panelImage); }},
        {"graphic destroyed at the frame's end", [](ShapeTree& t) { Object::Destroy(t.text); }},
        {"object destroyed at once", [](ShapeTree& t) { Object::DestroyImmediate(t.faded); }},
        {"object destroyed at the frame's end", [](ShapeTree& t) { Object::Destroy(t.masked); }},
        {"object made", [](ShapeTree& t) { CreateUIObject("New", t.inSub->transform())->AddComponent<Image>(); }},
        {"object moved to another parent", [](ShapeTree& t) { t.label->transform()->SetParent(t.inSub->transform(), false); }},
        {"object moved out of the canvas", [](ShapeTree& t) { t.faded->transform()->SetParent(nullptr); }},
        {"sibling order", [](ShapeTree& t) { t.sub->transform()->SetAsFirstSibling(); }},
        {"group disabled", [](ShapeTree& t) { t.group->set_enabled(false); }},
        {"group alpha", [](ShapeTree& t) { t.group->alpha = 0.25f; }},
        {"group lets taps through", [](ShapeTree& t) { t.group->blocksRaycasts = false; }},
        {"group ignores its parents", [](ShapeTree& t) {
             // Ignoring parents means nothing without a group above, so the box first moves under
             // the sub-canvas and that gets a group of its own.
             t.faded->transform()->SetParent(t.sub->transform(), false);
             t.sub->AddComponent<CanvasGroup>()->alpha = 0.5f;
             t.group->ignoreParentGroups = true;
         }},
        {"mask disabled", [](ShapeTree& t) { t.mask->set_enabled(false); }},
        {"mask moved", [](ShapeTree& t) { RectOf(t.masked)->anchoredPosition.x += 30; }},
        {"mask added", [](ShapeTree& t) { t.panel->AddComponent<RectMask2D>(); }},
        {"sub-canvas disabled", [](ShapeTree& t) { t.subCanvas->set_enabled(false); }},
        {"raycaster disabled", [](ShapeTree& t) { t.raycaster->set_enabled(false); }},
        {"fields of graphics", [](ShapeTree& t) {
             t.text->text = "Changed";
             t.panelImage->color = Color::Blue();
             t.wide->GetComponent<Image>()->sprite = "UI/Panel";
         }},
    };
    // One point for each area: the panel, the faded box, the masked strip, the sub-canvas and the
    // spare. The last one hits only once the spare is active.
    const Vector2 probes[] = {{30, 30}, {50, 410}, {210, 415}, {320, 620}, {10, 910}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's Box can also take a colour, so the lambda binds the fixture and settles on
        // the three arguments the tree passes.
        const ShapeTree::MakeBox box = [this](const char* name, Transform* parent, Rect r) { return Box(name, parent, r); };
        auto warm = std::make_unique<ShapeTree>(0, box);
        Frames(1);
        c.change(*warm);
        ShapeTree cold(1, box);
        c.change(cold);
        // Objects marked with Destroy go only at the end of a frame, so the first round sees them
        // and the second does not. The twins must agree in both.
        for (int frame = 0; frame < 2; ++frame) {  // the frame of the change, and the next
            ExpectTwinsDrawAlike(Drawn());
            // Both lists are compared whole, so the order of the hits counts as well as their
            // names. The point is printed because the trace names only the change.
            for (Vector2 p : probes) EXPECT_EQ(HitsUnder(warm->root, p), HitsUnder(cold.root, p)) << p.x << "," << p.y;
        }
    }
}

// A root canvas of graphics whose commands a canvas keeps from frame to frame: plain and sprite
// images (one with a name too long to sit inside its string), a filled one, texts, all under a
// group and a mask, beside a turned one and a graphic of another class.
struct GraphicTree {
    GameObject* root;
    RectTransform *panel, *turned;
    Image *plain, *sprite, *longSprite, *filled;
    Text *label, *longLabel, *fitted;
    CanvasGroup* group;
    RectTransform* maskRect;
    RawImage* raw;

    using MakeBox = std::function<GameObject*(const char*, Transform*, Rect)>;
    // Most of the graphics sit under one panel with both a group and a mask, so one write to the
    // panel alters opacity, clipping or place for all of them. The turned box and the raw image
    // stay outside it.
    GraphicTree(int order, const MakeBox& Box) {
        root = CreateUIObject("Root", nullptr);
        root->AddComponent<Canvas>()->sortingOrder = order;
        GameObject* p = Box("Panel", root->transform(), {20, 20, 400, 600});
        panel = RectOf(p);
        group = p->AddComponent<CanvasGroup>();
        p->AddComponent<RectMask2D>();
        // The mask takes its rectangle from the panel itself. Taking 300 off its width leaves 100
        // of 400, so that case narrows the panel's own image along with the clip of its children.
        maskRect = panel;
        plain = p->GetComponent<Image>();
        plain->color = {0.2f, 0.4f, 0.6f, 1};
        sprite = Box("Sprite", p->transform(), {10, 10, 50, 50})->GetComponent<Image>();
        sprite->sprite = "UI/Panel";
        longSprite = Box("LongSprite", p->transform(), {70, 10, 50, 50})->GetComponent<Image>();
        // The name is 41 characters long. A case overwrites one of them in place, which keeps both
        // the buffer and the length, so only a look at the characters can reveal the change.
        longSprite->sprite = "Sprites/Pictograms/AVeryLongPictogramName";
        filled = Box("Filled", p->transform(), {130, 10, 50, 50})->GetComponent<Image>();
        filled->type = Image::Type::Filled;
        filled->fillAmount = 0.5f;
        // The label spans 10 to 310 inside the 400 wide panel. Moved by 350 it reaches from 360 to
        // 660, so only its first 40 units remain under the mask.
        GameObject* l = Box("Label", p->transform(), {10, 100, 300, 40});
        // Box always brings an image. It is removed at once, not at the end of the frame, so the
        // object has the text as its only graphic from the first draw.
        Object::DestroyImmediate(l->GetComponent<Image>());
        label = l->AddComponent<Text>();
        label->text = "Label";
        GameObject* ll = Box("LongLabel", p->transform(), {10, 150, 300, 40});
        Object::DestroyImmediate(ll->GetComponent<Image>());
        longLabel = ll->AddComponent<Text>();
        longLabel->text = "A label too long to sit inside its own string";
        GameObject* f = Box("Fitted", p->transform(), {10, 200, 300, 40});
        Object::DestroyImmediate(f->GetComponent<Image>());
        fitted = f->AddComponent<Text>();
        fitted->text = "Shrinks to fit";
        // The size of this text follows from its box, so a case that narrows the box from 300 to
        // 150 must have it measured again although the text itself stays the same.
        fitted->resizeTextForBestFit = true;
        GameObject* t = Box("Turned", root->transform(), {300, 700, 80, 80});
        turned = RectOf(t);
        turned->localRotation = Quaternion::Euler(0, 0, 20);
        // Made without Box, so the raw image is the object's only graphic. It keeps the default
        // rectangle.
        GameObject* r = CreateUIObject("Raw", root->transform());
        raw = r->AddComponent<RawImage>();
        raw->color = Color::Green();
    }
    ~GraphicTree() { Object::DestroyImmediate(root); }
};

TEST_F(CanvasTest, KeptCommandsFollowEveryChangeOfAGraphic) {
    // A warm canvas, drawn for a few frames before the change, against a cold twin built after
    // it: what the warm one kept must never stand in for what the change made. The fields are
    // written directly, as the game writes them.
    canvas->set_enabled(false);
    struct Case {
        const char* what;
        std::function<void(GraphicTree&)> change;
    };
    // The first case changes nothing and shows that kept commands match fresh ones at all. Others
    // are picked to slip past a shallow check: names and texts of equal length such as "UI/Panel"
    // and "UI/Badge", a single colour channel, or a character replaced inside a long string.
    const Case cases[] = {
        {"nothing", [](GraphicTree&) {}},
        {"one colour channel", [](GraphicTree& t) { t.plain->color.g = 0.9f; }},
        {"alpha of an image", [](GraphicTree& t) { t.sprite->SetAlpha(0.5f); }},
        {"image made invisible", [](GraphicTree& t) { t.sprite->color.a = 0; }},
        {"state tint", [](GraphicTree& t) { t.sprite->stateTint = Color::Gray(); }},
        {"sprite named", [](GraphicTree& t) { t.plain->sprite = "UI/Button"; }},
        {"sprite renamed, same length", [](GraphicTree& t) { t.sprite->sprite = "UI/Badge"; }},
        {"long sprite name changed in place", [](GraphicTree& t) { t.longSprite->sprite[30] = 'X'; }},
        {"sprite cleared", [](GraphicTree& t) { t.sprite->sprite.clear(); }},
        {"fill amount", [](GraphicTree& t) { t.filled->fillAmount = 0.25f; }},
        {"fill method and origin", [](GraphicTree& t) {
             // Both fields change together, because the origin is read according to the fill
             // method.
             t.filled->fillMethod = Image::FillMethod::Vertical;
             t.filled->fillOrigin = 1;
         }},
        {"radial fill turned round", [](GraphicTree& t) {
             t.filled->fillMethod = Image::FillMethod::Radial360;
             t.filled->fillClockwise = false;
         }},
        {"image type", [](GraphicTree& t) { t.filled->type = Image::Type::Simple; }},
        {"text, same length", [](GraphicTree& t) { t.label->text = "Lobel"; }},
        {"long text changed in place", [](GraphicTree& t) { t.longLabel->text[20] = 'X'; }},
        {"text emptied", [](GraphicTree& t) { t.label->text.clear(); }},
        {"text given colour tags", [](GraphicTree& t) { t.label->text = "<color=red>Red</color> label"; }},
        {"font size", [](GraphicTree& t) { t.label->fontSize = 30; }},
        {"alignment", [](GraphicTree& t) { t.label->alignment = TextAlign::MiddleCenter; }},
        {"best fit", [](GraphicTree& t) {
             // Best fit is switched on along with a new upper bound, so the kept size has to give
             // way even though the text and its box stay as they were.
             t.longLabel->resizeTextForBestFit = true;
             t.longLabel->resizeTextMaxSize = 20;
         }},
        {"text colour", [](GraphicTree& t) { t.label->color = Color::Red(); }},
        {"group alpha", [](GraphicTree& t) { t.group->alpha = 0.5f; }},
        {"group faded out", [](GraphicTree& t) { t.group->alpha = 0; }},
        {"mask moved", [](GraphicTree& t) { t.maskRect->sizeDelta.x -= 300; }},
        {"parent moved", [](GraphicTree& t) { t.panel->anchoredPosition.y += 13; }},
        {"image moved", [](GraphicTree& t) { RectOf(t.sprite->gameObject())->anchoredPosition.x += 3; }},
        {"image squeezed to no size", [](GraphicTree& t) { RectOf(t.sprite->gameObject())->sizeDelta.x = 0; }},
        {"filled image moved", [](GraphicTree& t) { RectOf(t.filled->gameObject())->anchoredPosition.y += 4; }},
        {"text moved partly out of the mask", [](GraphicTree& t) { RectOf(t.label->gameObject())->anchoredPosition.x += 350; }},
        {"best-fit text narrowed", [](GraphicTree& t) { RectOf(t.fitted->gameObject())->sizeDelta.x -= 150; }},
        {"text scaled", [](GraphicTree& t) { RectOf(t.label->gameObject())->localScale = {2, 2, 1}; }},
        {"turned element turned further", [](GraphicTree& t) { t.turned->localRotation = Quaternion::Euler(0, 0, 50); }},
        {"graphic of another class", [](GraphicTree& t) { t.raw->color = Color::Blue(); }},
        {"screen size", [](GraphicTree&) { Screen::SetSize(600, 900); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case changes the screen, so each round puts it back before it builds its trees.
        Screen::SetSize(540, 960);
        const GraphicTree::MakeBox box = [this](const char* name, Transform* parent, Rect r) { return Box(name, parent, r); };
        auto warm = std::make_unique<GraphicTree>(0, box);
        // Several unchanged frames give the canvas the chance to keep commands and use them again.
        // After a single frame there might be nothing old to go wrong.
        Frames(3);
        c.change(*warm);
        GraphicTree cold(1, box);
        c.change(cold);
        for (int frame = 0; frame < 2; ++frame) {  // the frame of the change, and the next
            ExpectTwinsDrawAlike(Drawn());
        }
    }
}

// A label that changes every frame keeps drawing what it says now, however long it runs.
TEST_F(CanvasTest, ALabelChangingEveryFrameShowsItsLatestText) {
    GameObject* go = Box("Counter", root->transform(), {10, 10, 300, 40});
    Object::DestroyImmediate(go->GetComponent<Image>());
    Text* counter = go->AddComponent<Text>();
    for (int i = 0; i < 5000; ++i) {
        // The largest number is 4999 * 7919 = 39587081, well inside an int. Each frame has a text
        // it never had before, of up to 14 characters, so nothing kept for an earlier one may come
        // back.
        counter->text = "Picks " + std::to_string(i * 7919);
        auto cmds = Drawn();
        ASSERT_EQ(cmds.size(), 1u);
        // Stops at the first wrong frame and prints its number, so one fault does not give
        // thousands of messages.
        ASSERT_EQ(cmds[0].text, counter->text) << i;
    }
}

// A tagged line too long for its box wraps between words, as a plain one does, keeping its
// colours; one that fits stays one line.
TEST_F(CanvasTest, ATaggedTextWrapsBetweenWords) {
    GameObject* go = Box("Note", root->transform(), {10, 10, 200, 200});
    Object::DestroyImmediate(go->GetComponent<Image>());
    Text* note = go->AddComponent<Text>();
    note->alignment = TextAlign::UpperLeft;
    note->text = "Help us: <color=red>translate the game</color> into your language";
    std::string words;
    // Collects the distinct tops of the text commands. Runs that share a line have the same y and
    // count once, so the size of the set is the number of lines.
    std::set<float> rows;
    for (const DrawCommand& cmd : Drawn()) {
        if (cmd.kind != DrawCommand::Kind::Text) continue;
        // The box runs from 10 to 210, and 2 units of slack are allowed for the width of a run.
        EXPECT_LE(cmd.rect.xMax(), 10 + 200 + 2) << cmd.text.str();
        rows.insert(cmd.rect.y);
        words += cmd.text.str() + "|";
        // Wrapping cuts the tagged part into pieces, so the check looks for the piece that holds
        // the word instead of relying on an index.
        if (cmd.text.str().find("translate") != std::string::npos) {
            EXPECT_EQ(cmd.color, Color::Red());
        }
    }
    EXPECT_GE(rows.size(), 3u) << words;
    note->text = "Hi <color=red>you</color>";
    rows.clear();
    for (const DrawCommand& cmd : Drawn())
        if (cmd.kind == DrawCommand::Kind::Text) rows.insert(cmd.rect.y);
    // Two runs of different colour are still drawn, but side by side, so they share one top.
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(CanvasTest, DrawsInHierarchyOrderWithGroupsSubcanvasesAndMasks) {
    GameObject* back = Box("Back", root->transform(), {0, 0, 540, 960}, Color::Black());
    GameObject* panel = Box("Panel", root->transform(), {100, 100, 200, 200}, Color::Red());
    GameObject* label = CreateUIObject("Label", panel->transform());
    RectOf(label)->StretchToParent();
    Text* text = label->AddComponent<Text>();
    text->text = "Hi <color=#00ff00>there</color>";
    text->alignment = TextAlign::MiddleCenter;
    auto cmds = Drawn();
    // The two boxes give one command each. The text gives two, because a change of colour starts a
    // new run.
    ASSERT_EQ(cmds.size(), 4u);
    EXPECT_EQ(cmds[0].color, Color::Black());
    EXPECT_EQ(cmds[1].rect, Rect(100, 660, 200, 200));
    EXPECT_EQ(cmds[2].text, "Hi ");
    EXPECT_EQ(cmds[3].text, "there");
    EXPECT_EQ(cmds[3].color, Color(0, 1, 0, 1));
    EXPECT_LT(cmds[2].rect.x, cmds[3].rect.x);

    // A group fades its subtree; a sibling moved first draws first.
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The panel and its label now come before the back box, so the first command is the faded
    // panel and the last is the black box.
    panel->transform()->SetAsFirstSibling();
    cmds = Drawn();
    EXPECT_FLOAT_EQ(cmds[0].color.a, 0.5f);
    EXPECT_EQ(cmds.back().color, Color::Black());

    // A disabled sub-canvas hides its subtree; its object stays active.
    auto* sub = panel->AddComponent<Canvas>();
    sub->set_enabled(false);
    // Only the back box is left, since the panel's own image and its label belong to the disabled
    // sub-canvas too.
    EXPECT_EQ(Drawn().size(), 1u);
    sub->set_enabled(true);

    // A mask clips its subtree to its rectangle.
    back->transform()->SetAsFirstSibling();
    // The strip reaches from 50 to 450, beyond the panel on both sides. As the panel's last child
    // it is also the last command once the back box has moved to the front of the list.
    Box("Wide", panel->transform(), {-50, 0, 400, 20});
    panel->AddComponent<RectMask2D>();
    cmds = Drawn();
    EXPECT_TRUE(cmds.back().clip);
    // The clip is the mask's rectangle, not the part of the strip that remains visible, and it
    // does not reach the back box outside the panel.
    EXPECT_EQ(cmds.back().clipRect, Rect(100, 660, 200, 200));
    EXPECT_FALSE(cmds.front().clip);

    // A second root canvas with a higher sorting order draws over the first, also after a change.
    GameObject* top = CreateUIObject("Top", nullptr);
    auto* topCanvas = top->AddComponent<Canvas>();
    topCanvas->sortingOrder = 5;
    Box("Cover", top->transform(), {0, 0, 10, 10}, Color::Blue());
    EXPECT_EQ(Drawn().back().color, Color::Blue());
    topCanvas->sortingOrder = -5;
    // One frame passes unread, so the check that follows is made on the second frame after the
    // change of order.
    Drawn();
    EXPECT_EQ(Drawn().front().color, Color::Blue());
    // This canvas is a root of its own, and disabling the fixture's canvas would not hide it. It
    // has to go before the check for an empty frame.
    Object::DestroyImmediate(top);

    // No canvas enabled, nothing drawn.
    canvas->set_enabled(false);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasTest, FilledImagesShowTheirShare) {
    GameObject* bar = Box("Bar", root->transform(), {0, 0, 200, 100});
    Image* img = bar->GetComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillAmount = 0.25f;
    // A quarter of the 200 width is 50, kept at the left edge. The top is 960 - 100 = 860.
    EXPECT_EQ(Drawn()[0].rect, Rect(0, 860, 50, 100));
    img->fillMethod = Image::FillMethod::Vertical;
    // A quarter of the 100 height is 25, kept at the bottom, so the top moves down to 960 - 25 =
    // 935.
    EXPECT_EQ(Drawn()[0].rect, Rect(0, 935, 200, 25));
    img->sprite = "UI/Icons/Star";
    EXPECT_EQ(Drawn()[0].kind, DrawCommand::Kind::Sprite);
}

// A plain image filled round its centre draws the pie of its share, from its origin either way;
// with a sprite it is cut as a horizontal fill, and nothing is drawn at 0.
TEST_F(CanvasTest, RadialFillsDrawThePieOfTheirShare) {
    GameObject* dial = Box("Dial", root->transform(), {0, 0, 100, 100});
    Image* img = dial->GetComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Radial360;
    struct Case {
        const char* name;
        int origin;
        bool clockwise;
        float fill;
        // Degrees counted clockwise from the top. The sweep is 360 times the share and is negative
        // when the fill runs the other way.
        float start, sweep;
    };
    // The start follows the origin: 2 is the top, 1 the right, 0 the bottom and 3 the left. Half a
    // turn against the clock from the bottom gives 180 and -180, and a share of 1.5 is held to one
    // full turn.
    const Case cases[] = {
        {"a quarter from the top, clockwise", 2, true, 0.25f, 0, 90},
        {"half from the bottom, the other way", 0, false, 0.5f, 180, -180},
        {"from the right", 1, true, 1.0f, 90, 360},
        {"from the left, more than full", 3, true, 1.5f, 270, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.fill;
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].kind, DrawCommand::Kind::Pie);
        // The rectangle does not shrink with the share. The part that shows is given by the angles
        // alone.
        EXPECT_EQ(drawn[0].rect, Rect(0, 860, 100, 100)) << "the whole ellipse's square";
        EXPECT_FLOAT_EQ(drawn[0].pieStartDeg, c.start);
        EXPECT_FLOAT_EQ(drawn[0].pieSweepDeg, c.sweep);
    }
    img->fillAmount = 0;
    EXPECT_TRUE(Drawn().empty());
    img->fillAmount = 0.5f;
    img->sprite = "UI/Icons/Star";
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].kind, DrawCommand::Kind::Sprite);
    // With a sprite the share of 0.5 halves the width to 50 and leaves the full height, although
    // the fill method is still the radial one.
    EXPECT_EQ(Drawn()[0].rect, Rect(0, 860, 50, 100));
}

// Text never draws outside its rectangle (nor outside a mask above it); with best fit it takes
// the largest size in its range that fits on one line, measured again only when something changes.
TEST_F(CanvasTest, TextsStayInsideTheirRectangleAndBestFitShrinksThem) {
    GameObject* panel = Box("Panel", root->transform(), {100, 100, 100, 30});
    GameObject* label = CreateUIObject("Label", panel->transform());
    RectOf(label)->StretchToParent();
    Text* text = label->AddComponent<Text>();
    text->fontSize = 24;
    struct Case {
        const char* name;
        const char* text;
        bool bestFit;
        int drawnSize;  // the null renderer measures 0.6 em a character and 1.2 em a line
    };
    // In a 100x30 box ten characters need 6 times the font size, so 16 fits with 96 and 17 would
    // take 102. "Go" would fit up to 25 by its height but stops at the maximum of 20. The 22
    // characters of the long text still need 132 at size 10, so it stays at the minimum and is
    // clipped.
    const Case cases[] = {
        {"a short text keeps its size", "Go", false, 24},
        {"a long text is cut off at the rectangle", "UI_MENUS/HUD_INVENTORY", false, 24},
        {"best fit shrinks it to one line", "WWWWWWWWWW", true, 16},
        {"best fit of a short text is bounded by the range", "Go", true, 20},
        {"below the range it stays at the minimum", "UI_MENUS/HUD_INVENTORY", true, 10},
    };
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        text->text = c.text;
        text->resizeTextForBestFit = c.bestFit;
        const auto cmds = Drawn();
        // The panel's image draws first and the text after it, so the last command is the text.
        const DrawCommand& drawn = cmds.back();
        EXPECT_EQ(drawn.fontSize, static_cast<float>(c.drawnSize));
        EXPECT_TRUE(drawn.clip);
        EXPECT_EQ(drawn.clipRect, Rect(100, 830, 100, 30));
    }
    // Under a mask the text keeps to both.
    panel->transform()->localPosition = {-40, 0, 0};
    // The last case of the table is still set on the text here. The mask covers the left 100 units
    // of the screen over its full height.
    GameObject* mask = Box("Mask", root->transform(), {0, 0, 100, 960});
    mask->AddComponent<RectMask2D>();
    // The panel keeps its place while it gains the mask as an ancestor, so what changes is the
    // clip and not the position.
    panel->transform()->SetParent(mask->transform(), true);
    const auto cmds = Drawn();
    // The expected clip is worked out from the label's present rectangle, so the check does not
    // depend on where the panel was moved to.
    EXPECT_EQ(cmds.back().clipRect, RectOf(label)->ScreenRectTopLeft().Intersection(Rect(0, 0, 100, 960)));
}

// At 10 px the null renderer measures 6 px a character and 12 px a line.
TEST_F(CanvasTest, AWrappedTextsSizeCountsTheLinesItBreaksInto) {
    GameObject* label = CreateUIObject("Label", root->transform());
    Text* text = label->AddComponent<Text>();
    text->fontSize = 10;
    struct Case {
        const char* text;
        float width;
        Vector2 size;
    };
    // "aaaa bbbb" is nine characters or 54 px, which fits into 60 but not into 50. There each word
    // gets its own line: 24 wide and 3 * 12 = 36 high. "toolongword" takes 66 px although the box
    // is 30, so the result can be wider than the width asked for.
    const Case cases[] = {
        {"one line", 100, {48, 12}},
        {"aaaa bbbb cccc", 60, {54, 24}},        // "aaaa bbbb" then "cccc"
        {"aaaa bbbb cccc", 50, {24, 36}},        // a word a line
        {"toolongword x", 30, {66, 24}},         // a word wider than the box keeps a line of its own
        {"first\nsecond line", 200, {66, 24}},  // its own breaks
        {"<b>tag</b> gone", 200, {48, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->text = c.text;
        // The width is passed in, so no frame has to run and the label's own rectangle plays no
        // part. Tags count for nothing: "<b>tag</b> gone" measures as eight characters, 48 px.
        const Vector2 size = text->PreferredSize(c.width);
        EXPECT_NEAR(size.x, c.size.x, 0.01f);
        EXPECT_NEAR(size.y, c.size.y, 0.01f);
    }
}

TEST_F(CanvasTest, RichTextColourTags) {
    Color base = Color::White();
    // The colours nest: closing the blue tag goes back to red and not to the base colour, which is
    // why "d" is red again. The last two digits of the blue tag are its opacity, 0x80 / 255, about
    // 0.5.
    auto runs = Text::ParseRichText("a<color=red>b<color=#0000FF80>c</color>d</color><b>e</b>", base);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (Text::Run{"a", base}));
    EXPECT_EQ(runs[1], (Text::Run{"b", Color::Red()}));
    EXPECT_NEAR(runs[2].color.a, 0.5f, 0.01f);
    EXPECT_EQ(runs[3], (Text::Run{"d", Color::Red()}));
    EXPECT_EQ(runs[4], (Text::Run{"e", base, 1, kTextBold}));
    // A tag that is not one keeps its text.
    EXPECT_EQ(Text::ParseRichText("1 < 2 <color=nope>x", base)[0].text, "1 < 2 <color=nope>x");
}

TEST_F(CanvasTest, RichTextSizesFacesAndOpacity) {
    const Color base = Color::White();
    struct Case {
        const char* source;
        std::vector<Text::Run> runs;
    };
    // The tag gives the opacity as two hex digits: 0xAA is 170, and 170 / 255 is about 0.667.
    const Color faint{1, 1, 1, 0xAA / 255.0f};
    const Case cases[] = {
        // The rush clock: minutes and seconds, then the milliseconds at half size.
        {"01:23<size=50%>456<size=100%>", {{"01:23", base}, {"456", base, 0.5f}}},
        {"a<size=30>b</size>c", {{"a", base}, {"b", base, 1.5f}, {"c", base}}},
        {"a<size=+4>b", {{"a", base}, {"b", base, 1.2f}}},
        {"1<b>M </b>5<b>S</b>", {{"1", base}, {"M ", base, 1, kTextBold}, {"5", base}, {"S", base, 1, kTextBold}}},
        {"<i>x<b>y</b></i>", {{"x", base, 1, kTextItalic}, {"y", base, 1, kTextBold | kTextItalic}}},
        {"<alpha=#AA>Special Thanks to Ann", {{"Special Thanks to Ann", faint}}},
        {"<b></b>same<size=100%>look", {{"samelook", base}}},
        {"<size=big>x", {{"<size=big>x", base}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The 20 is the font size that absolute and relative sizes are measured against: 30 gives
        // a scale of 1.5 and +4 gives 24 / 20 = 1.2. Percentages give their scale directly.
        const auto runs = Text::ParseRichText(c.source, base, 20);
        // Also checks that no empty runs appear and that a tag without effect does not split the
        // text: "same" and "look" come back as one run, and a closing size tag adds nothing. The
        // loop below relies on equal lengths.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_NEAR(runs[i].sizeScale, c.runs[i].sizeScale, 1e-5f);
            EXPECT_EQ(runs[i].style, c.runs[i].style);
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3f);
        }
    }

    // Drawn, the smaller run sits on the line's bottom, after the larger one, in its own size.
    GameObject* label = CreateUIObject("Clock", Box("Panel", root->transform(), {100, 100, 300, 60})->transform());
    RectOf(label)->StretchToParent();
    Text* text = label->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "01:23<size=50%>456<size=100%>";
    std::vector<DrawCommand> drawn;
    // The panel's image draws in the same frame, so only the text commands are kept.
    for (const DrawCommand& cmd : Drawn())
        if (cmd.kind == DrawCommand::Kind::Text) drawn.push_back(cmd);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "01:23");
    EXPECT_EQ(drawn[1].text, "456");
    EXPECT_FLOAT_EQ(drawn[1].fontSize, drawn[0].fontSize / 2);
    // The runs follow each other without overlap, with a slack of about one unit for the edges of
    // their boxes.
    EXPECT_GE(drawn[1].rect.x, drawn[0].rect.xMax() - 1.01f);
    // Both boxes end at the same height, so the half-size digits sit at the bottom of the line and
    // not at its top.
    EXPECT_FLOAT_EQ(drawn[1].rect.yMax(), drawn[0].rect.yMax());
    text->text = "<b>Bold</b>";
    drawn.clear();
    for (const DrawCommand& cmd : Drawn())
        if (cmd.kind == DrawCommand::Kind::Text) drawn.push_back(cmd);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].textStyle, kTextBold);
}

TEST_F(CanvasTest, ColouredLinesOfOneTextStandBelowEachOther) {
    GameObject* label = CreateUIObject("Label", Box("Panel", root->transform(), {100, 100, 300, 200})->transform());
    RectOf(label)->StretchToParent();
    Text* text = label->AddComponent<Text>();
    text->fontSize = 20;
    // The first break stands before the colour tag and the second one inside it, so lines have to
    // end both between runs and within one. The last break must not open a fourth, empty line.
    text->text = "+1 Drill\n<color=#00FF00>+2 Pick Damage\n</color>+1 Luck\n";
    const Rect box = RectOf(label)->ScreenRectTopLeft();
    // Every call draws a new frame and keeps its text commands, so it must be called again after
    // the text is changed.
    auto lines = [&] {
        std::vector<DrawCommand> out;
        for (const DrawCommand& c : Drawn())
            if (c.kind == DrawCommand::Kind::Text) out.push_back(c);
        return out;
    };
    auto cmds = lines();
    ASSERT_EQ(cmds.size(), 3u) << "three lines, the closing break adds none";
    EXPECT_EQ(cmds[0].text, "+1 Drill");
    EXPECT_EQ(cmds[1].text, "+2 Pick Damage");
    EXPECT_EQ(cmds[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(cmds[2].text, "+1 Luck");
    for (const DrawCommand& c : cmds) EXPECT_FLOAT_EQ(c.rect.x, box.x) << c.text << ": every line starts at the left";
    EXPECT_FLOAT_EQ(cmds[0].rect.y, box.y);
    EXPECT_GT(cmds[1].rect.y, cmds[0].rect.y);
    // Equal steps show that the coloured line takes the same height as the plain ones, wherever
    // its break stands.
    EXPECT_FLOAT_EQ(cmds[2].rect.y - cmds[1].rect.y, cmds[1].rect.y - cmds[0].rect.y);

    // Centred, each line is centred on its own and the block in the middle.
    text->alignment = TextAlign::MiddleCenter;
    cmds = lines();
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_NEAR(cmds[1].rect.x + cmds[1].rect.width / 2, box.x + box.width / 2, 1.0f);
    // The middle between the top of the first line and the bottom of the last must be the middle
    // of the box, so the closing break must not count towards the height of the block either.
    EXPECT_NEAR((cmds[0].rect.y + cmds[2].rect.y + cmds[2].rect.height) / 2, box.y + box.height / 2, 1.0f);
}

TEST_F(CanvasTest, TapsReachTheTopmostButtonAndRespectGroups) {
    GameObject* under = Box("Under", root->transform(), {100, 100, 200, 200});
    // Lies fully inside the first box and is the later sibling, so it is on top. The point (200,
    // 200) is in both boxes and (110, 110) only in the lower one.
    GameObject* over = Box("Over", root->transform(), {150, 150, 100, 100});
    int underClicks = 0, overClicks = 0;
    under->AddComponent<Button>()->onClick.Add(Action::Anonymous([&] { ++underClicks; }));
    Button* overButton = over->AddComponent<Button>();
    overButton->onClick.Add(Action::Anonymous([&] { ++overClicks; }));

    Tap(200, 200);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);
    Tap(110, 110);
    EXPECT_EQ(underClicks, 1);
    Tap(400, 400);  // nothing there
    EXPECT_EQ(underClicks + overClicks, 2);

    // Non-interactable: the tap is taken but does nothing.
    auto* group = over->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(200, 200);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 1);
    // Not blocking raycasts: the tap goes through to the button beneath.
    group->blocksRaycasts = false;
    // The same tap as before with only the raycast flag changed. The group is still not
    // interactable, so the upper button stays at one click while the lower one gets its second.
    Tap(200, 200);
    EXPECT_EQ(underClicks, 2);

    // Pressed tint while held, released after.
    group->blocksRaycasts = true;
    group->interactable = true;
    // The press is sent by hand, because Tap completes a click and the tint has to be read while
    // the pointer is still down.
    Input::BeginFrame();
    Input::PointerDown(200, 200);
    Frames(1);
    EXPECT_TRUE(overButton->IsPressed());
    EXPECT_EQ(over->GetComponent<Image>()->stateTint, overButton->pressedColor);
    // Released elsewhere: no click.
    Input::BeginFrame();
    // The point lies outside both buttons, so the release ends the press without a click and the
    // count stays at 1.
    Input::PointerUp(10, 10);
    Frames(1);
    EXPECT_FALSE(overButton->IsPressed());
    EXPECT_EQ(overClicks, 1);
}

// A control asks every frame whether the groups above let it take input (its tint shows it); the
// answer must follow every way the groups above can change, one frame after the other.
TEST_F(CanvasTest, AControlsGroupsAboveFollowEveryChange) {
    GameObject* outer = Box("Outer", root->transform(), {0, 0, 400, 400});
    GameObject* inner = Box("Inner", outer->transform(), {0, 0, 300, 300});
    GameObject* elsewhere = Box("Elsewhere", root->transform(), {0, 0, 100, 100});
    GameObject* control = Box("Control", inner->transform(), {10, 10, 50, 50});
    auto* button = control->AddComponent<Button>();
    // The step that adds the group fills this in. The lambdas hold it by reference, so the whole
    // list can be built while it is still null.
    CanvasGroup* shut = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
        bool interactable;
    };
    // The steps build on each other and only work in this order. The outer group stays shut from
    // its re-enabling up to the last step, so the answers in between depend on what shields the
    // control: a nearer group that ignores parents, or another parent.
    const std::vector<Step> steps = {
        {"no groups", [] {}, true},
        {"a group above, shut", [&] { (shut = outer->AddComponent<CanvasGroup>())->interactable = false; }, false},
        {"its flag opened", [&] { shut->interactable = true; }, true},
        {"its flag shut again", [&] { shut->interactable = false; }, false},
        {"disabled", [&] { shut->set_enabled(false); }, true},
        {"enabled", [&] { shut->set_enabled(true); }, false},
        {"a nearer group ignores the ones above",
         [&] { inner->AddComponent<CanvasGroup>()->ignoreParentGroups = true; }, true},
        {"the nearer one stops ignoring", [&] { inner->GetComponent<CanvasGroup>()->ignoreParentGroups = false; }, false},
        {"moved out from under them", [&] { control->transform()->SetParent(elsewhere->transform(), false); }, true},
        {"a shut group on the new parent, added in another tree first",
         [&] {
             // The control and its ancestors stay where they are in this step. Only a component is
             // added to the parent, after an unrelated object has been made, and the answer must
             // still turn.
             Box("Unrelated", root->transform(), {0, 0, 1, 1});
             elsewhere->AddComponent<CanvasGroup>()->interactable = false;
         },
         false},
        {"back under the first ones, the new parent's group destroyed",
         [&] {
             // The answer stays false, but for another reason: it now comes from the outer group
             // again and no longer from the one being destroyed.
             control->transform()->SetParent(inner->transform(), false);
             Object::Destroy(elsewhere->GetComponent<CanvasGroup>());
         },
         false},
        {"the shut outer group destroyed", [&] { Object::Destroy(shut); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        Frames(1);
        EXPECT_EQ(button->IsInteractable(), step.interactable);
        // The button's own answer must agree with the state worked out for its object, so one of
        // them cannot go stale unnoticed.
        EXPECT_EQ(button->IsInteractable(), GroupStateOf(control).interactable);
        // A destroyed group goes at the end of its frame, after that frame's tint: the next shows it.
        Frames(1);
        EXPECT_EQ(control->GetComponent<Image>()->stateTint, step.interactable ? button->normalColor : button->disabledColor);
    }
}

struct DragRecorder : Component, IPointerHandler {
    std::vector<std::string> log;
    Vector2 total;
    // Declines clicks and takes every other kind, so the log can show presses and drags that reach
    // this object while a button may still take the click.
    bool HandlesPointer(PointerEventKind k) const override { return k != PointerEventKind::Click; }
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    // Sums the movement over all drag events, which shows whether any part of it is lost or
    // reported twice.
    void OnDrag(PointerEventData& d) override {
        log.push_back("drag");
        total = total + d.delta;
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

TEST_F(CanvasTest, DragsPastTheThresholdInsteadOfClicking) {
    GameObject* area = Box("Area", root->transform(), {0, 0, 540, 960});
    auto* rec = area->AddComponent<DragRecorder>();
    int clicks = 0;
    // The button sits on a child; the drag goes up to the area.
    GameObject* child = Box("Child", area->transform(), {100, 100, 100, 100});
    // The press lands on this button. It takes no drags, so these have to be offered to the object
    // above.
    child->AddComponent<Button>()->onClick.Add(Action::Anonymous([&] { ++clicks; }));
    Input::BeginFrame();
    Input::PointerDown(150, 150);
    // Three units are too few to begin a drag, so this frame must leave the log empty.
    Input::PointerMove(153, 150);  // under the threshold
    Frames(1);
    Input::BeginFrame();
    // Goes past the threshold and gives "begin" and the first "drag". The second move in the same
    // frame gives a "drag" of its own, so moves are not merged.
    Input::PointerMove(150, 250);
    Input::PointerMove(150, 300);
    Frames(1);
    Input::BeginFrame();
    Input::PointerUp(150, 300);
    Frames(1);
    // No "down" or "up" shows, since the press went to the child and only the drag came up to the
    // area.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    // The sum runs from (153, 150), the last point before the drag began, to (150, 300). The first
    // 3 units are not made up for, otherwise x would be 0.
    EXPECT_EQ(rec->total, Vector2(-3, 150));
    EXPECT_EQ(clicks, 0);
}

} // namespace
