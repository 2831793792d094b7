// Save files of each of the 44 record versions, kept in tests/data/saves: each holds only the
// members its version has, passes its digest and reads back to the record it was made from. A
// change to the reader, the digest or a text form that would strand old saves fails here.
//
// The files were written once by the disabled test below (run it with
// --gtest_also_run_disabled_tests after a deliberate format change, and review the diff).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "save/SaveTestRecords.h"
#include "save/SaveVersion.h"

namespace {

namespace fs = std::filesystem;

class GoldenSaveFilesTest : public tw::test::EngineTest {};

std::string GoldenPath(std::string_view version) {
    return (fs::path(TW_TEST_DATA_DIR) / "saves" / ("v" + std::string(version) + ".xml")).string();
}

// Every list cut to three items, so the files stay small.
template <class T>
void Shorten(T& v) {
    if constexpr (codec::IsOptional<T>::value) {
        if (v) Shorten(*v);
    } else if constexpr (codec::Record<T>) {
        VisitMembers(v, [](const codec::Field&, auto& member) { Shorten(member); });
    } else if constexpr (codec::List<T>) {
        if (v.size() > 3) v.resize(3);
    }
}

// The record of that version: the known values in the members the version has, defaults in the rest.
EncryptPrefs GoldenRecord(std::string_view version) {
    const int index = save_version::IndexOf(version);
    EncryptPrefs r = tw::test::FilledRecord(std::string(version));
    Shorten(r);
    EncryptPrefs defaults;
    codec::VisitPairs(r, defaults, [&](const codec::Field& field, auto& member, auto& fallback) {
        if (field.since > index) member = fallback;
    });
    r.finalHash = r.EncryptSalt();
    return r;
}

TEST_F(GoldenSaveFilesTest, DISABLED_WriteGoldenFiles) {
    fs::create_directories(fs::path(TW_TEST_DATA_DIR) / "saves");
    for (std::string_view version : save_version::kAll) {
        const int index = save_version::IndexOf(version);
        const EncryptPrefs r = GoldenRecord(version);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(r.ToXml()->c_str(), pugi::parse_default | pugi::parse_declaration));
        // Members newer than the version were not in its files at all.
        EncryptPrefs names;
        VisitMembers(names, [&](const codec::Field& field, auto&) {
            if (field.since > index) doc.document_element().remove_child(field.ElementName());
        });
        ASSERT_TRUE(doc.save_file(GoldenPath(version).c_str(), "  ", pugi::format_default | pugi::format_no_declaration));
    }
}

TEST_F(GoldenSaveFilesTest, EveryVersionsFileLoadsAndPassesItsDigest) {
    for (std::string_view version : save_version::kAll) {
        SCOPED_TRACE(std::string(version));
        ASSERT_TRUE(fs::exists(GoldenPath(version)));
        auto loaded = EncryptPrefs::LoadSingleFileFromDisk(GoldenPath(version));
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->SaveVersion, std::string(version));
        EXPECT_TRUE(tw::test::Same(*loaded, GoldenRecord(version)));
    }
    // The newest version's file is exactly what this build writes.
    std::ifstream in(GoldenPath("5.4"), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(GoldenRecord("5.4").ToXml().value() == file);
}

} // namespace
