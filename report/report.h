#pragma once
// The reports layer: the cutting optimiser, the report model and its pages,
// tables and parameters, the report part of the mediator and the PDF writer.
#include "report/cutting/cutting_optimizer.h"
#include "report/cutting/notched_parts_order.h"
#include "report/output/pdf_export.h"
#include "report/snaps/draw_snap.h"
#include "report/pages/picture_image.h"
#include "report/pages/report_base.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/pages/report_sheet.h"
#include "report/snaps/report_snap.h"
#include "report/snaps/report_snap_3d.h"
#include "report/tables/report_table.h"
#include "report/tables/table.h"
#include "report/tables/table_cell.h"
#include "report/views/report_content_views.h"
#include "report/views/report_sheet_view.h"
