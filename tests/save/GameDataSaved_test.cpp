// The saved section of GameData against the save record: every field of the section goes into a
// record and comes back from it, so a field added to the section without a place in the record
// fails here.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "save/EncryptPrefs.h"
#include "save/SavedState.h"
#include "state/EconomyTest.h"
#include "state/GameDataSaved.h"

namespace {

class GameDataSavedTest : public tw::test::EconomyTest {};

// A value no fresh player has, of the field's type (and within the range the load keeps).
template <class T>
void Change(const std::string& name, T& v) {
    if constexpr (std::is_same_v<T, int32_t>) {
        if (name == "gfxQualitySetting") {  // 0..2
            v = 1;
            return;
        }
    }
    if constexpr (std::is_same_v<T, bool>) {
        v = !v;
    } else if constexpr (std::is_same_v<T, float>) {
        v = 0.25f;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        v = 1'700'000'000;
    } else if constexpr (std::is_arithmetic_v<T>) {
        v = static_cast<T>(v + 7);
    } else if constexpr (std::is_same_v<T, std::string>) {
        v = "probe";
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        v = v.AddDays(3.0);
    } else if constexpr (std::is_same_v<T, BlockIndex>) {
        v = BlockIndex::SpookyCandy;
    } else if constexpr (std::is_same_v<T, Struts::RatePopUp>) {
        v = Struts::RatePopUp::Never;
    } else if constexpr (std::is_same_v<T, GameData::BoolArray>) {
        if (v.empty()) v.resize(1);
        v.back() = !v.back();
    } else if constexpr (std::is_same_v<T, GameData::IntArray>) {
        if (v.empty()) v.resize(1);
        v.back() = 7;
    } else if constexpr (std::is_same_v<T, GameData::StringList>) {
        v = {"probe"};
    } else if constexpr (std::is_same_v<T, std::vector<EventBadgeSaveData>>) {
        v = {EventBadgeSaveData{SpecialEvent::Winter, 4, 2, 3, true, 1'700'000'000}};
    } else if constexpr (std::is_same_v<T, std::vector<AdCostSaveData>>) {
        v = {AdCostSaveData{"probe", 3}};
    } else {
        static_assert(sizeof(T) == 0, "a saved field of a type this test cannot change");
    }
}

template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, std::vector<EventBadgeSaveData>>) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].specialEvent != b[i].specialEvent || a[i].uniqueId != b[i].uniqueId || a[i].level != b[i].level ||
                a[i].missionsCompleted != b[i].missionsCompleted || a[i].collected != b[i].collected ||
                a[i].earnDate != b[i].earnDate)
                return false;
        return true;
    } else if constexpr (std::is_same_v<T, std::vector<AdCostSaveData>>) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].AdCostId != b[i].AdCostId || a[i].AdsWatched != b[i].AdsWatched) return false;
        return true;
    } else {
        return a == b;
    }
}

// Fields whose value the load derives from another member, so changing them alone cannot come back.
bool DerivedOnLoad(const std::string& name) { return name == "pushNotifcationsEnabled"; }

} // namespace

TEST_F(GameDataSavedTest, EverySavedFieldGoesIntoTheRecordAndComesBack) {
    int fields = 0;
    GameData::VisitSavedFields([&](const char* name, auto& field) {
        ++fields;
        if (DerivedOnLoad(name)) return;
        SCOPED_TRACE(name);
        GameData::ResetForTests();
        GameData::loadSucceeded = true;
        Change(name, field);
        const auto changed = field;
        EncryptPrefs record;
        SavedState::Capture(record);
        GameData::ResetForTests();
        SavedState::RestoreState(record);
        SavedState::RestorePayloads(record, false);
        EXPECT_TRUE(SameValue(field, changed));
    });
    EXPECT_EQ(fields, 100);
}
