#pragma once
// Placeholder pictures of the snowman builder, painted from code under "Textures/Snowman/" (each
// replaceable by a PNG at its path under the data folder):
//   Bottom/<Block>, Middle/<Block>, Top/<Block>   a body segment made of the block: its first wall
//                                                 material's picture, rounded, shaded, snow on top
//   Outline/Bottom, Outline/Middle, Outline/Top   the picker's silhouettes of the three segments
//   Face/Googly, Face/Pumpkin0 .. Face/Pumpkin2   the head's faces (the pumpkin's carved ones)
//   Papa0 .. Papa3                                Papa Klawz, from calm to delighted
//   Polaroid, Backdrop, Glow, Flames, Sparkles, Hearts, Sunglasses, Marker, Rezodivaz
#include <string>

#include "mining/BlockIndex.h"

class SnowmanArt {
public:
    static constexpr const char* kFolder = "Textures/Snowman/";
    static constexpr int kPumpkinFaces = 3;
    static constexpr int kPapaEmotes = 4;
    // Segment 0 is the bottom, 2 the top.
    static std::string SegmentPath(int segment, BlockIndex block);
    static std::string OutlinePath(int segment);
    static std::string Path(const std::string& name) { return std::string(kFolder) + name; }
    static void Register();
};
