// The legacy redeem box in the window at a phone's, a small and a landscape window's size, opened
// as a developer opens it (the test menu's popups, "Redeem Box"): closed with the egg hunt's egg,
// typed into (an S typed into the code is a letter, not a shake of the device that mines, and a
// space is a space, not the test menu's screenshot), waiting with its dots, and
// with "X_X" and the success text; each of its texts stays inside its panel. Screenshots:
// redeem-box-<size>-closed, -typed, -dots, -failed, -success.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WindowTest.h"
#include "core/GameModule.h"
#include "debug/DebugCommands.h"
#include "debug/GUITest.h"
#include "engine/MainThreadQueue.h"
#include "events/EventSchedule.h"
#include "mining/BootedGame.h"
#include "services/RedeemCodePopup.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPicks.h"
#include "support/FakeMakerWebApi.h"
#include "ui/GUIextensions.h"
#include "ui/PopupViewController.h"

namespace {

using engine::Rect;
using tw::test::FakeMakerWebApi;

struct BoxSize {
    int w, h;
};

class RedeemBoxWindowTest : public tw::test::WindowTest, public ::testing::WithParamInterface<BoxSize> {
protected:
    void SetUp() override {
        openAtSetUp = false;
        WindowTest::SetUp();
        Open(GetParam().w, GetParam().h);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        // The start keeps the game upright; the player then drags the window to its shape.
        engine::Screen::SetResolution(GetParam().w, GetParam().h, false);
        Step(60);
        ASSERT_EQ(GUIextensions::IsLandscape, GetParam().w > GetParam().h);
        GameModules::RegisterDebugCommands();
        ASSERT_FALSE(DebugCommands::RunInMainScene("testmenu", {}));
        Step(2);
        menu = GUITest::Instance.get();
        ASSERT_NE(menu, nullptr);
        api = &FakeMakerWebApi::Install();
        GameData::setUserID("player-5");
    }
    std::string Name(const char* state) const {
        return "redeem-box-" + std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h) + "-" + state + ".png";
    }
    void ClickSlot(int slot) {
        const Rect r = menu->buttonLocations[static_cast<size_t>(slot)];
        ClickAt(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    }
    void ClickPart(const std::shared_ptr<PopupView::TweenRect>& part, int framesAfter = 3) {
        const engine::Vector2 c = part->rect.center();
        ClickAt(static_cast<int>(c.x), static_cast<int>(c.y), framesAfter);
    }
    // Opened from the test menu's popups, the menu hidden again, the entry animation over.
    RedeemCodePopup* OpenFromTheMenu() {
        menu->hidebuttons = false;
        Step(2);
        ClickSlot(4);  // "POPUPS"
        ClickSlot(4);  // "Redeem Box"
        menu->hidebuttons = true;
        Seconds(0.6);
        PopupViewController* queue = PopupViewController::Find();
        return queue ? dynamic_cast<RedeemCodePopup*>(queue->currentView.get()) : nullptr;
    }
    // The box's texts (drawn after its panel and centred on it, so not the test menu's hint in
    // front of everything) that run out of the panel.
    static std::vector<std::string> TextsOutside(const Rect& panel) {
        const auto& commands = engine::Graphics::LastFrame().Commands();
        size_t from = commands.size();
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].kind == engine::DrawCommand::Kind::FillRect && commands[i].rect == panel) from = i;
        std::vector<std::string> out;
        for (size_t i = from; i < commands.size(); ++i) {
            const engine::DrawCommand& c = commands[i];
            const Rect& r = c.rect;
            if (c.kind != engine::DrawCommand::Kind::Text || !panel.Contains(r.center())) continue;
            if (r.x < panel.x || r.xMax() > panel.xMax() || r.y < panel.y || r.yMax() > panel.yMax()) out.push_back(c.text.str());
        }
        return out;
    }

    // The screenshots the test menu's space key took.
    int TestMenuScreenshots() const { return FilesStartingWith("tunnelwight-screenshot"); }

    GUITest* menu = nullptr;
    FakeMakerWebApi* api = nullptr;
};

TEST_P(RedeemBoxWindowTest, OpenedFromTheTestMenuTypedIntoAndAnswered) {
    tw::test::Process({{"easter", -10, 86400, 3}});  // the egg hunt hides an egg in the box
    Step(2);
    RedeemCodePopup* box = OpenFromTheMenu();
    ASSERT_NE(box, nullptr) << "the test menu's popups open the box";
    ASSERT_TRUE(box->eggEnabled);
    Shot(Name("closed"));
    EXPECT_EQ(TextsOutside(box->backgroundRect->rect), std::vector<std::string>{});

    const double picks = GameData::currentPicks;
    ClickPart(box->textField);
    Seconds(0.5);
    Type("SSS PRING25ABCDE");
    Step(10);
    EXPECT_EQ(box->inputString, "SSS PRING25A") << "twelve characters";
    EXPECT_EQ(GameData::currentPicks, picks) << "the S keys typed, they did not shake the device";
    EXPECT_EQ(TestMenuScreenshots(), 0) << "the space typed, it did not take the test menu's screenshot";
    Shot(Name("typed"));
    EXPECT_EQ(TextsOutside(box->backgroundRect->rect), std::vector<std::string>{});

    struct Answer {
        const char* state;
        bool genuine;
    };
    for (const Answer& a : {Answer{"failed", false}, Answer{"success", true}}) {
        SCOPED_TRACE(a.state);
        if (a.genuine) {
            box = OpenFromTheMenu();
            ASSERT_NE(box, nullptr);
            ClickPart(box->textField);
            Seconds(0.5);
            Type("WELCOME");
            Step(3);
        }
        api->hold = true;
        api->answer = [a](const FakeMakerWebApi::Request& r) {
            return a.genuine ? FakeMakerWebApi::Signed(r, R"({"item":"nosuchtype"})", "player-5")
                             : platform::MakerWebApi::Response{400, {{"x-brelvox-error", "CODE_EXPIRED"}}, "{}", ""};
        };
        ClickPart(box->redeemButton, 2);
        ASSERT_TRUE(box->processingCode);
        Step(30);
        if (!a.genuine) Shot(Name("dots"));
        EXPECT_EQ(TextsOutside(box->backgroundRect->rect), std::vector<std::string>{});
        api->Release();
        engine::WorkerThreads::JoinAll();
        Step(3);
        Shot(Name(a.state));
        EXPECT_EQ(TextsOutside(box->backgroundRect->rect), std::vector<std::string>{});
        Seconds(2.0);
        EXPECT_EQ(PopupViewController::Find()->currentView, nullptr) << "the box closed after its result";
        PressEscape(30);  // the failure's popup
    }
    Type(" ");
    Step(3);
    EXPECT_EQ(TestMenuScreenshots(), 1) << "with no field taking the keys the space is the test menu's screenshot";
}

std::string BoxSizeLabel(const ::testing::TestParamInfo<BoxSize>& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RedeemBoxWindowTest,
                         ::testing::Values(BoxSize{540, 960}, BoxSize{320, 480}, BoxSize{960, 600}), BoxSizeLabel);

} // namespace
