// The balance editing tools: inert in the game as built, and what they do for a data asset whose
// fields carry balance marks.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ReflectionHelpers.h"
#include "core/ScriptableSingleton.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "state/BrelvoxCoreGameBalance.h"
#include "state/GameBalanceAttribute.h"
#include "support/EngineTest.h"

namespace {

// Drives the balance tools with a small data asset and a recording controller, then checks what
// reached the controller, the asset's fields and the preview text. The fixture registers the asset
// as a resource and installs the controller, which writes into a log the fixture owns. Tests that
// need marked fields register the asset's type by hand before calling Init, which gathers those
// fields into GameBalanceFieldsCached; RefreshData then passes the controller's defaults to the
// field setters. The core is one shared instance, so the test that runs Init twice empties its
// cache in between.
struct Tier {
    std::string name;
};

// The class name is also used as a string, in the resource path and in the type registrations
// below, so renaming the class means changing those strings too. The field values are what the
// preview and refresh tests compare against.
class BalanceToolAsset : public Brelvox::ScriptableSingleton<BalanceToolAsset> {
public:
    std::string greeting = "hello";
    int32_t count = 42;
    bool flag = false;
    std::vector<Tier> tiers{{"iron"}, {"gold"}};
};

// Remembers what the tools hand over and gives the defaults it was told to.
class RecordingController : public GameBalanceBaseController {
public:
    struct Log {
        std::vector<std::string> calls;
        // Starts at 99 so that a later 0 proves a call arrived with an empty set of values, rather
        // than no call at all.
        size_t valuesHandedOver = 99;
        Defaults defaults;
    };
    explicit RecordingController(Log& log) : log_(log) {}
    void DownloadGameBalanceForValues(const Values& values) override {
        log_.calls.push_back("download");
        log_.valuesHandedOver = values.size();
    }
    void UpdateServerGameBalanceValues(const Values& values, bool wipe) override {
        // The wipe flag is folded into the recorded text, so one comparison of the call list
        // checks both the order of calls and the flag.
        log_.calls.push_back(wipe ? "upload wiping" : "upload");
        log_.valuesHandedOver = values.size();
    }
    // Replaces the whole dictionary with the log's defaults. A test that sets none therefore gets
    // an empty dictionary and no field is written.
    void FormatGameBalanceDictionary(Defaults& dictionary, bool) override { dictionary = log_.defaults; }

private:
    // A reference, because Install takes ownership of the controller while the fixture still has
    // to read the log and set its defaults.
    Log& log_;
};

class BalanceToolsTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        asset = std::make_shared<BalanceToolAsset>();
        // The asset is registered under the data asset folder plus its class name; the fixture
        // keeps a shared pointer to the same object, so changes made by the tools are visible
        // through it.
        engine::Resources::Register(Brelvox::kDataAssetFolder + "BalanceToolAsset", asset);
        GameBalanceBaseController::Install(std::make_unique<RecordingController>(log));
    }
    // Registers the asset's type with its greeting and count marked (the count twice).
    void MarkFields() {
        // The untyped pointer stands for an engine::Asset, so it is cast back to that base first
        // and then down to the asset class. Casting straight to the derived class would give a
        // wrong address if the base did not sit at its start.
        auto self = [](const void* o) { return static_cast<const BalanceToolAsset*>(static_cast<const engine::Asset*>(o)); };
        auto mut = [](void* o) { return static_cast<BalanceToolAsset*>(static_cast<engine::Asset*>(o)); };
        const std::string mark = GameBalanceAttribute::kMarker;
        // The four fields cover different cases: greeting has a getter but no setter, count
        // carries two marks and two names and its setter expects JSON, flag's setter expects a
        // real bool, and the last field has no mark and so yields no entry. A setter given another
        // type inside the std::any would throw from any_cast.
        ReflectionHelpers::RegisterType(
            {"BalanceToolAsset", "Game", BrelvoxCoreGameBalance::kDataAssetBase,
             {{"greeting", {mark}, [self](const void* o) { return std::any(self(o)->greeting); }, {"Greeting"}, "string"},
              {"count", {mark, mark}, [self](const void* o) { return std::any(self(o)->count); }, {"Count", "Amount"},
               "int",
               [mut](void* o, const std::any& v) { mut(o)->count = std::any_cast<nlohmann::json>(v).get<int32_t>(); }},
              {"flag", {mark}, [self](const void* o) { return std::any(self(o)->flag); }, {"Flag"}, "bool",
               [mut](void* o, const std::any& v) { mut(o)->flag = std::any_cast<bool>(v); }},
              {"unmarked", {}, [](const void*) { return std::any(1); }}}});
    }
    std::shared_ptr<BalanceToolAsset> asset;
    RecordingController::Log log;
};

