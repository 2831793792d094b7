#pragma once
// Copies of the game as the server would hold them: the JSON form of the live game after a
// change, with the live game put back as it was.
#include <functional>
#include <optional>
#include <string>

#include "BackendTest.h"
#include "progression/RecordsController.h"
#include "save/EncryptPrefs.h"
#include "save/SecurityController.h"
#include "state/GameDataPickaxes.h"

namespace tw::test {

// What the log says when a game from outside (a cloud copy, a saved game) is taken in.
inline constexpr const char* kOutsideLoad = "Loaded a save from outside";
inline constexpr const char* kRecoveredLoad = "Loaded a save from outside (recovery)";

class CloudSaveTest : public BackendTest {
protected:
    // The copy of a game that is `levels` pickaxe levels further on and holds `purchases` valid
    // purchases, in the server's JSON form; the live game keeps its own.
    static std::string CopyFurtherOn(int32_t levels, int32_t purchases) {
        return FurtherOn(levels, purchases, &EncryptPrefs::PrepareSaveDataForPF);
    }
    // The same in the XML bytes of a save file or saved game.
    static std::string BytesFurtherOn(int32_t levels, int32_t purchases) {
        return FurtherOn(levels, purchases, &EncryptPrefs::GetSaveFileInBytes);
    }
    static std::string FurtherOn(int32_t levels, int32_t purchases, std::optional<std::string> (*form)()) {
        const int32_t ownPurchases = RecordsController::GetIntRecord(Record::IAPsPurchasedValid);
        GameData::pickaxeLevels[0] += levels;
        RecordsController::SetRecord(Record::IAPsPurchasedValid, purchases);
        const auto text = form();
        GameData::pickaxeLevels[0] -= levels;
        RecordsController::SetRecord(Record::IAPsPurchasedValid, ownPurchases);
        EXPECT_TRUE(text.has_value());
        return text.value_or("");
    }
    // The same copy with one value changed after its digest was taken.
    static std::string Tampered(const std::string& copy) {
        Json doc = Json::parse(copy);
        doc["totalBlocks"] = doc["totalBlocks"].get<double>() + 1000;
        return doc.dump();
    }
    static std::string Base64(const std::string& text) { return SecurityController::Base64Encode(text); }
};

} // namespace tw::test
