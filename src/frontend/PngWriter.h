#pragma once
// PNG files of window frames (through stb_image_write, kept to one file for its warnings).
#include <cstdint>
#include <string>

namespace frontend {

class PngWriter {
public:
    // rgba: width x height pixels, 4 bytes each, rows top to bottom. False when the file could not
    // be written.
    static bool Write(const std::string& path, int width, int height, const uint8_t* rgba);
};

} // namespace frontend
