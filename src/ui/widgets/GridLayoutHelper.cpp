/*
 * Replaces the target grid's cell size when its current cells would give fewer than minCols
 * columns.
 */
#include "ui/widgets/GridLayoutHelper.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WidthFit.h"

using namespace engine;

void GridLayoutHelper::CheckLayoutSize() {
    GridLayoutGroup* grid = target.get();
    RectTransform* rt = grid ? RectOf(grid->gameObject()) : nullptr;
    if (!rt) return;
    const float width = rt->rect().width, gap = grid->spacing.x;
    if (WidthFit::Count(width, grid->cellSize.x, gap, /*spacingFromFirst=*/true) >= minCols) return;
    // With width 320, gap 10 and minCols 3 this is (320 - 20) / 3 - 1 = 99.
    const float cell = (width - 2 * gap) / static_cast<float>(minCols) - 1;
    grid->cellSize = {cell, aspectRatio * cell};
}

void GridLayoutHelper::SetCellSizeSquare(float cellSize) {
    if (GridLayoutGroup* grid = target.get()) grid->cellSize = {cellSize, cellSize};
}
