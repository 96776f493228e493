#pragma once

// Every public header of the 2D drawing layer.

#include "view2d/framework/color.h"
#include "view2d/framework/pixel_buffer.h"
#include "view2d/framework/text_style.h"
#include "view2d/framework/primitives.h"
#include "view2d/framework/primitive_renderer.h"
#include "view2d/framework/gl_api.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/screen_world.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/view_kind.h"
#include "view2d/framework/view_host.h"
#include "view2d/framework/view_state_memory.h"
#include "view2d/framework/view.h"
#include "view2d/framework/composite_view.h"
// Report drawings: part drawings, notch and beam-end details, cutting maps.
#include "view2d/elements/report/dish_and_section.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/common_beam_view.h"
#include "view2d/elements/report/blank_with_beams_view.h"
#include "view2d/elements/report/beams_count_view.h"
#include "view2d/elements/report/dish_front_view.h"
#include "view2d/elements/report/dish_up_view.h"
#include "view2d/elements/report/beam_end_front_view.h"
#include "view2d/elements/report/beam_end_up_view.h"
