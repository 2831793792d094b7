/*
 * Checks the identifier of an installation, which is kept in a file in the data folder, and the
 * random GUIDs. The identifier is made on first use, written to the file and read back later, and
 * a file with unusable contents is set aside and replaced. ResetForTests stands for a new start of
 * the program: after it the identifier has to come from the file again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "support/EngineTest.h"

using engine::Device;
namespace fs = std::filesystem;

namespace {

class DeviceTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The reset before and after each test keeps an identifier remembered in the process from
        // reaching a test with another data folder.
        Device::ResetForTests();
    }
    void TearDown() override {
        Device::ResetForTests();
        EngineTest::TearDown();
    }
    fs::path IdFile() const { return fs::path(dataDir) / "device-id"; }
    // Returns the whole file with its line ends, so the newline after the id can be checked. A
    // file that cannot be opened reads as "".
    std::string ReadFile(const fs::path& path) const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Capital letters do not count as hex digits here, which matches the upper-case case below
    // being treated as damaged.
    static bool LooksLikeAnId(const std::string& id) {
        return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    }
};

} // namespace

TEST_F(DeviceTest, IdIsMadeOnceAndReadBackOnLaterRuns) {
    const std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(LooksLikeAnId(id)) << id;
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_EQ(ReadFile(IdFile()), id + "\n");
    Device::ResetForTests();  // a later run
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_TRUE(engine::Debug::Captured().empty());

    // Another installation (data folder) has its own id.
    const std::string other = tw::test::MakeTempDir("tw-device");
    // No reset comes before the next call, so changing the data folder alone must be enough to
    // give another id.
    engine::Application::SetPersistentDataPath(other);
    EXPECT_NE(Device::UniqueIdentifier(), id);
    std::error_code ec;
    fs::remove_all(other, ec);
}

TEST_F(DeviceTest, AStoredIdWithBlanksAroundItIsKept) {
    std::ofstream(IdFile()) << "  0123456789abcdef0123456789abcdef \r\n";
    EXPECT_EQ(Device::UniqueIdentifier(), "0123456789abcdef0123456789abcdef");
}

TEST_F(DeviceTest, ADamagedOrEmptyFileIsReplacedAndKeptAside) {
    struct Case {
        const char* contents;
    };
    // Besides plain rubbish and an empty file, the cases cover 32 digits in capitals and
    // lower-case digits of half the length.
    for (Case c : {Case{"not an id"}, Case{""}, Case{"0123456789ABCDEF0123456789ABCDEF"}, Case{"0123456789abcdef"}}) {
        Device::ResetForTests();
        std::error_code ec;
        // Removes the id and the set-aside copy of the previous case, so the checks below see just
        // what this case wrote.
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove(entry.path(), ec);
        engine::Debug::ClearCaptured();
        std::ofstream(IdFile()) << c.contents;

        const std::string id = Device::UniqueIdentifier();
        EXPECT_TRUE(LooksLikeAnId(id)) << c.contents;
        EXPECT_EQ(ReadFile(IdFile()), id + "\n");
        // The old contents are kept unchanged under the .bad name, even when they are empty.
        EXPECT_EQ(ReadFile(fs::path(dataDir) / "device-id.bad"), c.contents);
        EXPECT_TRUE(engine::Debug::Contains("damaged")) << c.contents;
        Device::ResetForTests();
        EXPECT_EQ(Device::UniqueIdentifier(), id);
    }
}

TEST(RandomIdsTest, GuidsAreFreshAndOfVersionFourInBothForms) {
    std::set<std::string> seen;
    for (const bool hyphens : {false, true}) {
        SCOPED_TRACE(hyphens ? "36 characters" : "32 digits");
        for (int i = 0; i < 50; ++i) {
            const std::string id = engine::Random::NewGuid(hyphens);
            ASSERT_EQ(id.size(), hyphens ? 36u : 32u) << id;
            std::string digits;
            for (size_t k = 0; k < id.size(); ++k) {
                // The long form groups its digits 8-4-4-4-12, which puts hyphens at 8, 13, 18 and
                // 23.
                const bool hyphenPlace = hyphens && (k == 8 || k == 13 || k == 18 || k == 23);
                EXPECT_EQ(id[k] == '-', hyphenPlace) << id;
                if (id[k] != '-') digits += id[k];
            }
            EXPECT_EQ(digits.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
            // Counted without hyphens, digit 12 holds the version. Digit 16 starts with the bits
            // 10 for the variant, which leaves 8, 9, a or b.
            EXPECT_EQ(digits[12], '4') << id;
            EXPECT_NE(std::string("89ab").find(digits[16]), std::string::npos) << id;
            // Both forms share one set of bare digits, so a repeat is noticed across all 100 ids.
            EXPECT_TRUE(seen.insert(digits).second) << "never the same twice";
        }
    }
}
