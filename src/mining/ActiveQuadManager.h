#pragma once
// The wall quads around the block. Until they exist, dressing the wall for the next block is only
// noted.
class ActiveQuadManager {
public:
    static void ChangeBlockWallMaterial();
};
