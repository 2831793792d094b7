// The statistics lines: a line shows once its value is positive and keeps its last positive value,
// texts are grouped or shortened, only changed texts are reported, and the derived lines (PPS
// make-up, daily streak, season, hidden eggs) follow the player state. The tab makes one view per
// line and shows only the shown lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "mining/BlockIndex.h"
#include "mining/BootedGame.h"
#include "progression/RecordsController.h"
#include "progression/StatisticsScrollView.h"
#include "progression/StatsLineView.h"
#include "progression/UIStatisticsTab.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "state/GameDataTutorials.h"
#include "state/Struts.h"
#include "support/EngineTest.h"

namespace {

using Line = StatisticsScrollView::StatLine;

std::vector<std::string> ShownTitles(const StatisticsScrollView& model) {
    std::vector<std::string> out;
    for (int32_t i : StatisticsScrollView::getActiveRows(model.statLines())) out.push_back(model.statLines()[i]->Title);
    return out;
}

const Line* Find(const StatisticsScrollView& model, const std::string& title) {
    for (const auto& l : model.statLines())
        if (l->Title == title) return l.get();
    return nullptr;
}

class StatisticsTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }, tw::test::Player::New));
    }
};

TEST(StatLineTest, UpdateRules) {
    Line line("Count", false);
    int raised = 0;
    line.OnValueChanged.Add(engine::Action::Keyed(&line, 0, [&raised] { ++raised; }));

    line.update(0);
    EXPECT_FALSE(line.Enabled) << "zero never shows a line";
    EXPECT_EQ(line.Value, "0");
    line.update(12345);
    EXPECT_TRUE(line.Enabled);
    EXPECT_EQ(line.Value, "12,345");
    EXPECT_EQ(raised, 1);
    line.update(12345);
    EXPECT_EQ(raised, 1) << "the same value again formats and reports nothing";
    line.update(0);
    EXPECT_EQ(line.Value, "12,345") << "a line keeps its last positive value";
    EXPECT_TRUE(line.Enabled);
    EXPECT_EQ(raised, 1);

    Line big("Picks", true);
    big.update(1.5e25);
    EXPECT_EQ(big.Value.back(), 'T') << "past 19 characters, the short suffixed form: " << big.Value;
    big.update(123456789.0);
    EXPECT_EQ(big.Value, "123,456,789");

    Line percent("PPS Multiplier:", false);
    percent.update(std::string("0%"));
    EXPECT_FALSE(percent.Enabled);
    percent.update(std::string("25%"));
    EXPECT_TRUE(percent.Enabled);
    EXPECT_EQ(percent.Value, "25%");
    percent.update(std::string(""));
    EXPECT_FALSE(percent.Enabled) << "an empty text hides the line";
    EXPECT_EQ(percent.Value, "25%");
}

TEST_F(StatisticsTest, ANewPlayerSeesTheFirstSixLinesAndBreakingShowsTheBlockLine) {
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    StatisticsScrollView model({}, 0);
    model.updateData();
    model.updateStatsData();
    const std::vector<std::string> expected = {"Current Picks:", "Lifetime Picks:", "Lifetime True Picks:",
                                               "Picks Per Second (PPS):", "Lifetime Blocks Broken:", "Lifetime Total Blocks:"};
    EXPECT_EQ(ShownTitles(model), expected);
    EXPECT_EQ(Find(model, "Lifetime Blocks Broken:")->Value, "0");
    // Blocks 0 to 177 have a line each, except the runic currency.
    const auto blockLines = std::count_if(model.statLines().begin(), model.statLines().end(),
                                          [](const auto& l) { return l->Title.rfind("Lifetime ", 0) == 0; });
    EXPECT_EQ(blockLines, 177 + 5) << "177 block lines and the five lifetime counts";

    RecordsController::SetRecord(Record::LifetimeBlocksBroken, 1.0);
    GameData::totalBlockInventory[0] = 3;
    model.updateStatsData();
    EXPECT_EQ(Find(model, "Lifetime Blocks Broken:")->Value, "1");
    const Line* firstBlock = model.statLines()[StatisticsScrollView::kFirstBlockLine].get();
    EXPECT_TRUE(firstBlock->Enabled);
    EXPECT_EQ(firstBlock->Value, "3");
}

