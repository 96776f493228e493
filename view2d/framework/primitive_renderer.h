#pragma once
// Draws lists of 2D primitives with OpenGL 1.x immediate mode, or through the
// active BatchedDrawing, into the current context, in the coordinate system
// the caller has set up; later primitives cover earlier ones. All GL goes
// through glApi().
#include <vector>

#include "view2d/framework/base_object_2d.h"

namespace View2D {

void renderPrimitives(const PrimitiveList& primitives);

class BatchedDrawing;
// Hands lines and fills to the batch (renderPrimitives does so while a
// BatchedDrawing is active); text, grids and pictures flush it and draw at
// once.
void renderPrimitives(const PrimitiveList& primitives, BatchedDrawing& batch);

class Grid2D;
// Appends every value the grid's drawing reads: two grids whose values are
// equal draw the same lines in the same colours.
void appendGridDrawingKey(const Grid2D& grid, std::vector<double>& key);

// The line count per direction beyond which a grid draws no more lines: a
// grid that fine is a solid area on any screen and would stall the editor.
inline constexpr long long kMaxGridLines = 100000;

}  // namespace View2D
