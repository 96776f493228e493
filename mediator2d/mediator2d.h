#pragma once

// Every public header of the model-to-2D mediator.

#include "mediator2d/editor_manager_services.h"
#include "mediator2d/editor_view_set.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/report_part.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