TEST_F(StatisticsTest, DerivedLinesFollowThePlayerState) {
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    StatisticsScrollView model({}, 0);
    EXPECT_EQ(model.hiddenEggs, nullptr) << "no Easter when the lines were built";
    EXPECT_EQ(model.seasonLine, nullptr);

    // Treasures make the multiplier; none leaves it at 0% and hidden.
    model.updateData();
    model.updateStatsData();
    EXPECT_EQ(model.ppsPercent, 0);
    EXPECT_FALSE(Find(model, "PPS Multiplier:")->Enabled);
    EXPECT_FALSE(Find(model, "Base PPS:")->Enabled);
    std::fill(GameData::chestTreasures.begin(), GameData::chestTreasures.end(), false);
    GameData::chestTreasures[engine::EnumToInt(Struts::ChestTreasure::Cookie)] = true;  // 0.2
    model.updateData();
    EXPECT_EQ(model.ppsPercent, 20);
    model.updateStatsData();
    EXPECT_EQ(Find(model, "PPS Multiplier:")->Value, "20%");

    // The income reads as the HUD writes it (0.5 pps), not rounded to whole picks.
    for (auto [pps, shown] : {std::pair{0.5, "0.5"}, {12.04, "12"}, {1234.75, "1,234.7"}}) {
        GameData::rawPPS = pps;
        model.updateStatsData();
        EXPECT_EQ(Find(model, "Picks Per Second (PPS):")->Value, shown);
    }

    // A streak shows from two days on.
    GameData::daysRewardedStreak = 1;
    model.updateData();
    EXPECT_FALSE(model.dailyStreak->Enabled);
    GameData::daysRewardedStreak = 2;
    model.updateData();
    EXPECT_TRUE(model.dailyStreak->Enabled);
    EXPECT_EQ(model.dailyStreak->Value, "2");

    // A season that starts later gets its line at the end; it hides when the season is over.
    EventController::ACTIVE_SEASON = SpecialEvent::Easter;
    model.updateData();
    ASSERT_NE(model.seasonLine, nullptr);
    EXPECT_EQ(model.statLines().back().get(), model.seasonLine);
    EXPECT_TRUE(model.seasonLine->Enabled);
    EXPECT_EQ(model.hiddenEggs, nullptr) << "the egg line is decided when the lines are built";
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    model.updateData();
    EXPECT_FALSE(model.seasonLine->Enabled);

    // Built during Easter, the egg bundles count what was found.
    EventController::ACTIVE_SEASON = SpecialEvent::Easter;
    std::fill(GameData::easterUIEggsCollected.begin(), GameData::easterUIEggsCollected.end(), false);
    ASSERT_GE(GameData::easterUIEggsCollected.size(), 3u);
    GameData::easterUIEggsCollected[0] = GameData::easterUIEggsCollected[2] = true;
    StatisticsScrollView easter({}, 0);
    ASSERT_NE(easter.hiddenEggs, nullptr);
    EXPECT_TRUE(easter.hiddenEggs->Enabled);
    EXPECT_EQ(easter.hiddenEggs->Value, "2/" + std::to_string(GameData::easterUIEggsCollected.size()));
    EventController::ACTIVE_SEASON = SpecialEvent::None;
}

TEST_F(StatisticsTest, TheTabMakesOneViewPerLineAndShowsTheShownOnes) {
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    engine::GameObject* panel = UIStatisticsTab::BuildTab(nullptr);
    auto* tab = panel->GetComponent<UIStatisticsTab>();
    panel->SetActive(true);
    tab->SetActiveState(true);
    Frames(3);
    ASSERT_TRUE(tab->m_GUIStatScreen);
    const auto& lines = tab->m_GUIStatScreen->statLines();
    std::vector<StatsLineView*> views;
    for (engine::Transform* c : tab->layout->transform()->children())
        if (auto* v = c->gameObject()->GetComponent<StatsLineView>()) views.push_back(v);
    ASSERT_EQ(views.size(), lines.size());
    int shown = 0;
    for (StatsLineView* v : views) {
        EXPECT_EQ(v->gameObject()->activeSelf(), v->statLine->Enabled) << v->statLine->Title;
        shown += v->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 6);
    EXPECT_FALSE(tab->layout->enabled()) << "no layout work once the column is laid out";

    // A count that turns positive shows its view, with its text, on the next frame.
    RecordsController::SetRecord(Record::ChestsOpened, 12345);
    Frames(3);
    StatsLineView* chests = views[8];
    EXPECT_TRUE(chests->gameObject()->activeSelf());
    EXPECT_EQ(chests->valueText->text, "12,345");
    EXPECT_FALSE(tab->layout->enabled());
}

} // namespace
