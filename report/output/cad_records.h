#pragma once
// The records and codes the CAD-writing library's entry points take. The
// table records keep the library's byte layout: fixed-size, NUL-terminated
// 8-bit names and little-endian numbers at fixed offsets.
#include <cstddef>
#include <cstdint>

namespace logic_model {
namespace report {

namespace cad {

// Sections of the drawing file.
constexpr int kHeaderSection = 1;
constexpr int kTablesSection = 4;
constexpr int kEntitiesSection = 16;

// Tables of the drawing file.
constexpr int kLineTypeTable = 16;
constexpr int kLayerTable = 8;
constexpr int kTextStyleTable = 32;
constexpr int kDimStyleTable = 4;

}  // namespace cad

struct LineTypeRecord {
    char name[516];
    char description[512];
    std::int32_t elementCount;
    double totalLength;
    double elements[30];  // a dash positive, a gap negative, a dot 0
};

struct TextStyleRecord {
    char name[512];
    char fontFile[528];
    double widthFactor;     // 1040
    double lastHeightUsed;  // 1048
    double reserved;
};

struct DimStyleRecord {
    char name[516];
    std::int32_t value516;
    double extensionOffset;  // 520
    std::int32_t value528;
    double arrowSize;            // 536
    double extensionExtension;   // 544
    char firstArrowBlock[512];   // 552
    char secondArrowBlock[512];  // 1064
    double textHeight;           // 1576
    char textStyle[516];         // 1584
    std::int32_t value2100;
    double value2104;
    std::int32_t value2112;
    double textGap;  // 2120
};

static_assert(sizeof(LineTypeRecord) == 1280 && offsetof(LineTypeRecord, elementCount) == 1028 &&
              offsetof(LineTypeRecord, totalLength) == 1032 && offsetof(LineTypeRecord, elements) == 1040);
static_assert(sizeof(TextStyleRecord) == 1064 && offsetof(TextStyleRecord, fontFile) == 512 &&
              offsetof(TextStyleRecord, widthFactor) == 1040 && offsetof(TextStyleRecord, lastHeightUsed) == 1048);
static_assert(sizeof(DimStyleRecord) == 2128 && offsetof(DimStyleRecord, value516) == 516 &&
              offsetof(DimStyleRecord, extensionOffset) == 520 && offsetof(DimStyleRecord, value528) == 528 &&
              offsetof(DimStyleRecord, arrowSize) == 536 && offsetof(DimStyleRecord, extensionExtension) == 544 &&
              offsetof(DimStyleRecord, firstArrowBlock) == 552 && offsetof(DimStyleRecord, secondArrowBlock) == 1064 &&
              offsetof(DimStyleRecord, textHeight) == 1576 && offsetof(DimStyleRecord, textStyle) == 1584 &&
              offsetof(DimStyleRecord, value2100) == 2100 && offsetof(DimStyleRecord, value2104) == 2104 &&
              offsetof(DimStyleRecord, value2112) == 2112 && offsetof(DimStyleRecord, textGap) == 2120);

// Entities handed to drwAddEntity: a header naming the kind, the line type
// and the layer, and the kind's data. Coordinates are drawing millimetres,
// texts code page 1251 with "\U+XXXX" escapes for the characters outside it.
struct CadEntityHeader {
    enum Kind : std::int32_t { kLine = 1, kPolyline = 2, kText = 3 };
    std::int32_t kind = kLine;
    const char* lineType = "CONTINUOUS";
    const char* layer = "0";
};

struct CadLineData {
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

struct CadPolylineData {
    const double* xy = nullptr;  // x, y pairs
    std::int32_t pointCount = 0;
    std::int32_t closed = 0;
};

struct CadTextData {
    double x = 0.0, y = 0.0;  // left end of the baseline
    double height = 0.0;
    double angle = 0.0;  // degrees
    const char* text = "";
    const char* style = "ARIAL";
};

// The file a drawing is saved to, handed to drwSaveDataToFile.
struct CadSaveRequest {
    const char* fileName = "";
};

}  // namespace report
}  // namespace logic_model
