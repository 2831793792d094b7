#pragma once
// The wall quads around the block. Until they exist, dressing the wall for the next block is only
// noted, and then signalled as a changed block material.
class ActiveQuadManager {
public:
    static void ChangeBlockWallMaterial();
};
