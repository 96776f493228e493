/*
 * Gathers the quantities of materials for the whole house and lays them out as a spreadsheet.
 * Records from the summary's collecting functions become rows, and floor covering, roofing and
 * foundation are added as rows with an area or volume but no section. The totals are worked out
 * from the finished rows, so they are made last and must be made again if the rows change. The
 * sheet is then built from rows and totals without asking the model again.
 */
#include "report/part_lists/material_norms.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/walls/house_axis.h"
#include "report/part_lists/house_part_lists.h"

namespace logic_model {
namespace report {
namespace {

// Factors from mm³ and mm² to m³ and m²: a foundation of 2,500,000,000 mm³ becomes 2.5 m³.
constexpr double kCubicMetres = 0.000000001;
constexpr double kSquareMetres = 0.000001;
// Sections differ by more than the summary's merging tolerance.
constexpr double kSectionTolerance = 0.00001;

View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

// The summary pads a mark it has none for.
std::string trimmed(const std::string& text)
{
    // A mark of blanks alone comes back empty. Otherwise "  A1 " has its first letter at 2 and its
    // last at 3, so 3 - 2 + 1 = 2 characters are kept.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Material and shape must match exactly, width and height within the tolerance. Round rows made
// from summary records all have height 0, so their diameter decides.
bool sameSection(const SectionTotal& total, const MaterialNorm& norm)
{
    return total.material == norm.material && total.round == norm.round &&
           math::isEqual(total.width, norm.width, kSectionTolerance) &&
           math::isEqual(total.height, norm.height, kSectionTolerance);
}

// The width stays 0, so such a row has no section and is kept out of the section totals. If it is
// wood, its volume still counts in the wood total.
MaterialNorm quantityOnly(const std::string& section, const std::string& material, double area, double volume,
                          bool wood)
{
    MaterialNorm norm;
    norm.section = section;
    norm.material = material;
    norm.area = area;
    norm.volume = volume;
    norm.wood = wood;
    return norm;
}

// Decimals of -1 mark a cell as text; 0 or more make it a number, which keeps its full value
// beside the decimals to show.
SheetCell text(std::string value, bool bold = false) { return {std::move(value), 0.0, -1, bold}; }
SheetCell number(double value, int decimals, bool bold = false) { return {{}, value, decimals, bold}; }
// Nothing where a quantity does not apply.
SheetCell quantity(double value, int decimals, bool bold = false)
{
    return value > 0.0 ? number(value, decimals, bold) : SheetCell{};
}

}  // namespace

// Appends to the rows already there, so the order of the calls is the order of the sheet. The wood
// flag keeps its default of true, so these rows all count as wood.
void addSummaryRecords(const std::string& section, const SummaryRecordList& records, MaterialNorms& norms)
{
    for (const SummaryRecord& record : records) {
        MaterialNorm norm;
        norm.section = section;
        norm.material = record.name;
        norm.mark = trimmed(record.mark);
        // Dowels count as round whatever their record says. The height of a round section is
        // dropped, which leaves the width to stand for the diameter.
        norm.round = record.round != 0 || record.kind == SummaryRecord::kDowels;
        norm.width = record.width;
        norm.height = norm.round ? 0.0 : record.height;
        // Wall logs are of every length, an embedded board's length is the
        // whole run's: a piece length would mislead.
        const bool onePieceLength =
            record.kind != SummaryRecord::kWallLogs && record.kind != SummaryRecord::kEmbeddedBoard;
        norm.pieceLength = onePieceLength ? record.length : 0.0;
        norm.pieces = record.count;
        // The record's running length is in mm: 12500 gives 12.5 m.
        norm.runningMetres = record.runningLength * 0.001;
        norm.volume = record.value;
        norms.rows.push_back(norm);
    }
}

void totalMaterialNorms(MaterialNorms& norms)
{
    // Starting from zero lets the totals be made again after the rows have changed, without
    // counting anything twice.
    norms.sections.clear();
    norms.woodVolume = 0.0;
    for (const MaterialNorm& norm : norms.rows) {
        if (!norm.wood)
            continue;
        norms.woodVolume += norm.volume;
        if (!norm.hasSection())
            continue;
        // Rows of the same material and section add up wherever they stand: 2 pieces of 150 by 150
        // among the slabs and 3 among the columns give one total of 5. Totals keep the order in
        // which their sections first appear.
        SectionTotal* total = nullptr;
        for (SectionTotal& known : norms.sections)
            if (sameSection(known, norm))
                total = &known;
        if (!total) {
            norms.sections.push_back({norm.material, norm.width, norm.height, norm.round});
            // The pointer is taken after the push, since growing the vector may move its elements.
            // It is not kept for the next row.
            total = &norms.sections.back();
        }
        total->pieces += norm.pieces;
        total->runningMetres += norm.runningMetres;
        total->volume += norm.volume;
    }
}

MaterialNorms collectMaterialNorms(const std::list<HouseAxis>& axes, int slabCount)
{
    MaterialNorms norms;
    // Reused by each collecting call, as in the summary: the records must become rows before the
    // next call refills the list.
    SummaryRecordList records;
    std::list<LogGroup> logGroups;
    collectWallLogRecords(axes, logGroups, records);
    addSummaryRecords("Строительная часть", records, norms);

    std::list<View2D::CoverBeamRecord> slabGroups;
    collectSlabBeamRecords(slabGroups, records, slabCount);
    addSummaryRecords("Перекрытия", records, norms);
    const double floorArea = mediator().slab->getAllFloorsArea();
    // The raw area in mm² is tested here and converted afterwards. The foundation below is
    // converted first, so there the same tolerance is in m³.
    if (!math::isZero(floorArea, 0.00001))
        norms.rows.push_back(quantityOnly("Напольные покрытия", "Напольные покрытия", floorArea * kSquareMetres,
                                          mediator().slab->getAllFloorsVolume() * kCubicMetres, true));

    std::list<View2D::ColumnTableRow> columnRows;
    collectColumnRecords(columnRows, records);
    addSummaryRecords("Столбы", records, norms);
    collectDowelRecord(records);
    addSummaryRecords("Нагели", records, norms);
    for (const SummaryGroup& group : collectRoofSummaryGroups())
        addSummaryRecords(group.title, group.records, norms);
    const double roofArea = allRoofsArea();
    // The area is already in m², so it isn't converted. Roofing and foundation are passed as not
    // wood, which keeps them out of the wood volume.
    if (roofArea > 0.0)
        norms.rows.push_back(quantityOnly("Кровля", "Кровля", roofArea, 0.0, false));

    const double foundation = mediator().basement->getFoundationVolume() * kCubicMetres;
    if (!math::isZero(foundation, 0.00001))
        norms.rows.push_back(quantityOnly("Фундамент", "Фундамент", 0.0, foundation, false));
    totalMaterialNorms(norms);
    return norms;
}

NormsSheet normsSheet(const MaterialNorms& norms)
{
    NormsSheet sheet;
    // Header, column widths and every filled row below have eleven entries in the same order. A
    // column added to one has to be added to them all.
    sheet.header = {"№",
                    "Раздел",
                    "Материал",
                    "Марка",
                    "Ширина (диаметр), мм",
                    "Высота, мм",
                    "Длина, мм",
                    "Количество, шт",
                    "Погонные метры, м",
                    "Площадь, м²",
                    "Объём, м³"};
    sheet.columnWidths = {5, 20, 28, 10, 12, 10, 10, 12, 12, 12, 12};
    int index = 0;
    for (const MaterialNorm& norm : norms.rows) {
        sheet.rows.push_back({number(++index, 0), text(norm.section), text(norm.material),
                              text(norm.mark), quantity(norm.width, 0), quantity(norm.height, 0),
                              quantity(norm.pieceLength, 0), quantity(norm.pieces, 0),
                              quantity(norm.runningMetres, 3), quantity(norm.area, 3), quantity(norm.volume, 3)});
    }
    // Without rows the sheet is just its header: no empty row and no wood total of zero.
    if (norms.empty())
        return sheet;
    sheet.rows.emplace_back();
    for (const SectionTotal& total : norms.sections)
        sheet.rows.push_back({SheetCell{}, text("Итого по сечениям", true), text(total.material), SheetCell{},
                              quantity(total.width, 0), quantity(total.round ? 0.0 : total.height, 0), SheetCell{},
                              quantity(total.pieces, 0), quantity(total.runningMetres, 3), SheetCell{},
                              quantity(total.volume, 3)});
    // Written as a number, not as a quantity, so that a house without wood still shows 0.000 here
    // instead of an empty cell.
    sheet.rows.push_back({SheetCell{}, text("Всего древесины", true), SheetCell{}, SheetCell{}, SheetCell{},
                          SheetCell{}, SheetCell{}, SheetCell{}, SheetCell{}, SheetCell{},
                          number(norms.woodVolume, 3, true)});
    return sheet;
}

}  // namespace report
}  // namespace logic_model
