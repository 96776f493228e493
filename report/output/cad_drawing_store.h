#pragma once
// The drawings behind the CAD library's entry points: each handle names one
// drawing in memory (its table records and entities) until it is destroyed;
// saving writes it as an ASCII DXF R12 file through dxflib.
#include "report/output/cad_export_library.h"

namespace logic_model {
namespace report {
namespace cad {

// Fills the library's twenty entry points with the store's functions.
void bindDrawingStore(CadExportLibrary& library);

// Drawings currently open in the store (for tests: nothing may leak).
int openDrawingCount();

}  // namespace cad
}  // namespace report
}  // namespace logic_model
