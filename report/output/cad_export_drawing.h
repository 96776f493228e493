#pragma once
// The DXF drawing connection: one drawing file made through the CAD
// library's entry points, with its sections and tables opened and closed in
// order, its table records and its entities.
#include <string>

#include "report/output/cad_export_library.h"
#include "report/output/cad_records.h"

namespace logic_model {
namespace report {

class CadExportDrawing {
public:
    CadExportDrawing() = default;
    ~CadExportDrawing() { unload(); }
    CadExportDrawing(const CadExportDrawing&) = delete;
    CadExportDrawing& operator=(const CadExportDrawing&) = delete;

    // Binds the library; false when it is incomplete.
    bool load();
    bool isLoaded() const { return loaded_; }
    bool isOpen() const { return open_; }

    // A new drawing for the file; false when not loaded, when the file's
    // folder cannot be written or the library gives no drawing.
    bool create(const std::string& fileName);
    // Saves the drawing to its file and destroys it; true when both succeeded.
    // The drawing is gone afterwards either way.
    bool close();

    // Each 0 when not loaded or out of order (a section inside a section, a
    // table outside the tables section...), else the library's answer.
    int beginSection(int code);
    int endSection();
    int beginTable(int code);
    int endTable();
    int addLineType(const LineTypeRecord* record);
    int addTextStyle(const TextStyleRecord* record);
    int addDimStyle(const DimStyleRecord* record);
    // An entity of the entities section.
    int addEntity(const CadEntityHeader& header, const void* data);

    // Destroys an open drawing without saving it: no file is written.
    void discard();
    // Closes an open file and lets the library go.
    void unload();

private:
    int addRecord(int table, const void* record);

    CadExportLibrary library_;
    int drawing_ = 0;
    bool loaded_ = false;
    bool open_ = false;
    std::string fileName_;
    int section_ = 0;  // the open section's code, 0 none
    int table_ = 0;    // the open table's code, 0 none
};

}  // namespace report
}  // namespace logic_model
