/*
 * Draws frames of small scenes and checks the camera components through the list of draw commands
 * each frame leaves behind. Tests set up objects, run Frames and then pick commands by colour, so
 * the objects in a scene are told apart by giving them different colours. FillsOf collects the
 * filled rectangles of one colour, and Extent joins them into the box that the shape covers on
 * screen. The shake test reads the camera's transform instead of the commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CameraShaker.h"
#include "engine/Render.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/ScreenOverlay.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The fixed screen size puts the middle of the view at pixel (270, 480), which the position checks
// count on.
class CameraHelpersTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
    }
    // The frame's fills in one colour.
    static std::vector<Rect> FillsOf(Color c) {
        std::vector<Rect> out;
        for (const DrawCommand& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::FillRect && cmd.color == c) out.push_back(cmd.rect);
        return out;
    }
    static Rect Extent(const std::vector<Rect>& rs) {
        // The start values are inverted so that the first rectangle replaces all four. An empty
        // list leaves a width of -2e9 around a centre of 0, so a missing shape fails the size and
        // position checks.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Rect& r : rs) {
            x0 = std::min(x0, r.x);
            y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.xMax());
            y1 = std::max(y1, r.yMax());
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_F(CameraHelpersTest, ShakeMovesTheViewWhileItLastsAndRecordsItsValues) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 1, -10};
    cam->AddComponent<Camera>();
    auto* shaker = cam->AddComponent<CameraShaker>();
    ASSERT_EQ(CameraShaker::Instance(), shaker);

    shaker->ShakeOnce(3, 16.29f, 0.5f, 0.5f, {0.4f, 0.15f, 0}, {0, 0, 0});
    ASSERT_TRUE(shaker->LastShake());
    EXPECT_FLOAT_EQ(shaker->LastShake()->magnitude, 3);
    EXPECT_FLOAT_EQ(shaker->LastShake()->roughness, 16.29f);
    EXPECT_FLOAT_EQ(shaker->LastShake()->fadeInDuration, 0.5f);
    EXPECT_FLOAT_EQ(shaker->LastShake()->fadeOutDuration, 0.5f);
    float widest = 0;
    // 30 frames of 0.02 s make 0.6 s: past the 0.5 s fade-in and inside the fade-out, so the shake
    // is still listed afterwards. The widest swing is kept because the offset in a single frame
    // may be near zero.
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.02);
        Vector3 p = cam->transform()->localPosition;
        widest = std::max(widest, std::fabs(p.x));
        EXPECT_FLOAT_EQ(p.z, -10);  // no influence on z
    }
    EXPECT_GT(widest, 0.05f);
    EXPECT_EQ(shaker->ShakeInstances().size(), 1u);
    Frames(30, 0.02);  // past fade-in and fade-out
    EXPECT_TRUE(shaker->ShakeInstances().empty());
    // The camera must be back at its starting place of x = 0, y = 1, with no drift left from 1.2 s
    // of shaking.
    EXPECT_NEAR(cam->transform()->localPosition.x, 0, 1e-5f);
    EXPECT_NEAR(cam->transform()->localPosition.y, 1, 1e-5f);
    // Counts the shakes started, so it stays at 1 after the list of running ones has emptied.
    EXPECT_EQ(shaker->ShakeCount(), 1);

    // Another mover keeps its say; disabling the shaker takes its part back.
    shaker->ShakeOnce(1, 5, 0, 2);
    // 0.1 s into a 2 s fade-out, so the shake still has an offset to take back when it is
    // disabled.
    Frames(5, 0.02);
    // Stands for other code that moves the camera during a shake. The shaker may remove its own
    // offset but not put back a remembered position: 1 + 2 = 3 must remain, where a restore would
    // give 1.
    cam->transform()->localPosition.y += 2;
    shaker->set_enabled(false);
    EXPECT_NEAR(cam->transform()->localPosition.y, 3, 1e-5f);
    EXPECT_NEAR(cam->transform()->localPosition.x, 0, 1e-5f);
    // The newest shaker is the shared one.
    auto* second = GameObject::Create("Rig")->AddComponent<CameraShaker>();
    EXPECT_EQ(CameraShaker::Instance(), second);
}

TEST_F(CameraHelpersTest, OverlayCoversTheScreenByItsStrengthProperty) {
    auto* frost = GameObject::Create("Frost")->AddComponent<ScreenOverlay>();
    frost->look = "Frost";
    frost->tint = {0.8f, 0.9f, 1, 0.8f};
    // Names the property that sets the overlay's strength; until it is given a value the overlay
    // draws nothing.
    frost->strengthProperty = "_BlendAmount";
    Frames(1);
    EXPECT_TRUE(Graphics::LastFrame().Commands().empty());  // no strength yet
    struct Case {
        float value;
        float alpha;  // of the whole-screen layer
    } cases[] = {{0.5f, 0.2f}, {1, 0.4f}, {3, 0.4f}};
    // The layer's alpha is half the tint's alpha times the strength, which is capped at 1: 0.8 ×
    // 0.5 / 2 = 0.2, while strengths 1 and 3 both give 0.4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        frost->SetFloat("_BlendAmount", c.value);
        Frames(1);
        auto fills = FillsOf({0.8f, 0.9f, 1, c.alpha});
        ASSERT_FALSE(fills.empty());
        EXPECT_EQ(fills.front(), (Rect{0, 0, 540, 960}));
    }
    // A property that was not set reads as 0, also after another one has been.
    EXPECT_FLOAT_EQ(frost->GetFloat("_EdgeSharpness"), 0);
    frost->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(FillsOf({0.8f, 0.9f, 1, 0.4f}).empty());
}

TEST_F(CameraHelpersTest, RenderersDrawTheirColliderShapeAsTheViewSeesIt) {
    // The default view: 60 degrees of height over 960 px, from z = -10.
    const float pxPerUnit = 960 / (2 * std::tan(30 * Mathf::Deg2Rad) * 10);
    // pxPerUnit comes to about 83: the view is 2 × tan 30° × 10, or about 11.55 units, high at z =
    // 0, spread over 960 pixels. The scene has no camera object, so the default view is used.
    GameObject* disc = GameObject::Create("Mob");
    disc->AddComponent<CircleCollider2D>()->radius = 1;
    disc->AddComponent<MeshRenderer>()->color = Color::Red();
    GameObject* box = GameObject::Create("Crate");
    box->transform()->localPosition = {2, 0, 0};
    box->AddComponent<BoxCollider2D>()->size = {1, 2};
    box->AddComponent<MeshRenderer>()->color = Color::Blue();
    GameObject* far = GameObject::Create("Far");
    far->transform()->localPosition = {0, 0, 10};
    far->AddComponent<MeshRenderer>()->color = Color::Green();  // no collider: a unit square
    Frames(1);

    Rect d = Extent(FillsOf(Color::Red()));
    EXPECT_NEAR(d.center().x, 270, 1);
    EXPECT_NEAR(d.center().y, 480, 1);
    // A radius of 1 makes the disc 2 units high, about 166 pixels.
    EXPECT_NEAR(d.height, 2 * pxPerUnit, 2);
    Rect b = Extent(FillsOf(Color::Blue()));
    EXPECT_NEAR(b.center().x, 270 + 2 * pxPerUnit, 1);
    EXPECT_NEAR(b.width, pxPerUnit, 1);
    EXPECT_NEAR(b.height, 2 * pxPerUnit, 2);
    Rect f = Extent(FillsOf(Color::Green()));
    // Without a collider the shape is a unit cube around z = 10. Its near face is at 9.5, which is
    // 19.5 from the eye at -10, so one unit shrinks from 83 to about 43 pixels.
    EXPECT_NEAR(f.width, pxPerUnit * 10 / 19.5f, 1);  // its near face, about twice as far
    // Farther first: the green square is drawn under the red disc.
    const auto& cmds = Graphics::LastFrame().Commands();
    // Gives the position of the first command in a colour, or the size of the list if there is
    // none, so a missing green square fails the comparison below.
    auto firstOf = [&](Color c) {
        return std::find_if(cmds.begin(), cmds.end(), [&](const DrawCommand& x) { return x.color == c; }) - cmds.begin();
    };
    EXPECT_LT(firstOf(Color::Green()), firstOf(Color::Red()));
    // A disabled renderer draws nothing.
    disc->GetComponent<MeshRenderer>()->set_enabled(false);
    Frames(1);
    EXPECT_TRUE(FillsOf(Color::Red()).empty());
}

TEST_F(CameraHelpersTest, EachCameraDrawsItsMasksLayersAndADeeperOneDrawsOverTheMainCamerasPicture) {
    const float pxPerUnit = 960 / (2 * std::tan(30 * Mathf::Deg2Rad) * 10);
    GameObject* field = GameObject::Create("Field");
    field->AddComponent<BoxCollider2D>();
    field->AddComponent<MeshRenderer>()->color = Color::Red();
    GameObject* mob = GameObject::Create("Mob");
    mob->layer = 9;
    mob->AddComponent<BoxCollider2D>();
    mob->AddComponent<MeshRenderer>()->color = Color::Blue();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    auto* main = cam->AddComponent<Camera>();
    // The two masks complement each other: the main camera leaves out bit 9 and the mob camera
    // keeps nothing else, so an object is drawn by exactly one of them.
    main->cullingMask = ~(1 << 9);
    // A camera of its own a unit to the right, seeing only the mob's layer.
    GameObject* over = GameObject::Create("Mob Camera");
    // The sideways offset tells the cameras apart in the result. The mob at the origin appears a
    // unit, about 83 pixels, left of the middle through this camera, and in the middle through the
    // main one.
    over->transform()->localPosition = {1, 0, -10};
    auto* mobCamera = over->AddComponent<Camera>();
    mobCamera->cullingMask = 1 << 9;
    mobCamera->depth = 1;
    const auto& cmds = Graphics::LastFrame().Commands();
    // Yields the size of the list when nothing matches, which the checks on the picture further
    // down use to tell absence from position.
    auto firstOf = [&](auto match) { return std::find_if(cmds.begin(), cmds.end(), match) - cmds.begin(); };
    auto colour = [&](Color c) { return firstOf([c](const DrawCommand& x) { return x.color == c; }); };
    for (int frame = 0; frame < 2; ++frame) {  // the second from the outlines each camera kept
        SCOPED_TRACE(frame);
        Frames(1);
        EXPECT_NEAR(Extent(FillsOf(Color::Red())).center().x, 270, 1) << "the main camera's, once";
        // A box drawn by both cameras would have an extent stretching over both places, with its
        // centre between them, so the centre also shows that it was drawn once.
        EXPECT_NEAR(Extent(FillsOf(Color::Blue())).center().x, 270 - pxPerUnit, 1) << "the mob camera's, once";
    }
    // The main camera draws into a small picture: the mob camera's layer stays out of it, over it.
    main->targetTexture = std::make_shared<RenderTexture>(36, 64);
    // The picture of 36 × 64 has the aspect of the 540 × 960 screen.
    Frames(1);
    // Commands before EndTarget go into the main camera's picture and later ones go over it, so
    // red must come before this position and blue after it.
    const auto end = firstOf([](const DrawCommand& x) { return x.kind == DrawCommand::Kind::EndTarget; });
    ASSERT_LT(end, static_cast<ptrdiff_t>(cmds.size()));
    EXPECT_LT(colour(Color::Red()), end);
    EXPECT_GT(colour(Color::Blue()), end);
    // Needed beside the check above it: a missing blue box would yield the size of the list, which
    // also lies after the end marker.
    EXPECT_LT(colour(Color::Blue()), static_cast<ptrdiff_t>(cmds.size()));
}

TEST_F(CameraHelpersTest, AStillRendererRedrawsWhenItsShapeTheViewOrTheScreenChanges) {
    // A renderer keeps its outline between frames: each change below must show in the next frame.
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* renderer = crate->AddComponent<MeshRenderer>();
    renderer->color = Color::Blue();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    // Two frames, so that the second can draw from the outline kept by the first before anything
    // changes.
    Frames(2);
    const Rect still = Extent(FillsOf(Color::Blue()));
    EXPECT_NEAR(still.center().x, 270, 1);

    // The cases build on one another: a change stays in place for the cases after it, so their
    // order matters. apply makes the change, and check looks at the extent drawn in the very next
    // frame.
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::function<void(Rect)> check;
    };
    // The limits leave room for perspective. One unit to the right is about 83 pixels, well over
    // 40. Doubling the cube also brings its near face from 9.5 to 9 units away, so it grows about
    // 2.1 times; halving the lens angle on top of that makes it about 4.5 times the first width.
    // The taller screen moves the middle from 480 to 600.
    const Case cases[] = {
        {"the object moves right", [&] { crate->transform()->localPosition = {1, 0, 0}; },
         [&](Rect r) { EXPECT_GT(r.center().x, still.center().x + 40); }},
        {"the camera follows it", [&] { cam->transform()->localPosition = {1, 0, -10}; },
         [&](Rect r) { EXPECT_NEAR(r.center().x, 270, 1); }},
        {"the object grows", [&] { crate->transform()->localScale = {2, 2, 2}; },
         [&](Rect r) { EXPECT_GT(r.width, still.width * 1.8f); }},
        {"the lens narrows", [&] { cam->GetComponent<Camera>()->fieldOfView = 30; },
         [&](Rect r) { EXPECT_GT(r.width, still.width * 3.5f); }},
        {"the screen grows taller", [&] { Screen::SetSize(540, 1200); },
         [&](Rect r) { EXPECT_NEAR(r.center().y, 600, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        Frames(1);
        c.check(Extent(FillsOf(Color::Blue())));
    }
    // A new colour alone changes no shape, and the same bands come in it.
    const std::vector<Rect> blue = FillsOf(Color::Blue());
    renderer->color = Color::Green();
    Frames(1);
    EXPECT_TRUE(FillsOf(Color::Blue()).empty());
    // Comparing the whole lists also catches a band that is lost, moved or drawn in another order.
    EXPECT_EQ(FillsOf(Color::Green()), blue);
}

TEST_F(CameraHelpersTest, ARendererWithAPictureDrawsItOverItsTurnedFaceAndOneWithoutFillsItsShape) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    // The renderer's sprite field holds a resource path, so the picture is registered under that
    // path first. It is square, which lets the aspect check below tell the box's shape from the
    // picture's.
    Resources::Register("Test/Crate", Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}));
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->localRotation = Quaternion::Euler(0, 0, 30);
    crate->AddComponent<BoxCollider2D>()->size = {1, 2};
    auto* renderer = crate->AddComponent<MeshRenderer>();
    renderer->color = Color::Blue();
    // Drawn once without a picture to learn where the turned shape lies on screen.
    Frames(1);
    const Rect shape = Extent(FillsOf(Color::Blue()));

    renderer->sprite = "Test/Crate";
    Frames(1);
    EXPECT_TRUE(FillsOf(Color::Blue()).empty()) << "the picture takes the shape's place";
    std::vector<DrawCommand> pictures;
    for (const DrawCommand& cmd : Graphics::LastFrame().Commands())
        if (cmd.kind == DrawCommand::Kind::Sprite) pictures.push_back(cmd);
    ASSERT_EQ(pictures.size(), 1u);
    const DrawCommand& p = pictures[0];
    EXPECT_EQ(std::string(p.text.view()), "Test/Crate");
    EXPECT_EQ(p.color, Color::Blue()) << "tinted by the renderer's colour";
    EXPECT_NEAR(p.rotationDeg, 30, 0.5f);
    // The command carries an upright rectangle and the angle apart from it, so the ratio is the
    // box's 2 / 1. The turned shape's extent has a ratio of only about 1.2, being about 1.87 by
    // 2.23 units.
    EXPECT_NEAR(p.rect.height / p.rect.width, 2, 0.02f) << "the face unturned, at the box's own aspect";
    // Turning a box about its middle keeps the centre of its extent, so the centres can be
    // compared although the sizes differ.
    EXPECT_NEAR(p.rect.center().x, shape.center().x, 1);
    EXPECT_NEAR(p.rect.center().y, shape.center().y, 1);

    // A picture nothing paints leaves the shape in its colour, and is asked for once.
    renderer->sprite = "Test/Missing";
    // Three frames, so that a renderer asking again in each one would show a count of 3: the
    // failed lookup has to be remembered too.
    Frames(3);
    EXPECT_EQ(Extent(FillsOf(Color::Blue())), shape);
    EXPECT_EQ(Resources::LookupCount("Test/Missing"), 1);
}

} // namespace
