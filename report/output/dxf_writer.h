#pragma once
// Fills a new DXF drawing: the header, the tables with the program's line
// types, text style and dimension style, and the pages of reports as
// entities, each page 20 mm to the right of the one before.
#include <string>
#include <vector>

#include "report/output/cad_export_drawing.h"
#include "view2d/framework/base_object_2d.h"

namespace logic_model {
namespace report {

// The records the writer adds, in order.
std::vector<LineTypeRecord> dxfLineTypeRecords();
TextStyleRecord dxfTextStyleRecord();
DimStyleRecord dxfDimStyleRecord();

// The DXF line type of a 16-bit line pattern.
const char* dxfLineTypeFor(int pattern);

// One report page: its primitives in sheet units (0.01 mm, y downwards from
// the paper's top-left corner) and the paper's size in the same units.
struct DxfPage {
    View2D::PrimitiveList primitives;
    double paperWidth = 0.0;
    double paperHeight = 0.0;
};

class DxfWriter {
public:
    bool open(const std::string& fileName);
    // Header section, tables section, and the entities section left open.
    bool writeHeader();
    bool writeTables();
    bool writeLineTypes();
    bool writeTextStyles();
    bool writeDimStyles();
    // The page's primitives in millimetres, y upwards, its lower edge at
    // y 0, to the right of the pages written before.
    bool writePage(const DxfPage& page);
    // Ends the entities section and saves the file.
    bool save();

    CadExportDrawing& drawing() { return drawing_; }

private:
    bool writeLabel(const View2D::BaseObject2D& primitive, double left, double paperHeight);

    CadExportDrawing drawing_;
    double nextLeft_ = 0.0;  // mm
};

}  // namespace report
}  // namespace logic_model
