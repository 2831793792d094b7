// The whole load of a record into the game: a snapshot loaded into a fresh game snapshots the
// same, every version's golden file loads into a playable state, and values no game can use
// become ones it can.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <limits>

#include "abilities/SkillController.h"
#include "core/GameStateReset.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "pickaxes/PickaxeGO_Controller.h"
#include "save/SaveTest.h"
#include "save/SaveTestRecords.h"
#include "save/SaveVersion.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPickaxes.h"
#include "state/GameDataPicks.h"
#include "state/GameDataSession.h"
#include "state/GameDataSettings.h"

namespace {

namespace fs = std::filesystem;

class LoadDataTest : public tw::test::SaveTest {
protected:
    // A new process: nothing of the game before survives.
    void Fresh() {
        FreshGame();
        BlockCatalog::RegisterResources();
        BiomeController::Init();
    }
    // The start of play's share of a load: the saved pickaxe equipped.
    static void StartPlay() { PickaxeGO_Controller::setActivePickaxe(GameData::_activePickaxe, false, false, true); }
};

TEST_F(LoadDataTest, ASnapshotLoadedIntoAFreshGameSnapshotsTheSame) {
    // A game that has been played a little (after its own load): picks, blocks, a pickaxe, a
    // biome, records, gear, settings.
    GameData::loadSucceeded = true;
    GameData::currentPicks = 12'345.5;
    for (int i = 0; i < 40; ++i) GameData::AddBlockToInventory(BlockIndex::Stone, 3, true, 3);
    PickaxeController::UnlockPickaxe(Pickaxe::Stone, true);
    PickaxeController::setActivePickaxe(Pickaxe::Stone);
    GameData::biomesUnlocked[engine::EnumIndexOf(Biomes::Desert)] = true;
    GameData::ppsEquipmentLevels[2] = 7;
    GameData::updatePPS();
    RecordsController::SetRecord(Record::LifetimePicks, 99'999.0);
    GameData::gfxQualitySetting = 1;
    GameData::audioVolume = 0.25f;
    SkillController::InitSkillControllerData();  // as every load does: the hopper's skill is held at 1
    const EncryptPrefs before = EncryptPrefs::Snapshot();

    Fresh();
    GameData::LoadData(before, false);
    StartPlay();
    const EncryptPrefs after = EncryptPrefs::Snapshot();
    EncryptPrefs a = after, b = before;
    std::vector<std::string> differ;
    codec::VisitPairs(a, b, [&](const codec::Field& field, auto& got, auto& wanted) {
        const std::string name = field.name;
        if (name == "lastSaveTime" || name == "finalHash") return;
        std::string where;
        if (!tw::test::SameValue(got, wanted, name, where)) differ.push_back(where);
    });
    EXPECT_EQ(differ, std::vector<std::string>{});
}

TEST_F(LoadDataTest, EveryVersionsGoldenFileLoadsIntoAPlayableState) {
    for (std::string_view version : save_version::kAll) {
        SCOPED_TRACE(std::string(version));
        Fresh();
        const auto path = fs::path(TW_TEST_DATA_DIR) / "saves" / ("v" + std::string(version) + ".xml");
        auto record = EncryptPrefs::LoadSingleFileFromDisk(path.string());
        ASSERT_TRUE(record.has_value());
        GameData::LoadData(*record, false);
        EXPECT_TRUE(GameData::loadSucceeded);
        EXPECT_TRUE(std::isfinite(GameData::currentPicks) && GameData::currentPicks >= 0);
        EXPECT_EQ(GameData::activeBlockInventory.size(), engine::EnumCount<BlockIndex>());
        EXPECT_EQ(GameData::totalBlockInventory.size(), engine::EnumCount<BlockIndex>());
        EXPECT_EQ(GameData::pickaxesUnlocked.size(), engine::EnumCount<Pickaxe>());
        EXPECT_EQ(GameData::ppsEquipmentLevels.size(), engine::EnumCount<PPSEquipment>());
        EXPECT_EQ(GameData::seasonalItemLevels.size(), engine::EnumCount<SeasonalItem>());
        EXPECT_EQ(GameData::legacyRelicLevels.size(), 4u);
        EXPECT_TRUE(GameData::pickaxesUnlocked[engine::EnumIndexOf(Pickaxe::Wood)]);
        for (int32_t n : GameData::activeBlockInventory) ASSERT_GE(n, 0);
        // And the game it makes saves again.
        const EncryptPrefs again = EncryptPrefs::Snapshot();
        EXPECT_EQ(again.SaveVersion, "5.4");
        EXPECT_TRUE(again.finalHash.has_value());
    }
}

TEST_F(LoadDataTest, ValuesNoGameCanUseBecomeOnesItCan) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double picks;
        float volume;
        double wantPicks;
        float wantVolume;
    };
    const Case cases[] = {{-5.0, 0.5f, 0.0, 0.5f},
                          {kNaN, std::numeric_limits<float>::quiet_NaN(), 0.0, 1.0f},
                          {kInf, 3.0f, 0.0, 1.0f},
                          {-kInf, -2.0f, 0.0, 0.0f},
                          {7.5, 0.0f, 7.5, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks);
        EncryptPrefs r = EncryptPrefs::Snapshot();
        r.currentPicks = c.picks;
        r.audioVolume = c.volume;
        GameData::LoadData(r, false);
        EXPECT_EQ(GameData::currentPicks, c.wantPicks);
        EXPECT_EQ(GameData::audioVolume, c.wantVolume);
        EXPECT_EQ(engine::AudioListener::volume, c.wantVolume);
    }
}

