#pragma once
// Keeps a grid layout group at a minimum number of columns by shrinking its cells to fit its
// width, keeping the cells' aspect ratio (height over width). Called from the screen's bindings.
#include <cstdint>

#include "engine/Object.h"

namespace engine {
class GridLayoutGroup;
}

class GridLayoutHelper : public engine::Component {
public:
    int32_t minCols = 3;
    float aspectRatio = 1;
    engine::Handle<engine::GridLayoutGroup> target;

    void CheckLayoutSize();
    void SetCellSizeSquare(float cellSize);

protected:
    bool WantsUpdate() const override { return false; }
};
