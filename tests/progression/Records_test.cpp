// Lifetime records: a call of the wrong kind stores nothing yet is heard, the five mirrored
// records reach the analytics user properties, and the live record text follows its record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "progression/RecordTextHelper.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"
#include "support/EngineTest.h"

namespace {

class RecordsTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RecordsController::OnRecordChange.Add(engine::Delegate<void(Record)>(this, &RecordsTest::Heard));
        Analytics::OnUserPropertyChangeCall.Add(engine::Delegate<void(const std::string&, const std::string&)>(this, &RecordsTest::Property));
    }
    void TearDown() override {
        RecordsController::OnRecordChange.Remove(engine::Delegate<void(Record)>(this, &RecordsTest::Heard));
        Analytics::OnUserPropertyChangeCall.Remove(engine::Delegate<void(const std::string&, const std::string&)>(this, &RecordsTest::Property));
        EngineTest::TearDown();
    }
    void Heard(Record r) { heard.push_back(r); }
    void Property(const std::string& name, const std::string& value) { properties.emplace_back(name, value); }

    std::vector<Record> heard;
    std::vector<std::pair<std::string, std::string>> properties;
};

TEST_F(RecordsTest, ACallOfTheOtherKindStoresNothingButIsHeard) {
    struct Case {
        const char* name;
        void (*call)();
        Record record;
    };
    const Case cases[] = {
        {"int add to a double record", [] { RecordsController::AddToRecord(Record::LifetimeBlocks, int32_t{5}); }, Record::LifetimeBlocks},
        {"double add to an int record", [] { RecordsController::AddToRecord(Record::ChestsOpened, 2.5); }, Record::ChestsOpened},
        {"int set of a double record", [] { RecordsController::SetRecord(Record::LifetimePicks, int32_t{9}); }, Record::LifetimePicks},
        {"double set of an int record", [] { RecordsController::SetRecord(Record::BossWins, 4.0); }, Record::BossWins},
        {"text set of any record", [] { RecordsController::SetRecord(Record::BossWins, std::string("7")); }, Record::BossWins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        c.call();
        EXPECT_EQ(heard, std::vector<Record>{c.record});
        EXPECT_EQ(RecordsController::GetIntRecord(c.record), 0);
        EXPECT_EQ(RecordsController::GetDoubleRecord(c.record), 0.0);
    }
}

TEST_F(RecordsTest, TheFiveMirroredRecordsSetTheirUserProperty) {
    RecordsController::SetRecord(Record::AdViews, int32_t{3});
    RecordsController::IncrementRecord(Record::LifetimeSecondsPlayed);
    RecordsController::IncrementRecord(Record::LifetimeTouches);
    RecordsController::AddToRecord(Record::ChestsOpened, int32_t{2});
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(properties, (std::vector<P>{{"AdViews", "3"}, {"LifetimeSecondsPlayed", "1"}}));
    // A call of the wrong kind still mirrors the value the record keeps.
    properties.clear();
    RecordsController::AddToRecord(Record::Prestiges, 1.5);
    EXPECT_EQ(properties, (std::vector<P>{{"Prestiges", "0"}}));
}

TEST_F(RecordsTest, RecordAsStringFollowsTheRecordsKind) {
    RecordsController::AddToRecord(Record::LifetimePicks, 12.5);
    RecordsController::SetRecord(Record::BossWins, int32_t{-4});
    EXPECT_EQ(RecordsController::GetRecordAsString(Record::LifetimePicks), "12.5");
    EXPECT_EQ(RecordsController::GetRecordAsString(Record::BossWins), "-4");
    EXPECT_EQ(RecordsController::GetRecordAsString(Record::MissionsCompleted), "0");
}

TEST_F(RecordsTest, RecordTextFollowsItsRecordOnly) {
    engine::LocalizationManager::AddTerms("English", {{"TEST/WINS", "Wins:"}});
    engine::GameObject* go = engine::GameObject::Create("RecordText");
    auto* text = go->AddComponent<engine::Text>();
    auto* helper = go->AddComponent<RecordTextHelper>();
    helper->textComponent = text;
    helper->prefixTerm = "TEST/WINS";
    helper->_recordType = Record::BossWins;
    RecordsController::SetRecord(Record::BossWins, int32_t{2});
    Frames(1);
    EXPECT_EQ(text->text, "Wins: 2");
    const size_t listening = RecordsController::OnRecordChange.Count();
    RecordsController::IncrementRecord(Record::BossWins);
    EXPECT_EQ(text->text, "Wins: 3");
    text->text = "untouched";
    RecordsController::IncrementRecord(Record::ChestsOpened);
    EXPECT_EQ(text->text, "untouched");
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(RecordsController::OnRecordChange.Count(), listening - 1);
}

} // namespace