// A volume that no form can carry (not a number, infinite, beyond a float, or no member at all) is
// the full volume a new player hears, in every form a record comes from: the save file, the
// platform's saved game and the cloud copy. It used to load as 0, a muted game, and the next save
// wrote the 0 for good.
TEST_F(LoadDataTest, AVolumeNoFormCanCarryLoadsAsTheFullVolume) {
    GameData::audioVolume = 0.25f;
    const EncryptPrefs snapshot = EncryptPrefs::Snapshot();
    const std::string xml = snapshot.ToXml().value(), json = snapshot.ToJson().value();
    const std::string xmlVolume = "<audioVolume>0.25</audioVolume>", jsonVolume = "\"audioVolume\":0.25";
    ASSERT_NE(xml.find(xmlVolume), std::string::npos);
    ASSERT_NE(json.find(jsonVolume), std::string::npos);
    auto replaced = [](std::string text, const std::string& what, const std::string& with) {
        return text.replace(text.find(what), what.size(), with);
    };
    const fs::path file = fs::path(engine::Application::PersistentDataPath()) / "tw-volume.xml";
    struct Form {
        const char* name;
        bool xml;
        std::optional<EncryptPrefs> (*read)(const std::string& text, const fs::path& file);
    };
    const Form forms[] = {
        {"save file", true,
         [](const std::string& text, const fs::path& at) {
             std::ofstream(at, std::ios::binary) << text;
             return EncryptPrefs::LoadSingleFileFromDisk(at.string());
         }},
        {"saved game", true, [](const std::string& text, const fs::path&) { return EncryptPrefs::CreateFromBytes(text); }},
        {"cloud copy", false, [](const std::string& text, const fs::path&) { return EncryptPrefs::CreateFromJson(text); }},
    };
    struct Bad {
        const char* name;
        const char* xml;
        const char* json;
    };
    const Bad values[] = {{"not a number", "<audioVolume>NaN</audioVolume>", "\"audioVolume\":null"},
                          {"infinite", "<audioVolume>INF</audioVolume>", nullptr},
                          {"minus infinite", "<audioVolume>-INF</audioVolume>", nullptr},
                          {"beyond a float", "<audioVolume>1e300</audioVolume>", "\"audioVolume\":1e300"},
                          {"missing", "", ""}};
    for (const Form& form : forms) {
        for (const Bad& bad : values) {
            const char* with = form.xml ? bad.xml : bad.json;
            if (!with) continue;  // JSON has no text for an infinite number
            SCOPED_TRACE(std::string(form.name) + ", " + bad.name);
            // The member's neighbours keep the text well formed when it goes (a comma in JSON).
            const std::string text = form.xml ? replaced(xml, xmlVolume, with)
                                     : *with  ? replaced(json, jsonVolume, with)
                                              : replaced(json, jsonVolume + ",", "");
            Fresh();
            const std::optional<EncryptPrefs> record = form.read(text, file);
            ASSERT_TRUE(record.has_value()) << "the rest of the record is good";
            EXPECT_EQ(record->audioVolume, 1.0f);
            GameData::LoadData(*record, false);
            EXPECT_EQ(GameData::audioVolume, 1.0f);
            EXPECT_EQ(engine::AudioListener::volume, 1.0f);
            EXPECT_EQ(EncryptPrefs::Snapshot().audioVolume, 1.0f) << "the next save writes the full volume";
        }
    }
}


} // namespace
