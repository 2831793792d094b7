// The platform's saved games as a way back: the picker after a sign-in, the saved game opened by
// its name, and a record that is further on loading at once or after a question.
#include <gtest/gtest.h>

#include <map>

#include "CloudSaveTest.h"
#include "backend/CloudRecovPopup.h"
#include "backend/PlatformCloudSave.h"
#include "engine/Clock.h"
#include "engine/ui/Text.h"
#include "mining/BootedGame.h"
#include "platform/GameServices.h"
#include "platform/SavedGames.h"
#include "platform/Service.h"
#include "state/GameDataAccounts.h"
#include "state/GameDataPickaxes.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"
#include "support/FakeGameServices.h"
#include "ui/UIScreenManager.h"

namespace {

using platform::SavedGames;

// Saved games whose picker answers with `choice`; opens and reads come from `bytes` by name.
class FakeSavedGames : public SavedGames {
public:
    std::optional<SavedGame> choice;  // none: the picker is closed
    // A name missing from this map fails both to open and to read.
    std::map<std::string, std::string> bytes;
    // Calls are recorded as short strings, so one comparison covers the name and the options
    // together.
    std::vector<std::string> pickers, opened;
    // A title "T" with 5 entries and deleting allowed is recorded as "T/5/delete". The callback
    // runs before this returns, so a test needs no frames for the picker itself.
    void ShowSelectUI(const std::string& title, int maxDisplayed, bool allowCreate, bool allowDelete,
                      std::function<void(SelectStatus, const SavedGame&)> onDone) override {
        pickers.push_back(title + "/" + std::to_string(maxDisplayed) + (allowCreate ? "/create" : "") +
                          (allowDelete ? "/delete" : ""));
        onDone(choice ? SelectStatus::Selected : SelectStatus::Cancelled, choice.value_or(SavedGame{}));
    }
    void Open(const std::string& name, ConflictResolution policy, std::function<void(std::optional<SavedGame>)> onDone) override {
        // The name is recorded before the lookup, so a test can see what was asked for even when
        // nothing is found.
        opened.push_back(name + (policy == ConflictResolution::LongestPlaytime ? "/longest" : "/recent"));
        onDone(bytes.count(name) ? std::optional<SavedGame>(SavedGame{name}) : std::nullopt);
    }
    void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> onDone) override {
        auto it = bytes.find(game.name);
        onDone(it == bytes.end() ? std::nullopt : std::optional<std::string>(it->second));
    }
    // Writing stores nothing and reports failure, so bytes changes only when a test sets it.
    void Write(const SavedGame&, const std::string&, std::function<void(bool)> onDone) override {
        if (onDone) onDone(false);
    }
    std::vector<SavedGame> List() const override { return {}; }
};

class PlatformCloudSaveTest : public tw::test::CloudSaveTest {
protected:
    void SetUp() override {
        CloudSaveTest::SetUp();
        // The service takes ownership of the fake and games merely points at it. Both fakes go in
        // before the boot, so the game starts with them in place.
        games = &platform::Service<SavedGames>::Install(std::make_unique<FakeSavedGames>());
        services = &tw::test::FakeGameServices::Install();
        LogIn();
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Frames(n); }));
        Settle();
        // Each test begins signed out whatever the boot did, and the cleared call list makes later
        // counts cover the test's own actions only.
        GameData::UserAchievementAuth = false;
        backend->calls.clear();
    }
    // Gives null when there is no queue, no current view, or a view of another type, so a null
    // means that this question is not showing.
    CloudRecovPopup* Question() const {
        PopupViewController* queue = PopupViewController::Find();
        return queue ? dynamic_cast<CloudRecovPopup*>(queue->currentView.get()) : nullptr;
    }
    std::string PopupText() const {
        auto* p = UIScreenManager::Instance->GetScreenComponent<UISimplePopup>();
        return p && p->titleText ? p->titleText->text : std::string();
    }

    FakeSavedGames* games = nullptr;
    tw::test::FakeGameServices* services = nullptr;
};

