/*
 * Loads assets through records that pair a resource path with a type name, both straight from the
 * record and through a manager that hands the result to a callback. The fixture registers one
 * template under two paths, once directly and once behind a proxy, so results can be compared by
 * pointer. Background loads finish only as frames pass, which is why requests and their checks are
 * separated by Frames. Records also come from JSON here, with checks on the round trip and on the
 * error text for damaged input.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/AssetManager.h"
#include "engine/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class AssetManagerTest : public tw::test::EngineTest {
protected:
    AssetManager* manager = nullptr;
    std::shared_ptr<Template> boss;
    void SetUp() override {
        EngineTest::SetUp();
        boss = std::make_shared<Template>();
        Resources::Register("Prefabs/Bosses/Gorg", boss);
        auto proxy = std::make_shared<DelayedAssetProxy>();
        proxy->asset = boss;
        Resources::Register("Prefabs/Bosses/GorgProxy", proxy);
        // The first manager made in a test becomes AssetManager::instance; a later one must not
        // replace it.
        manager = GameObject::Create("AssetManager")->AddComponent<AssetManager>();
    }
};
} // namespace

TEST_F(AssetManagerTest, LoadsAreSharedAndBackgroundLoadsCallBackWhenDone) {
    DelayedAsset record("Prefabs/Bosses/Gorg", "GameObject");
    auto r1 = record.LoadAsync();
    auto r2 = record.LoadAsync();
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1, r2);
    // No frame has passed, so the load is still pending. In that state both reading the asset and
    // unloading the record throw instead of waiting.
    EXPECT_FALSE(r1->IsDone());
    EXPECT_THROW(r1->Asset(), std::logic_error);
    EXPECT_THROW(record.Unload(), std::logic_error);
    std::shared_ptr<Template> got;
    manager->GetAsync<Template>(record, [&](std::shared_ptr<Template> t) { got = t; });
    EXPECT_FALSE(got);
    Frames(2);
    EXPECT_EQ(got, boss);
    // Counted after the load has finished, so a rise would mean that Load looked the path up again
    // instead of using the template already fetched.
    int lookups = Resources::LookupCount("Prefabs/Bosses/Gorg");
    EXPECT_EQ(record.Load(), boss);
    EXPECT_EQ(Resources::LookupCount("Prefabs/Bosses/Gorg"), lookups) << "no second load";

    DelayedAsset loaded("Prefabs/Bosses/Gorg", "GameObject");
    loaded.Load();
    bool immediate = false;
    manager->GetAsync<Template>(loaded, [&](std::shared_ptr<Template>) { immediate = true; });
    EXPECT_TRUE(immediate) << "an asset already loaded reaches the callback inside GetAsync";
}

TEST_F(AssetManagerTest, ProxiesEmptyPathsAndWrongTypes) {
    DelayedAsset viaProxy("Prefabs/Bosses/GorgProxy", "GameObject");
    EXPECT_EQ(viaProxy.Load(), boss);
    // The record is a temporary that dies with this statement, so the request must finish and keep
    // its asset without it.
    auto request = DelayedAsset("Prefabs/Bosses/GorgProxy", "GameObject").LoadAsync();
    Frames(1);
    EXPECT_EQ(request->Asset(), boss);

    DelayedAsset empty;
    EXPECT_EQ(empty.Load(), nullptr);
    EXPECT_EQ(empty.LoadAsync(), nullptr);
    bool called = false;
    manager->GetAsync<Template>(empty, [&](std::shared_ptr<Template>) { called = true; });
    Frames(2);
    EXPECT_FALSE(called) << "an empty path never calls back";
    // Unlike a record with a load pending, an empty one can be unloaded without a throw.
    empty.Unload();

    // The path is valid and holds a template; the type name alone makes the load give null,
    // without an exception.
    DelayedAsset wrongType("Prefabs/Bosses/Gorg", "TextAsset");
    EXPECT_EQ(wrongType.Load(), nullptr);
    EXPECT_EQ(AssetManager::Get<Template>(wrongType), nullptr);

    auto* second = GameObject::Create("Second")->AddComponent<AssetManager>();
    (void)second;
    EXPECT_EQ(AssetManager::instance, manager);
}

TEST_F(AssetManagerTest, RecordsReadFromADataFileLoadTheirTemplates) {
    const auto doc = nlohmann::json::parse(R"({
        "boss": {"assetRelativePath": "Prefabs/Bosses/Gorg", "assetTypeString": "GameObject"},
        "odd": {"assetRelativePath": "Prefabs/Bosses/Gorg", "assetTypeString": "MeshOfSomeKind"},
        "catalogue": {"AssetPackages": [{"AssetKey": "Gorg", "AssetContent": {"assetRelativePath": "Prefabs/Bosses/GorgProxy",
                                                                               "assetTypeString": "GameObject"}}]}
    })");
    DelayedAsset record = DelayedAsset::FromJson(doc["boss"], "bosses.json:boss");
    std::shared_ptr<Template> got;
    manager->GetAsync<Template>(record, [&](std::shared_ptr<Template> t) { got = t; });
    Frames(2);
    EXPECT_EQ(got, boss);
    // Compared after loading, so the loaded state must not show up in the written record.
    EXPECT_EQ(record.ToJson(), doc["boss"]);

    // A type the program does not know is logged and loads none, at once or in the background.
    DelayedAsset odd = DelayedAsset::FromJson(doc["odd"], "bosses.json:odd");
    EXPECT_TRUE(Debug::Contains("unknown asset type \"MeshOfSomeKind\""));
    EXPECT_EQ(odd.Load(), nullptr);
    bool called = false;
    manager->GetAsync<Template>(odd, [&](std::shared_ptr<Template> t) {
        called = true;
        EXPECT_EQ(t, nullptr);
    });
    // Checked without running a frame: an unknown type calls back with null inside GetAsync,
    // whereas an empty path does not call back.
    EXPECT_TRUE(called);

    auto catalogue = AssetReference::FromJson(doc["catalogue"], "bosses.json:catalogue");
    ASSERT_EQ(catalogue->AssetPackages.size(), 1u);
    EXPECT_EQ(catalogue->AssetPackages[0].AssetKey, "Gorg");
    EXPECT_EQ(catalogue->AssetPackages[0].AssetContent.Load(), boss);
    EXPECT_EQ(catalogue->ToJson(), doc["catalogue"]);

    // Damaged records are refused with the place at fault.
    struct Bad {
        const char* json;
        // Text the message must contain: the label given to FromJson, then the way down to the bad
        // value, such as "x" plus the first package's content giving
        // x.AssetPackages[0].AssetContent.
        const char* where;
    };
    for (const Bad& bad : {Bad{R"(5)", "x: not an object"}, Bad{R"({"assetRelativePath": 3})", "x.assetRelativePath"},
                           Bad{R"({"AssetPackages": [{"AssetKey": "k", "AssetContent": []}]})", "x.AssetPackages[0].AssetContent"}}) {
        SCOPED_TRACE(bad.json);
        const auto j = nlohmann::json::parse(bad.json);
        try {
            // contains() is false for a value that is not an object, so the bare 5 goes to the
            // DelayedAsset branch.
            if (j.contains("AssetPackages")) AssetReference::FromJson(j, "x");
            else DelayedAsset::FromJson(j, "x");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(bad.where), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetManagerTest, TheTypeMarkerTakesOnlyAssetTypes) {
    EXPECT_EQ(DelayedAssetTypeAttribute("GameObject").Type(), "GameObject");
    EXPECT_NO_THROW(DelayedAssetTypeAttribute("DelayedAssetProxy"));
    EXPECT_THROW(DelayedAssetTypeAttribute("int"), std::invalid_argument);
    EXPECT_THROW(DelayedAssetTypeAttribute(""), std::invalid_argument);
}
