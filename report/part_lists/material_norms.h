#pragma once
// The house's material norms: every material a supplier delivers with its
// quantity, and the spreadsheet a supplier opens. They are gathered from the
// records the summary part list prints, in its order, so the pieces and
// volumes agree with the summary a workshop holds; what the summary does not
// print for a kind (the pieces and running metres of wall logs) comes from
// the same records.
#include <list>
#include <string>
#include <vector>

#include "report/part_lists/summary_sections.h"

namespace logic_model {
class HouseAxis;

namespace report {

struct MaterialNorm {
    std::string section;   // "Стены", "Перекрытия", "Стропила"...
    std::string material;  // the profile's name, "Нагель", "Напольные покрытия"...
    std::string mark;
    double width = 0.0;   // mm, the diameter of a round section; 0 without a section
    double height = 0.0;  // mm; 0 for a round section
    bool round = false;
    double pieceLength = 0.0;  // mm; 0 where the pieces differ
    unsigned pieces = 0;
    double runningMetres = 0.0;
    double area = 0.0;    // m²
    double volume = 0.0;  // m³
    // Wood, counted into the total a timber yard delivers (not the
    // foundation's concrete nor the roofing).
    bool wood = true;

    bool hasSection() const { return width > 0.0; }
};

// One material of one section over the whole house: what is ordered.
struct SectionTotal {
    std::string material;
    double width = 0.0;
    double height = 0.0;
    bool round = false;
    unsigned pieces = 0;
    double runningMetres = 0.0;
    double volume = 0.0;
};

struct MaterialNorms {
    std::vector<MaterialNorm> rows;
    std::vector<SectionTotal> sections;  // the wood rows with a section, by material and section
    double woodVolume = 0.0;             // every wood row's volume

    bool empty() const { return rows.empty(); }
};

// The summary's records of a kind as norms of the section.
void addSummaryRecords(const std::string& section, const SummaryRecordList& records, MaterialNorms& norms);
// The section totals and the wood volume from the rows.
void totalMaterialNorms(MaterialNorms& norms);

// The norms of the current house. Marks and the merging of identical parts
// follow the part-marking pass, so this runs inside it, as the reports do.
MaterialNorms collectMaterialNorms(const std::list<HouseAxis>& axes, int slabCount);

// A cell of the spreadsheet: a text, or a number shown with its decimals.
struct SheetCell {
    std::string text;
    double number = 0.0;
    int decimals = -1;  // a text cell below 0
    bool bold = false;

    bool isNumber() const { return decimals >= 0; }
    bool isEmpty() const { return !isNumber() && text.empty(); }
};

using SheetRow = std::vector<SheetCell>;

// The table every format of the norms writes: the header row first, a row
// per material, an empty row, the section totals and the wood total.
struct NormsSheet {
    std::vector<std::string> header;
    std::vector<double> columnWidths;  // in characters
    std::vector<SheetRow> rows;
};

NormsSheet normsSheet(const MaterialNorms& norms);

}  // namespace report
}  // namespace logic_model