TEST_F(BalanceToolsTest, InTheGameAsBuiltTheToolsGatherNothingAndChangeNothing) {
    BrelvoxCoreGameBalance& core = BrelvoxCoreGameBalance::Instance();
    core.Init();
    EXPECT_TRUE(core.GameBalanceFieldsCached.empty());
    EXPECT_TRUE(core.DefaultGameBalanceDictionary.empty());
    EXPECT_TRUE(core.GetDictionaryValuesForClassInstance().empty());
    int refreshed = 0;
    auto count = [&refreshed] { ++refreshed; };
    BrelvoxCoreGameBalance::OnGameBalanceRefreshed.Add(engine::Action::Keyed(this, 1, count));
    core.RefreshData();
    // The type has not been registered in this test, so there is no entry to write and the
    // listener's single call is the one visible effect.
    EXPECT_EQ(refreshed, 1) << "only the event";
    EXPECT_EQ(asset->count, 42);

    asset->GamebalanceWipeConditionalsDuringUploading = true;
    asset->UploadGameBalance();
    EXPECT_EQ(log.valuesHandedOver, 0u);
    asset->showGameBalancePreview = true;
    asset->DownloadGameBalance();
    EXPECT_EQ(log.valuesHandedOver, 0u);
    EXPECT_FALSE(asset->showGameBalancePreview) << "a download hides the preview";
    EXPECT_EQ(log.calls, (std::vector<std::string>{"upload wiping", "download"}));
}

TEST_F(BalanceToolsTest, TogglingThePreviewTwiceLeavesItEmptyAndHidden) {
    asset->TogglePreviewGameBalance();
    EXPECT_TRUE(asset->showGameBalancePreview);
    EXPECT_EQ(asset->gameBalancePreviewString, "") << "nothing is marked";
    asset->TogglePreviewGameBalance();
    EXPECT_FALSE(asset->showGameBalancePreview);
    EXPECT_EQ(asset->gameBalancePreviewString, "");

    // Marked fields show one line each, a text as it is and anything else as JSON; a field with
    // two marks shows under both names.
    MarkFields();
    asset->TogglePreviewGameBalance();
    EXPECT_TRUE(asset->showGameBalancePreview);
    // Four lines from three marked fields: greeting, then count once as Count and once as Amount,
    // then flag. The unmarked field's 1 does not appear.
    EXPECT_EQ(asset->gameBalancePreviewString, "hello\n42\n42\nfalse\n");
    asset->TogglePreviewGameBalance();
    EXPECT_FALSE(asset->showGameBalancePreview);
    EXPECT_EQ(asset->gameBalancePreviewString, "");
}

