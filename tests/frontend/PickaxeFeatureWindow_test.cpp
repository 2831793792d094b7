// The featured-pickaxe offer in the window, over the booted game: after a chest opening the offer
// pops up with the chest, the featured pickaxe, its runic price and countdown; buying it opens the
// pickaxe chest, which gives the pickaxe. The chest tab's row of the offer. Screenshots.
#include "backend/PFServerTime.h"
#include "chests/ChestController.h"
#include "core/Common.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/WindowTest.h"
#include "items/RunicDust.h"
#include "mining/BootedGame.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeFeatureController.h"
#include "pickaxes/UIPickaxeFeatureChest.h"
#include "pickaxes/UIPickaxeFeaturePopup.h"
#include "progression/RecordsController.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataStore.h"
#include "support/ChestOpenings.h"
#include "ui/ScreenNames.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {

class PickaxeFeatureWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        GameData::biomesUnlocked[1] = true;  // chests are open past the first biome
        // An offer of Clay for the next hour and a half, on the server's clock.
        const int64_t now = Brelvox::Common::ToUnixTime(Clock::UtcNow());
        PFServerTime::SetupServerTime(now);
        PickaxeFeatureController::SetupPickaxeFeatureFromPayload(
            "{\"startTime\":" + std::to_string(now - 60) + ",\"endTime\":" + std::to_string(now + 5400) +
            ",\"pickaxeFeatured\":" + std::to_string(EnumToInt(Pickaxe::Clay)) + "}");
        ASSERT_TRUE(PickaxeFeatureController::FeatureActive());
    }
};

TEST_F(PickaxeFeatureWindowTest, TheOfferFollowsAChestOpeningAndBuyingItGivesThePickaxe) {
    // The eighth chest opened prompts the offer (the special offer's upsell is not due).
    GameData::specialOfferNextPrompt = 1000;
    RecordsController::SetRecord(Record::ChestsOpened, 7);
    ASSERT_NE(ChestController::instance(), nullptr);
    ChestController::instance()->StartChestOpen(ChestSize::iron, false, false);
    EXPECT_EQ(tw::test::CloseChestOpenings(), 1);
    Step(40);
    auto* popup = UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isRunicCost);
    EXPECT_EQ(popup->RunicCostText->text, "500");
    EXPECT_FALSE(popup->ExpireTimer->text.empty());
    Shot("pickaxe-feature-popup.png");

    RunicDust::Setup(750);
    ASSERT_FALSE(PickaxeController::IsUnlocked(Pickaxe::Clay));
    ClickOn(popup->RunicCostRoot->transform()->parent()->gameObject(), 5);
    Step(60);
    EXPECT_EQ(RunicDust::GetCount(), 250);
    EXPECT_TRUE(PickaxeController::IsUnlocked(Pickaxe::Clay)) << "the pickaxe chest gave it";
    EXPECT_FALSE(PickaxeFeatureController::FeatureActive());
    EXPECT_EQ(UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>(), nullptr);
    Shot("pickaxe-feature-bought.png");
}

// A bare screen holding the row where the chest tab will, shown as the chest tab shows it.
constexpr const char* kTabStandIn = "ChestTabStandIn";
void RegisterTabStandIn() {
    Resources::RegisterTemplate(ScreenNames::TemplatePath(kTabStandIn), [](Transform* parent) {
        GameObject* root = ScreenTemplates::ScreenRoot(parent, kTabStandIn, false);
        root->SetActive(false);
        root->AddComponent<UIScreenManager::UIScreen>()->isModal = true;
        UIPickaxeFeatureChest* row = UIPickaxeFeatureChest::CreateRow(root->transform());
        RectOf(row->gameObject())->anchoredPosition = {0, 120};
        root->SetActive(true);
        return root;
    });
}

TEST_F(PickaxeFeatureWindowTest, TheChestTabRowShowsTheChestThePickaxeAndTheTimeLeft) {
    RegisterTabStandIn();
    UIScreenManager::Instance->Show(kTabStandIn);
    Step(3);
    auto* row = Object::FindObjectOfType<UIPickaxeFeatureChest>();
    ASSERT_NE(row, nullptr);
    row->ChestMenuShow();
    Step(30);
    ASSERT_TRUE(row->root->activeSelf());
    EXPECT_TRUE(row->pickaxeIconRoot->activeSelf());
    EXPECT_FALSE(row->expireText->text.empty());
    Shot("pickaxe-feature-row.png");
    ClickOn(row->root.get(), 40);
    EXPECT_NE(UIScreenManager::Instance->GetScreenComponent<UIPickaxeFeaturePopup>(), nullptr);
}

} // namespace
