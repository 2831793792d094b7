/*
 * Checks the facts PlatformController reports about the device and the build: identifier, build
 * number, platform, graphics class and the integer form of a version. The controller reads its
 * inputs from replaceable static members and engine globals, so each test plants values there and
 * then asks for the answer. The identifier comes from the secure id if there is one, else from the
 * first line of an address file, else it is 32 zeros.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/PlatformController.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

class PlatformControllerTest : public tw::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These two globals outlive a test, so they are saved here and put back in TearDown before
        // the engine is torn down.
        savedCode = engine::Application::versionCode;
        savedGpu = engine::Device::graphicsDeviceName;
    }
    void TearDown() override {
        engine::Application::versionCode = savedCode;
        engine::Device::graphicsDeviceName = savedGpu;
        EngineTest::TearDown();
    }
    // A device without a secure id whose address file holds `contents` (nullptr: no file).
    void WithoutSecureId(const char* addressContents) {
        PlatformController::secureDeviceId = [] { return std::string(); };
        // The file lives in the test's data folder, so no real device address is read.
        PlatformController::networkAddressFile = (fs::path(dataDir) / "address").string();
        if (addressContents) std::ofstream(PlatformController::networkAddressFile, std::ios::binary) << addressContents;
    }
    int savedCode = 0;
    std::string savedGpu;
};

} // namespace

TEST_F(PlatformControllerTest, DeviceIdFallsBackFromSecureIdToAddressToZeros) {
    // The platform's own id by default: the install id.
    EXPECT_EQ(PlatformController::DeviceID(), engine::Device::UniqueIdentifier());

    PlatformController::secureDeviceId = [] { return std::string("ab:cd:ef"); };
    EXPECT_EQ(PlatformController::DeviceID(), "ab:cd:ef");  // unchanged, colons stay

    struct Case {
        const char* addressFile;
        const char* expected;
    };
    // Only the first line counts, and its colons and line ending are dropped:
    // "a4:5e:60:c2:1b:07\r\nsecond line" gives "a45e60c21b07". An empty file has no line and falls
    // back to zeros, while a lone newline is a line that was read, so the result is empty.
    const Case cases[] = {
        {nullptr, "00000000000000000000000000000000"},
        {"a4:5e:60:c2:1b:07\n", "a45e60c21b07"},
        {"a4:5e:60:c2:1b:07\r\nsecond line", "a45e60c21b07"},
        {"a4:5e:60:c2:1b:07", "a45e60c21b07"},
        {"", "00000000000000000000000000000000"},  // no line at all
        {"\n", ""},                                 // an empty first line
    };
    for (const auto& c : cases) {
        std::error_code ec;
        // Removes the previous case's file, so that a case without one cannot read a leftover. The
        // error code keeps a missing file from throwing.
        fs::remove(fs::path(dataDir) / "address", ec);
        WithoutSecureId(c.addressFile);
        EXPECT_EQ(PlatformController::DeviceID(), c.expected) << (c.addressFile ? c.addressFile : "(no file)");
    }
    // A folder in place of the file cannot be read either.
    PlatformController::networkAddressFile = dataDir;
    EXPECT_EQ(PlatformController::DeviceID(), "00000000000000000000000000000000");
}

TEST_F(PlatformControllerTest, BuildFacts) {
    engine::Application::versionCode = 418;
    EXPECT_EQ(PlatformController::GetAppBuildNumber(), "418");
    EXPECT_EQ(PlatformController::GetPlatformString(), "googleplay");
    EXPECT_EQ(PlatformController::GetPlatformInt(), 1);

    struct Gpu {
        const char* name;
        bool lowEnd;
    };
    // The match is on part of the name and is case-sensitive: "GC1000 core" counts, "gc1000" does
    // not, and an empty name is not low-end.
    for (Gpu g : {Gpu{"Vivante GC1000", true}, Gpu{"GC1000 core", true}, Gpu{"gc1000", false}, Gpu{"Adreno (TM) 530", false}, Gpu{"", false}}) {
        engine::Device::graphicsDeviceName = g.name;
        EXPECT_EQ(PlatformController::IsLowEndGraphicsDevice(), g.lowEnd) << g.name;
    }
}

TEST_F(PlatformControllerTest, VersionTextToInteger) {
    struct Case {
        const char* version;
        int32_t expected;
    };
    // Dots are dropped and the remaining digits are read as one number, so "4.18.3" and "4.1.83"
    // both give 4183, and "1.0" gives 10, more than "7". Text without digits, or with any other
    // character, gives -1. "99999.99999" would be 9999999999, which does not fit in 32 bits.
    const Case cases[] = {
        {"4.18.3", 4183}, {"4.1.83", 4183}, {"1.0", 10},           {"7", 7},
        {"", -1},         {".", -1},        {"4.x.3", -1},         {"4.18.3-beta", -1},
        {"4..1", 41},     {"99999.99999", -1},  // beyond 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ(PlatformController::BundleAppVersionToInt(c.version), c.expected) << c.version;
}
