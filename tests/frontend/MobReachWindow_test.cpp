// Mobs walking in from the sides of the field, in the window at four sizes: each one stands where
// the player sees all of it and can tap it. One from the right at the power button's height waits
// beside the button, not behind it; no HUD graphic lies over any part of a waiting mob, and a click
// on it is a hit; the first creeps' hint keeps its words off the block's label. Screenshot: a mob from the right beside the button, at each size.
#include <string>

#include "WindowTest.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobGameObject.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "mining/BiomeController.h"
#include "mining/BlockFieldView.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "ui/UIScreenManager.h"
#include "ui/UITextInfoModal.h"

using namespace engine;

namespace {

class MobReachWindowTest : public tw::test::SizedWindowTest {
protected:
    // The first UI graphic other than the field's own catchers over a point of the mob's box
    // (screen pixels, bottom-left origin), or "".
    static std::string UIOver(Vector2 p) {
        for (Graphic* g : Canvas::RaycastAll(p))
            if (const std::string& n = g->gameObject()->name(); n != "TapArea" && n != "ClickBlocker") return n;
        return "";
    }
};

TEST_P(MobReachWindowTest, EveryMobFromASideWaitsWhereItIsSeenAndTapped) {
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Screen::SetResolution(GetParam().w, GetParam().h, false);
    Step(60);
    MobControllerNew::ClearAllMobs();
    GameObject* power = GameObject::Find("PowerOutline");
    ASSERT_NE(power, nullptr);
    const Rect button = RectOf(power)->ScreenRectTopLeft();
    const CameraView view = CameraView::MainOrDefault();
    int besideTheButton = 0;
    // The side and height are the mob's own roll: enough of them to meet the button twice.
    for (int i = 0; i < 24 && besideTheButton < 2; ++i) {
        SCOPED_TRACE("mob " + std::to_string(i));
        MobControllerNew::SummonMob(MobType::Creep, 1, true, 0);
        Step(3);
        const auto mobs = MobGameObject::MobsOnScreen();
        ASSERT_EQ(mobs.size(), 1u);
        Handle<MobGameObject> mob(mobs.front()->GetComponent<MobGameObject>());
        for (int wait = 0; mob && wait < 120 && (Tween::IsTweening(mob->gameObject()) || !mob->thisCollider->enabled()); ++wait) Step(1);
        ASSERT_TRUE(mob);
        const Vector3 at = mob->transform()->position();
        const Vector2 half = mob->MobDataToUse->Size / 2;
        const Vector3 c = view.WorldToScreenPoint(at), corner = view.WorldToScreenPoint({at.x + half.x, at.y + half.y, at.z});
        const float hx = corner.x - c.x, hy = corner.y - c.y;
        const float top = static_cast<float>(Screen::height) - c.y - hy, bottom = top + 2 * hy;
        const bool fromTheRight = c.x > Screen::width / 2.0f;
        if (fromTheRight && top < button.yMax() && bottom > button.y) {
            ++besideTheButton;
            EXPECT_LE(c.x + hx, button.x) << "waits beside the button, not behind it";
            if (besideTheButton == 1) Shot("mob-beside-the-button-" + Size() + ".png");
        }
        for (float fx : {-0.9f, 0.0f, 0.9f})
            for (float fy : {-0.9f, 0.0f, 0.9f})
                EXPECT_EQ(UIOver({c.x + fx * hx, c.y + fy * hy}), "") << "over the mob at " << fx << ", " << fy;
        // The first creeps' hint ("Quick! Tap the Creep!") is a note over the field: its words
        // keep off the block's name and counts, which a small window brings up to where it stands.
        if (auto* note = UIScreenManager::Instance->GetScreenComponent<UITextInfoModal>(); note && note->wordsRect) {
            const Biome& biome = BiomeController::CurrentBiome();
            const Rect label = BlockFieldView::LabelBand(TapClickArea::BlockRect(), biome.currentBlocks.size());
            const Rect both = note->wordsRect->ScreenRectTopLeft().Intersection(label);
            EXPECT_FALSE(both.width > 2 && both.height > 2) << "the hint's words lie over the block's label";
        }
        const int32_t taps = mob->CurrentTapHealth;
        ClickAt(static_cast<int>(c.x), Screen::height - static_cast<int>(c.y), 2);
        ASSERT_TRUE(mob);
        EXPECT_EQ(mob->CurrentTapHealth, taps - 1) << "a click on it is a hit";
        MobControllerNew::ClearAllMobs();
        Step(2);
    }
    EXPECT_GE(besideTheButton, 1) << "a mob came from the right at the button's height";
}

INSTANTIATE_TEST_SUITE_P(FourSizes, MobReachWindowTest,
                         ::testing::Values(tw::test::WindowSize{540, 960}, tw::test::WindowSize{320, 480}, tw::test::WindowSize{720, 1280},
                                           tw::test::WindowSize{960, 600}),
                         [](const auto& info) { return tw::test::SizeName(info.param); });

} // namespace
