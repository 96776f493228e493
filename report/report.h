#pragma once
// The reports layer: the cutting optimiser, the report model and its pages,
// tables and parameters, the report part of the mediator and the PDF writer.
#include "report/cutting_optimizer.h"
#include "report/notched_parts_order.h"
#include "report/output/pdf_export.h"
#include "report/draw_snap.h"
#include "report/picture_image.h"
#include "report/report_base.h"
#include "report/report_mediator.h"
#include "report/report_params.h"
#include "report/report_sheet.h"
#include "report/report_snap.h"
#include "report/report_snap_3d.h"
#include "report/report_table.h"
#include "report/table.h"
#include "report/table_cell.h"
#include "report/views/report_content_views.h"
#include "report/views/report_sheet_view.h"
