/*
 * Takes one drawing from creation to its saved file and lets calls reach the library only in file
 * order. After load() and create(), records go in while their table is open in the tables section,
 * and entities while the entities section is open; close() then saves and destroys. The open
 * section and table are tracked only here and are never passed on as events. A call out of order
 * is refused and changes nothing.
 */
#include "report/output/cad_export_drawing.h"

#include <filesystem>

#include <unistd.h>

namespace logic_model {
namespace report {

namespace {

bool isSectionCode(int code)
{
    return code == cad::kHeaderSection || code == cad::kTablesSection || code == cad::kEntitiesSection;
}

// Section and table codes overlap (16 is both the entities section and the line type table), so
// each kind needs its own test.
bool isTableCode(int code)
{
    return code == cad::kLineTypeTable || code == cad::kLayerTable || code == cad::kTextStyleTable ||
           code == cad::kDimStyleTable;
}

// The library writes the file only when the drawing is saved; a folder that
// is missing or closed to us is found out before anything is drawn.
bool folderWritable(const std::string& fileName)
{
    // A bare name such as plan.dxf has an empty parent path, which stands for the current folder.
    std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK) == 0;
}

}  // namespace

bool CadExportDrawing::load()
{
    loaded_ = library_.load();
    return loaded_;
}

bool CadExportDrawing::create(const std::string& fileName)
{
    // Refusing while a drawing is open keeps its handle from being overwritten and lost.
    if (!loaded_ || open_ || fileName.empty() || !folderWritable(fileName))
        return false;
    drawing_ = library_.drwCreate();
    if (drawing_ == 0)
        return false;
    open_ = true;
    fileName_ = fileName;
    // The previous drawing may have been closed or discarded inside a section, so both codes are
    // reset.
    section_ = table_ = 0;
    return true;
}

bool CadExportDrawing::close()
{
    if (!loaded_ || !open_)
        return false;
    CadSaveRequest request;
    request.fileName = fileName_.c_str();
    bool saved = library_.drwSaveDataToFile(drawing_, 0, reinterpret_cast<CadExportLibrary::Value>(&request), 0) != 0;
    // Runs even when saving failed, so the store does not keep the drawing.
    bool destroyed = library_.drwDestroy(drawing_) != 0;
    open_ = false;
    drawing_ = 0;
    return saved && destroyed;
}

int CadExportDrawing::beginSection(int code)
{
    if (!loaded_ || !open_ || section_ != 0 || !isSectionCode(code))
        return 0;
    section_ = code;
    return 1;
}

int CadExportDrawing::endSection()
{
    if (!loaded_ || !open_ || section_ == 0 || table_ != 0)
        return 0;
    section_ = 0;
    return 1;
}

int CadExportDrawing::beginTable(int code)
{
    if (!loaded_ || !open_ || section_ != cad::kTablesSection || table_ != 0 || !isTableCode(code))
        return 0;
    table_ = code;
    return 1;
}

int CadExportDrawing::endTable()
{
    if (!loaded_ || !open_ || table_ == 0)
        return 0;
    table_ = 0;
    return 1;
}

int CadExportDrawing::addRecord(int table, const void* record)
{
    // This also refuses when no table is open, as table_ is then 0 and no table code is 0.
    if (!loaded_ || !open_ || table_ != table)
        return 0;
    return library_.drwAddTableType(drawing_, table, record);
}

int CadExportDrawing::addLineType(const LineTypeRecord* record) { return addRecord(cad::kLineTypeTable, record); }

int CadExportDrawing::addTextStyle(const TextStyleRecord* record) { return addRecord(cad::kTextStyleTable, record); }

int CadExportDrawing::addDimStyle(const DimStyleRecord* record) { return addRecord(cad::kDimStyleTable, record); }

int CadExportDrawing::addEntity(const CadEntityHeader& header, const void* data)
{
    if (!loaded_ || !open_ || section_ != cad::kEntitiesSection)
        return 0;
    return library_.drwAddEntity(drawing_, 0, &header, data);
}

void CadExportDrawing::discard()
{
    if (loaded_ && open_)
        library_.drwDestroy(drawing_);
    open_ = false;
    drawing_ = 0;
}

void CadExportDrawing::unload()
{
    // The destructor comes through here too, so an open drawing is saved by default; call
    // discard() first to drop it.
    if (open_)
        close();
    loaded_ = false;
}

}  // namespace report
}  // namespace logic_model