TEST_F(BalanceToolsTest, DefaultsGoBackIntoTheirFieldsAndBooleansAreParsed) {
    const struct {
        const char* text;
        const char* type;
        std::string expect;  // "bool:x", "json:x" or "text:x"
    } cases[] = {
        {"True", "bool", "bool:1"},        {" false ", "bool", "bool:0"}, {"yes", "bool", "text:yes"},
        {"True", "int", "text:True"},      {"[1,2]", "list", "json:[1,2]"}, {"{bad", "list", "text:{bad"},
    };
    // The type name decides the route: "True" becomes a bool for "bool" but stays text for "int",
    // since JSON spells it in lower case. Text that parses neither way, such as "{bad", comes back
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as " + c.type);
        const std::any v = BrelvoxCoreGameBalance::DeserializeObjectFromType(c.text, c.type);
        std::string got;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
        // alternatives can be tried in turn. A value of some other type leaves got empty and fails
        // the comparison.
        if (const auto* b = std::any_cast<bool>(&v)) got = std::string("bool:") + (*b ? "1" : "0");
        else if (const auto* j = std::any_cast<nlohmann::json>(&v)) got = "json:" + j->dump();
        else if (const auto* s = std::any_cast<std::string>(&v)) got = "text:" + *s;
        EXPECT_EQ(got, c.expect);
    }

    MarkFields();
    // Amount is the second name of count, so 7 must reach that field through it. Nobody matches no
    // field and must do no harm.
    log.defaults = {{"Flag", "True"}, {"Amount", "7"}, {"Greeting", "hi"}, {"Nobody", "1"}};
    BrelvoxCoreGameBalance& core = BrelvoxCoreGameBalance::Instance();
    core.Init();
    // Clears earlier log lines so that the error found below can only come from RefreshData.
    engine::Debug::ClearCaptured();
    core.RefreshData();
    EXPECT_TRUE(asset->flag);
    EXPECT_EQ(asset->count, 7);
    EXPECT_EQ(asset->greeting, "hello") << "a field without a setter is skipped with a log line";
    EXPECT_TRUE(engine::Debug::Contains("ERROR: Unable to set for Greeting"));
}

TEST_F(BalanceToolsTest, AnAssetThatSplitsItsListsGetsAnEntryPerNamedElement) {
    auto self = [](const void* o) { return static_cast<const BalanceToolAsset*>(static_cast<const engine::Asset*>(o)); };
    ReflectionHelpers::RegisterType({"Tier", "Game", "", {{"name", {}, [](const void* o) {
                                         return std::any(static_cast<const Tier*>(o)->name);
                                     }}}});
    ReflectionHelpers::RegisterType(
        {"BalanceToolAsset", "Game", BrelvoxCoreGameBalance::kDataAssetBase,
         {{"tiers", {GameBalanceAttribute::kMarker},
           [self](const void* o) {
               ReflectedList list{&self(o)->tiers, "Tier", {}};
               // Iterates by reference so that the stored addresses point into the asset's own
               // vector; a copy of the element would leave them dangling. Resizing the vector
               // would also invalidate them.
               for (const Tier& t : self(o)->tiers) list.elements.push_back(&t);
               return std::any(list);
           },
           {"Tiers"}, "list"},
          {"shouldDecoupleListAsGameBalance", {},
           [self](const void* o) { return std::any(self(o)->shouldDecoupleListAsGameBalance); }, {}, "bool"}}});
    BrelvoxCoreGameBalance& core = BrelvoxCoreGameBalance::Instance();
    for (bool split : {false, true}) {
        SCOPED_TRACE(split ? "split" : "whole");
        asset->shouldDecoupleListAsGameBalance = split;
        // Emptied so that the keys collected below come from this pass's Init alone.
        core.GameBalanceFieldsCached.clear();
        core.Init();
        std::vector<std::string> keys;
        for (const auto& [key, entry] : core.GameBalanceFieldsCached) keys.push_back(key);
        // Element keys are the list's name, an underscore and the element's name. Iron comes
        // before gold, so the cache keeps insertion order; a sorted map would swap them.
        const std::vector<std::string> expected =
            split ? std::vector<std::string>{"Tiers", "Tiers_iron", "Tiers_gold"} : std::vector<std::string>{"Tiers"};
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(core.GameBalanceFieldsCached["Tiers"].shouldDecoupleLists, split);
    }
    // The loop ended with splitting on, so the cache still holds the element entries. An element's
    // entry points at the list it lives in and at the element itself, while the entry for the
    // whole list has no parent list.
    const auto& gold = core.GameBalanceFieldsCached["Tiers_gold"];
    EXPECT_EQ(gold.ListObjectThisBelongsTo, &asset->tiers);
    EXPECT_EQ(gold.typeOfEntry, "Tier");
    EXPECT_EQ(std::any_cast<const void*>(gold.valueOfEntry), &asset->tiers[1]);
    EXPECT_EQ(core.GameBalanceFieldsCached["Tiers"].ListObjectThisBelongsTo, nullptr);
}

} // namespace
