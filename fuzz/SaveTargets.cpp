// The save file's reader (XML) and the cloud copy's (JSON): what is read writes again and reads
// back; a refusal says why.
#include <optional>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "save/EncryptPrefs.h"

namespace fuzz {

namespace {

using Reader = std::optional<EncryptPrefs> (*)(const std::string&, std::string*, std::vector<std::string>*);
using Writer = std::optional<std::string> (EncryptPrefs::*)(std::string*) const;

int ReadWriteReadBack(const uint8_t* data, size_t size, Reader read, Writer write) {
    std::string error;
    std::vector<std::string> notes;
    auto record = read(Text(data, size), &error, &notes);
    if (!record) {
        if (error.empty()) Broken("a refused record gave no reason");
        return 0;
    }
    const auto again = ((*record).*write)(&error);
    if (again && !read(*again, &error, &notes)) Broken("a record written from a read one does not read back");
    return 0;
}

} // namespace

int SaveXml(const uint8_t* data, size_t size) {
    return ReadWriteReadBack(data, size, &EncryptPrefs::FromXml, &EncryptPrefs::ToXml);
}

int SaveJson(const uint8_t* data, size_t size) {
    return ReadWriteReadBack(data, size, &EncryptPrefs::FromJson, &EncryptPrefs::ToJson);
}

} // namespace fuzz
