/*
 * Binds the library's function pointers to the in-process drawing store and counts as loaded only
 * when none of them is null.
 */
#include "report/output/cad_export_library.h"

#include "report/output/cad_drawing_store.h"

namespace logic_model {
namespace report {

bool CadExportLibrary::load()
{
    drawing_ = 0;
    loaded_ = true;
    cad::bindDrawingStore(*this);
    // Each pointer is tested by name, so a new entry point must be added to this list to be
    // checked.
    const bool bound = drwCreate && drwDestroy && drwAddTableType && drwDeleteTableType && drwFindTableType &&
                       drwAddBlock && drwDeleteBlock && drwFindBlock && drwAddEntity && drwDeleteEntity &&
                       drwChangeEntity && drwFindEntity && drwSaveDataToFile && drwLoadDataFromFile && drwInitView &&
                       drwPaint && drwGetViewProperties && drwSetViewProperties && drwGetDrawingBorder &&
                       drwZoomExtents;
    loaded_ = bound;
    return loaded_;
}

}  // namespace report
}  // namespace logic_model