TEST_F(PlatformCloudSaveTest, AChosenRecordLoadsWhenFurtherOnAndAsksWhenItHoldsFewerPurchases) {
    // With two purchases here, a record holding 2 loads at once and one holding 1 brings up the
    // question.
    RecordsController::SetRecord(Record::IAPsPurchasedValid, 2);
    struct Case {
        const char* name;
        std::string bytes;
        bool question;
        int32_t levelsAfter;  // added to the game's own
    };
    const Case cases[] = {
        {"further on, as many purchases", BytesFurtherOn(4, 2), false, 4},
        {"not further on", BytesFurtherOn(0, 2), false, 0},
        {"further on, fewer purchases", BytesFurtherOn(4, 1), true, 4},
        {"not a record", "<Prefs><broken", false, 0},
    };
    const int32_t levels = GameData::pickaxeLevels[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted record leaves the level 4 higher, which would make the next record no longer
        // further on.
        GameData::pickaxeLevels[0] = levels;
        backend->calls.clear();
        games->choice = SavedGames::SavedGame{"phone"};
        games->bytes = {{"phone", c.bytes}};
        PlatformCloudSave::DownloadPopup();
        Settle();
        EXPECT_EQ(games->pickers.back(), "Save game progress/5/delete");
        EXPECT_EQ(games->opened.back(), "phone/longest");
        // This must be an assertion that stops the test, since the lines below use the question
        // without checking for null.
        ASSERT_EQ(Question() != nullptr, c.question);
        if (c.question) {
            EXPECT_EQ(Question()->title, "Save Conflict");
            EXPECT_EQ(Question()->message,
                      "Google Play Games\nfound save with\nfurther progression.\n\nWould you like to recover\nthis progress?");
            Question()->OnYes();  // no are-you-sure step
        }
        // Gives a load time to finish, and gives the cases that should change nothing time to go
        // wrong.
        RunFor(2.0);
        Settle();
        EXPECT_EQ(GameData::pickaxeLevels[0], levels + c.levelsAfter);
        EXPECT_EQ(backend->Calls("CheckAndSave") > 0, c.question) << "a recovered game is sent to the cloud at once";
        if (c.question) {
            // The save travels as a JSON string inside the JSON arguments, so it is parsed twice.
            // The save call must be the last one recorded.
            const auto sent = Json::parse(Json::parse(backend->calls.back().argumentsJson).at("saveData").get<std::string>());
            EXPECT_EQ(sent.at("pickaxeLevels").at(0), levels + c.levelsAfter) << "the recovered game, not the old one";
        }
    }
    GameData::pickaxeLevels[0] = levels;

    // A tampered record is refused.
    std::string tampered = BytesFurtherOn(4, 2);
    const std::string element = "<TotalBlocks>";
    const auto at = tampered.find(element);
    ASSERT_NE(at, std::string::npos);
    // A 9 is put in front of the number, so 120 would become 9120. The element stays well formed,
    // and the record is otherwise one that loads at once, so the refusal is down to the changed
    // content. The picker's choice is still "phone" from the loop.
    tampered.insert(at + element.size(), "9");
    games->bytes = {{"phone", tampered}};
    PlatformCloudSave::DownloadPopup();
    RunFor(2.0);
    EXPECT_EQ(GameData::pickaxeLevels[0], levels);
}

TEST_F(PlatformCloudSaveTest, ThePickerNeedsASignInAndAnUnnamedGameGetsATimeName) {
    // Refused sign-in: the error, no picker.
    services->signInSucceeds = false;
    PlatformCloudSave::DownloadPopup();
    Settle();
    EXPECT_TRUE(games->pickers.empty());
    EXPECT_EQ(PopupText(), "Cloud Error");

    // Signed in once, the next opening asks no more; a closed picker opens nothing.
    services->signInSucceeds = true;
    PlatformCloudSave::DownloadPopup();
    EXPECT_TRUE(GameData::UserAchievementAuth);
    PlatformCloudSave::DownloadPopup();
    // The refused attempt and the successful one make two; the third opening shows the picker
    // without another sign-in.
    EXPECT_EQ(services->signIns, 2);
    EXPECT_EQ(games->pickers.size(), 2u);
    EXPECT_TRUE(games->opened.empty());

    // A selected game with an empty name, unlike the closed picker above, does lead to an open,
    // under a name made up on the spot.
    games->choice = SavedGames::SavedGame{};
    PlatformCloudSave::DownloadPopup();
    ASSERT_EQ(games->opened.size(), 1u);
    // Cuts off the policy that the fake appended after the slash.
    const std::string name = games->opened[0].substr(0, games->opened[0].find('/'));
    ASSERT_GT(name.size(), 4u);
    EXPECT_EQ(name.substr(0, 4), "save");
    // The digits after "save" are a 64-bit number. The mask keeps its low 62 bits, so the top two
    // do not affect the comparison. The match is tick for tick, so no frames are run between the
    // opening and this reading of the clock.
    const int64_t binary = std::stoll(name.substr(4));
    EXPECT_EQ(binary & ((int64_t{1} << 62) - 1), engine::Clock::LocalNow().Ticks()) << "the local time's ticks";
}

} // namespace
