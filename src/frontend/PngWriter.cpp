#include "frontend/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

// The library's own code does not build clean with our warnings; it is not ours to change.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace frontend {

bool PngWriter::Write(const std::string& path, int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

std::optional<std::string> PngWriter::CheckWritable(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    // Appending changes nothing in a file that is there already.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return std::string(std::strerror(errno));
    std::fclose(f);
    if (!existed) std::filesystem::remove(path, ec);
    return std::nullopt;
}

} // namespace frontend
