/*
 * Copies table records and entities into drawings held in one process-wide map, and turns a
 * drawing into DXF text when it is saved. bindDrawingStore puts these functions into a
 * CadExportLibrary, whose callers then name a drawing by its handle alone. A drawing is created,
 * filled, saved if wanted and finally destroyed; saving neither changes nor removes it. A call on
 * an unknown handle returns 0. The map has no lock, so calls must not run at the same time.
 */
#include "report/output/cad_drawing_store.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "report/output/cad_records.h"
#include "report/output/dxf_memory_writer.h"

namespace logic_model {
namespace report {
namespace cad {

namespace {

using Value = CadExportLibrary::Value;

// Holds its own copies of the caller's strings and coordinates, so the caller's buffers may go
// once addEntity returns. Only polylines set closed; only texts set height, angle, text and style.
struct Entity {
    int kind = 0;
    std::string lineType;
    std::string layer;
    std::vector<double> xy;  // line: two points; polyline: its points; text: the anchor
    bool closed = false;
    double height = 0.0;
    double angle = 0.0;
    std::string text;
    std::string style;
};

// Each list keeps the order of adding, which is also the order in the file.
struct Drawing {
    std::vector<LineTypeRecord> lineTypes;
    std::vector<TextStyleRecord> textStyles;
    std::vector<DimStyleRecord> dimStyles;
    std::vector<Entity> entities;
};

// The library's own state: its drawings by handle, as a loaded library
// would keep them.
struct Store {
    // Map elements stay in place when others are added or erased, so a pointer from find() holds
    // until its own drawing is destroyed.
    std::map<int, Drawing> drawings;
    // Handles count up from 1 and are not reused after destroy, which leaves 0 free to mean "no
    // drawing".
    int lastHandle = 0;
};

// The static is built on first use and shared by every library object bound to these functions.
Store& store()
{
    static Store instance;
    return instance;
}

Drawing* find(int handle)
{
    auto it = store().drawings.find(handle);
    return it == store().drawings.end() ? nullptr : &it->second;
}

// A fixed-size name field, cut at its first NUL or its end.
template <std::size_t N>
std::string field(const char (&text)[N])
{
    // The bound is tested before the character, so a name that fills the whole array without a NUL
    // is not read past its end.
    std::size_t n = 0;
    while (n < N && text[n])
        ++n;
    return std::string(text, n);
}

int create()
{
    Store& s = store();
    int handle = ++s.lastHandle;
    // Indexing a missing key inserts an empty drawing; the statement is needed although its value
    // is dropped.
    s.drawings[handle];
    return handle;
}

// erase gives the number of elements removed, so destroying the same handle twice answers 1, then
// 0.
int destroy(int handle) { return store().drawings.erase(handle) ? 1 : 0; }

// The table code alone decides which struct the untyped record is read as, so the two must agree.
// The record is copied.
int addTableType(int handle, int table, const void* record)
{
    Drawing* drawing = find(handle);
    if (!drawing || !record)
        return 0;
    switch (table) {
        case kLineTypeTable: {
            const auto* r = static_cast<const LineTypeRecord*>(record);
            // writeDrawing reads elementCount values from an array of 30, so 30 passes and 31 is
            // refused.
            if (r->elementCount < 0 || r->elementCount > 30)
                return 0;
            drawing->lineTypes.push_back(*r);
            return 1;
        }
        case kTextStyleTable:
            drawing->textStyles.push_back(*static_cast<const TextStyleRecord*>(record));
            return 1;
        case kDimStyleTable:
            drawing->dimStyles.push_back(*static_cast<const DimStyleRecord*>(record));
            return 1;
        default:
            // Layers are not kept: every entity lies on layer "0".
            return 0;
    }
}

// Only block 0, the drawing itself, is accepted. The entity is stored as the last step, so a
// refused one leaves the drawing unchanged.
int addEntity(int handle, Value block, const void* header, const void* data)
{
    Drawing* drawing = find(handle);
    if (!drawing || block != 0 || !header || !data)
        return 0;
    const auto* h = static_cast<const CadEntityHeader*>(header);
    Entity e;
    e.kind = h->kind;
    // Null names are replaced here because a std::string cannot be built from a null pointer.
    e.lineType = h->lineType ? h->lineType : "CONTINUOUS";
    e.layer = h->layer ? h->layer : "0";
    switch (h->kind) {
        case CadEntityHeader::kLine: {
            const auto* d = static_cast<const CadLineData*>(data);
            e.xy = {d->x1, d->y1, d->x2, d->y2};
            break;
        }
        case CadEntityHeader::kPolyline: {
            const auto* d = static_cast<const CadPolylineData*>(data);
            if (d->pointCount < 2 || !d->xy)
                return 0;
            // The caller's array must hold two doubles per point: three points copy six values.
            e.xy.assign(d->xy, d->xy + 2 * d->pointCount);
            e.closed = d->closed != 0;
            break;
        }
        case CadEntityHeader::kText: {
            const auto* d = static_cast<const CadTextData*>(data);
            e.xy = {d->x, d->y};
            e.height = d->height;
            e.angle = d->angle;
            e.text = d->text ? d->text : "";
            e.style = d->style ? d->style : "ARIAL";
            break;
        }
        default:
            return 0;
    }
    drawing->entities.push_back(std::move(e));
    return 1;
}

// dxflib models line types, text styles, texts and polyline vertices; the
// dimension style record and the heads of lines and polylines go through the
// same writer as group codes, because dxflib's R12 entity attributes drop
// every line type but BYLAYER and its dimension style is fixed to "Standard".
void writeDrawing(DL_Dxf& dxf, DL_WriterA& dw, const Drawing& drawing)
{
    // The header section is still open after this call, so the code page variable can be added
    // before sectionEnd.
    dxf.writeHeader(dw);
    dw.dxfString(9, "$DWGCODEPAGE");
    // Texts arrive in code page 1251, and a reader needs this to decode their non-ASCII
    // characters.
    dw.dxfString(3, "ANSI_1251");
    dw.sectionEnd();

    dw.sectionTables();
    dw.tableLinetypes(static_cast<int>(drawing.lineTypes.size()));
    for (const LineTypeRecord& r : drawing.lineTypes) {
        // DL_LinetypeData takes a non-const pointer, hence the copy; it must live until
        // writeLinetype has run.
        std::vector<double> pattern(r.elements, r.elements + r.elementCount);
        DL_LinetypeData data(field(r.name), field(r.description), 0, r.elementCount, r.totalLength,
                             pattern.empty() ? nullptr : pattern.data());
        dxf.writeLinetype(dw, data);
    }
    dw.tableEnd();
    // The layer table stays empty, in step with addTableType, which refuses layer records.
    dw.tableLayers(0);
    dw.tableEnd();
    dw.tableStyle(static_cast<int>(drawing.textStyles.size()));
    for (const TextStyleRecord& r : drawing.textStyles) {
        DL_StyleData style(field(r.name), 0, 0.0, r.widthFactor, 0.0, 0, r.lastHeightUsed, field(r.fontFile), "");
        dxf.writeStyle(dw, style);
    }
    dw.tableEnd();
    dw.table("DIMSTYLE", static_cast<int>(drawing.dimStyles.size()));
    for (const DimStyleRecord& r : drawing.dimStyles) {
        dw.dxfString(0, "DIMSTYLE");
        dw.dxfString(2, field(r.name));
        dw.dxfInt(70, 0);
        dw.dxfString(3, "");
        dw.dxfString(4, "");
        // In a DIMSTYLE entry code 5 is the arrow block shared by both ends, not a handle. It is
        // left empty since codes 6 and 7 name the two arrows.
        dw.dxfString(5, "");
        dw.dxfString(6, field(r.firstArrowBlock));
        dw.dxfString(7, field(r.secondArrowBlock));
        dw.dxfReal(41, r.arrowSize);
        dw.dxfReal(42, r.extensionOffset);
        dw.dxfReal(44, r.extensionExtension);
        dw.dxfReal(140, r.textHeight);
        dw.dxfReal(147, r.textGap);
        // Separate arrow blocks, as the record names them.
        dw.dxfInt(173, 1);
    }
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionEntities();
    DL_Attributes onLayer("0", 256, -1, "BYLAYER", 1.0);
    for (const Entity& e : drawing.entities) {
        switch (e.kind) {
            case CadEntityHeader::kLine:
                dw.entity("LINE");
                dw.dxfString(8, e.layer);
                dw.dxfString(6, e.lineType);
                // addEntity stored exactly four values for a line, so these indexes need no check.
                dw.coord(10, e.xy[0], e.xy[1]);
                dw.coord(11, e.xy[2], e.xy[3]);
                break;
            case CadEntityHeader::kPolyline:
                dw.entity("POLYLINE");
                dw.dxfString(8, e.layer);
                dw.dxfString(6, e.lineType);
                // Code 66 announces that vertices follow. The point after it is a dummy that R12
                // expects.
                dw.dxfInt(66, 1);
                dw.coord(10, 0.0, 0.0);
                // Flag 1 makes the reader join the last point to the first, so the first need not
                // be repeated.
                dw.dxfInt(70, e.closed ? 1 : 0);
                // Steps over x, y pairs: six values give i = 0, 2 and 4.
                for (std::size_t i = 0; i + 1 < e.xy.size(); i += 2)
                    dxf.writeVertex(dw, DL_VertexData(e.xy[i], e.xy[i + 1], 0.0, 0.0));
                dxf.writePolylineEnd(dw);
                break;
            case CadEntityHeader::kText: {
                // The line type in a text's header is not used: texts are passed on as BYLAYER.
                DL_Attributes attributes("0", 256, -1, "BYLAYER", 1.0);
                attributes.setLayer(e.layer);
                // dxflib takes the angle in radians.
                DL_TextData text(e.xy[0], e.xy[1], 0.0, 0.0, 0.0, 0.0, e.height, 1.0, 0, 0, 0, e.text, e.style,
                                 e.angle * M_PI / 180.0);
                dxf.writeText(dw, text, attributes);
                break;
            }
        }
    }
    dw.sectionEnd();
    dw.dxfEOF();
}

// Writes a temporary file beside the target and renames it over the target,
// so a failed write leaves no partial file and keeps an earlier one.
int saveDataToFile(int handle, Value, Value request, Value)
{
    Drawing* drawing = find(handle);
    // The request travels as an integer and must be the address of a live CadSaveRequest; 0
    // becomes null and is refused.
    const auto* save = reinterpret_cast<const CadSaveRequest*>(request);
    if (!drawing || !save || !save->fileName || !*save->fileName)
        return 0;
    std::filesystem::path target(save->fileName);
    std::filesystem::path temporary = target;
    // The process id keeps two processes saving to one target apart, as in plan.dxf.tmp-4321.
    // Staying in the target's folder matters because a rename cannot cross file systems.
    temporary += ".tmp-" + std::to_string(getpid());
    // The error_code forms of rename and remove report failure here instead of throwing.
    std::error_code ec;
    {
        DL_Dxf dxf;
        // dxflib takes the file's version from the writer it opens; that
        // writer only makes the file, the text is written in one piece.
        std::unique_ptr<DL_WriterA> opened(dxf.out(temporary.c_str(), DL_Codes::AC1009));
        if (!opened)
            return 0;
        // Closed first, because saveTo writes to the same path.
        opened->close();
        DxfMemoryWriter dw(DL_Codes::AC1009);
        writeDrawing(dxf, dw, *drawing);
        if (!dw.saveTo(temporary.string())) {
            std::filesystem::remove(temporary, ec);
            return 0;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // This overwrites ec, which no longer matters: the save has already failed.
        std::filesystem::remove(temporary, ec);
        return 0;
    }
    return 1;
}

// The entry points no caller of the program uses.
int deleteTableType(int, int, Value) { return 0; }
// These stubs answer 0 and exist so that no entry point stays null, which CadExportLibrary::load
// would count as a failed binding.
int findTableType(int, int, int, void*) { return 0; }
int addBlock(int, Value) { return 0; }
int deleteBlock(int, Value) { return 0; }
int findBlock(int, int, void*) { return 0; }
int deleteEntity(int, Value, Value) { return 0; }
int changeEntity(int, Value, Value, Value) { return 0; }
int findEntity(int, Value, Value, Value, Value) { return 0; }
int loadDataFromFile(int, Value, Value, Value, Value) { return 0; }
int initView(int, Value, Value, Value, Value) { return 0; }
int paint(int, Value) { return 0; }
int getViewProperties(int, double*) { return 0; }
int setViewProperties(int, const double*) { return 0; }
int getDrawingBorder(int, Value) { return 0; }
int zoomExtents(int) { return 0; }

}  // namespace

// An entry point added to CadExportLibrary must be assigned here as well as tested in its load().
void bindDrawingStore(CadExportLibrary& library)
{
    library.drwCreate = create;
    library.drwDestroy = destroy;
    library.drwAddTableType = addTableType;
    library.drwDeleteTableType = deleteTableType;
    library.drwFindTableType = findTableType;
    library.drwAddBlock = addBlock;
    library.drwDeleteBlock = deleteBlock;
    library.drwFindBlock = findBlock;
    library.drwAddEntity = addEntity;
    library.drwDeleteEntity = deleteEntity;
    library.drwChangeEntity = changeEntity;
    library.drwFindEntity = findEntity;
    library.drwSaveDataToFile = saveDataToFile;
    library.drwLoadDataFromFile = loadDataFromFile;
    library.drwInitView = initView;
    library.drwPaint = paint;
    library.drwGetViewProperties = getViewProperties;
    library.drwSetViewProperties = setViewProperties;
    library.drwGetDrawingBorder = getDrawingBorder;
    library.drwZoomExtents = zoomExtents;
}

// Counts over all libraries together; a drawing whose save failed is included until it is
// destroyed.
int openDrawingCount() { return static_cast<int>(store().drawings.size()); }

}  // namespace cad
}  // namespace report
}  // namespace logic_model
