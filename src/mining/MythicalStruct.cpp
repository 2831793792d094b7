/*
 * Produces the two texts the save digest takes in: one built from the machines' saved records, the
 * other a long constant that a stored setting can replace.
 */
#include "mining/MythicalStruct.h"

#include <algorithm>
#include <cctype>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

std::string MythicalTexts::GenerateRealStringFromSerializing(const std::vector<MythicalStruct>& MythicalItemsToRead) {
    std::string out;
    // No separator is written, so entry order and type names are part of the result: two records
    // of levels 2 and 0 give "2", the first name, "0", the second name.
    for (const auto& m : MythicalItemsToRead) out += std::to_string(m.Level) + std::string(engine::EnumName(m.Type));
    return out;
}

std::string MythicalTexts::GenerateStringFromSerializing() {
    // Every save so far was digested with this text; a build may set its own in the settings.
    static const std::string kBuiltIn =
        "xEEsAoCaA2QTqpOoast0vQj8VMtbYo9Mqb5jZMQObDDMOTsoYtxqAYfwFBHPl8KsLcsf1YaHxpFjttuDDekSEU2aC13Fa61ESYhD1NfFPb9jTo6z5xcIcQPz";
    const std::string value = engine::PlayerPrefs::GetString("MachineDigestText", kBuiltIn);
    const bool shaped = value.size() == kBuiltIn.size() && std::all_of(value.begin(), value.end(), [](unsigned char c) {
        return std::isalnum(c) != 0;
    });
    // A malformed setting is logged on each call and never returned.
    if (!shaped)
        engine::Debug::LogError("Stored setting \"MachineDigestText\" is not 120 letters and digits; the built-in value is used");
    return shaped ? value : kBuiltIn;
}
