#pragma once
// PNG files of window frames (through stb_image_write, kept to one file for its warnings).
#include <cstdint>
#include <optional>
#include <string>

namespace frontend {

class PngWriter {
public:
    // rgba: width x height pixels, 4 bytes each, rows top to bottom. False when the file could not
    // be written.
    static bool Write(const std::string& path, int width, int height, const uint8_t* rgba);
    // Why a file could not be written at path ("No such file or directory", "Permission
    // denied", ...), or nothing when it can; checked before a long run, so it fails at once. A
    // file that was not there before is not left behind.
    static std::optional<std::string> CheckWritable(const std::string& path);
};

} // namespace frontend
