#pragma once
// Every 2D primitive.
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/grid_2d.h"
#include "view2d/framework/image_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/point_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/polyline_2d.h"
