// The cutting-map command's reports: an optimisation per ticked category of
// parts, a table report per cutting map, the mark lists, the parts left out
// and the summary.

#include <utility>

#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/beam_profile.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"
#include "geometry/values/number_text.h"
#include "report/cutting/notched_parts_order.h"
#include "report/part_lists/cutting_map_table.h"
#include "report/part_lists/cutting_summary_table.h"
#include "report/part_lists/cutting_table_pieces.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/pages/report_titles.h"

namespace View2D {
namespace {

using logic_model::CommonBeam;
using logic_model::report::CuttingPartList;
using logic_model::report::CuttingResults;
using logic_model::report::ReportBeamsCutsSpecificationParam;
using logic_model::report::Table;

// The categories in the order they are optimised, with their mark lists;
// the roof's category holds its valley and ridge beams with its rafters.
enum Category { kWalls, kColumns, kSlabBeams, kRafters, kCategoryCount };
// Replaces the project's cutting map reports with newly computed ones. Parts are gathered from the
// current house by category, optimised into groups of maps, and turned into one table report per
// map; mark lists, left-out parts and a summary follow. Pointers to the house's own parts run
// through all these steps, so the house must not lose or move parts meanwhile. Category values
// index the ticks, the stock lengths (shifted by one), the mark tables and these kinds, so all of
// them must keep the same order.
constexpr int kMarkListKinds[kCategoryCount] = {1, 3, 2, 4};

// Leads back from a part to the category it was collected under, to choose the mark table for a
// finished map. The default takes in the several kinds of roof piece, matching the default branch
// of collectParts.
Category categoryOf(const CommonBeam& part)
{
    switch (part.getKind()) {
    case CommonBeam::kColumnKind:
        return kColumns;
    case CommonBeam::kCoverBeamKind:
        return kSlabBeams;
    case CommonBeam::kLogKind:
        return kWalls;
    default:
        return kRafters;
    }
}

// The list borrows its parts from the house and owns none of them. Slab and roof indexes that
// yield null are passed over.
CuttingPartList collectParts(logic_model::House& house, Category category)
{
    CuttingPartList parts;
    switch (category) {
    case kWalls:
        for (logic_model::Wall* wall : house.getWalls())
            for (auto& course : wall->getRows())
                for (auto& log : course.getBeams())
                    parts.push_back(&log);
        break;
    case kColumns:
        for (auto& column : house.getColumns())
            parts.push_back(&column);
        break;
    case kSlabBeams:
        for (int i = 0; i < house.getSlabsCount(); ++i)
            if (logic_model::Slab* slab = house.getSlab(i))
                for (auto& beam : slab->getCoverBeams())
                    parts.push_back(&beam);
        break;
    default:
        // Every marked piece of a roof is cut from the rafters' stock: the
        // trusses' members, the valley (and hip) beams and the ridge beams.
        for (int i = 0; i < house.getRoofsCount(); ++i)
            if (logic_model::Roof* roof = house.getRoof(i)) {
                for (logic_model::Truss* truss : roof->getTrusses())
                    for (logic_model::RoofBeam* member : truss->getBeams())
                        parts.push_back(member);
                for (logic_model::EndaBeam* beam : roof->getEndaBeams())
                    parts.push_back(beam);
                for (logic_model::RidgeBeam* beam : roof->getRidgeBeams())
                    parts.push_back(beam);
            }
        break;
    }
    return parts;
}

// The parameter's type is what the next run looks for when it removes old cutting reports, so the
// left-out and summary reports carry it too. They pass -1 and -2 as the lower row, where a map
// passes its own.
std::unique_ptr<ReportBeamsCutsSpecificationParam> cuttingParam(int lowerRow)
{
    auto param = std::make_unique<ReportBeamsCutsSpecificationParam>();
    param->lowerRow = lowerRow;
    return param;
}

// Skips empty bars and returns null when no bar of the map holds a part.
const CommonBeam* firstPart(const logic_model::report::CuttingMap& map)
{
    for (const auto& bar : map.bars)
        if (!bar.parts.empty())
            return bar.parts.front();
    return nullptr;
}

}  // namespace

logic_model::report::CuttingMapsSummary ReportMediator::buildCuttingMaps()
{
    logic_model::report::CuttingMapsSummary summary;
    auto& reports = *getReports();
    for (auto it = reports.begin(); it != reports.end();) {
        auto* report = dynamic_cast<logic_model::report::Report*>(it->get());
        const auto* param = report ? report->getParam() : nullptr;
        // Step on before removing: removal takes the current element out of the list being walked,
        // and its iterator could not be advanced afterwards.
        ++it;
        if (param && (param->getType() == ReportBeamsCutsSpecificationParam::kType ||
                      param->getType() ==
                          logic_model::report::ReportBeamsCutsConsolidaratedSpecificationParam::kType))
            removeReport(report);
    }

    logic_model::House* house = logic_model::currentHouse();
    // Without a house the old maps are already gone, and the summary comes back with zeros.
    if (!house)
        return summary;
    const auto& settings = logic_model::getProjectParams().optimization;
    const std::list<double> rowBounds = parseNumberList(settings.optimiseRows);
    const unsigned char ticked[kCategoryCount] = {settings.optimiseWalls, settings.optimiseColumns,
                                                  settings.optimiseSlabs, settings.optimiseRafters};

    CuttingResults groups;
    std::list<CuttingPartList> leftOut;
    CuttingPartList turned;
    for (int category = 0; category < kCategoryCount; ++category) {
        // An unticked category gets no new maps, though its old ones were removed above.
        if (!ticked[category])
            continue;
        // The first stock length is the unread fifth; walls, columns, slab
        // beams and rafters follow. A text that is no number reads 0, which
        // leaves every part of the category out.
        const double stock =
            logic_model::report::stockLengthOf(settings.stockLengths[static_cast<std::size_t>(category) + 1]);
        std::list<CuttingPartList> categoryLeftOut;
        CuttingResults results = logic_model::report::runCuttingOptimization(
            collectParts(*house, static_cast<Category>(category)), settings.sawCut, settings.endTrim, stock,
            settings.usefulRemainder, rowBounds, categoryLeftOut);
        // Only wall results are reordered. The parts gathered in turned have their reversed flag
        // cleared once the tables are built.
        if (category == kWalls && settings.optimizationFlag1)
            logic_model::report::orderNotchedParts(results, turned);
        // Appending keeps the groups in category order, which the group numbers below rely on.
        groups.insert(groups.end(), results.begin(), results.end());
        leftOut.splice(leftOut.end(), categoryLeftOut);
    }

    Table marks[kCategoryCount];
    int groupNumber = 0;
    for (auto& maps : groups) {
        // Numbering runs on across categories: if walls give two groups and columns one, the
        // column group is number 3. A group whose maps are all empty still uses up a number.
        ++groupNumber;
        for (auto& map : maps) {
            const CommonBeam* first = firstPart(map);
            // The title and the choice of mark table both need a part, so a map without one makes
            // no report and is not counted.
            if (!first)
                continue;
            ++summary.maps;
            for (const auto& bar : map.bars) {
                summary.parts += static_cast<int>(bar.parts.size());
                // Bars cut from remainders add parts but open no new stock. A stock map with bars
                // of 4, 2 and 0 parts adds 6 parts and 2 stock bars; the same map from remainders
                // adds 6 and 0.
                if (!map.fromRemainders && !bar.parts.empty())
                    ++summary.stockBars;
            }
            const std::string title = logic_model::report::cuttingMapTitle(map, *first);
            Table table;
            // The map table is new for each map, while the mark table is shared by all maps of the
            // category and has to wait until the last of them is done.
            logic_model::report::buildCuttingMapTable(map, table, marks[categoryOf(*first)]);
            auto param = cuttingParam(map.lowerRow);
            param->stockLength = map.stockLength;
            param->groupNumber = groupNumber;
            param->upperRow = map.upperRow;
            param->fromRemainders = map.fromRemainders;
            addGeneratedReport(new logic_model::report::ReportTable(std::move(table)), title, std::move(param));
        }
    }
    // A category without mark rows, such as an unticked one, gets no sheet.
    for (int category = 0; category < kCategoryCount; ++category)
        if (!marks[category].getRows().empty())
            makeLabelsSheet(kMarkListKinds[category], std::move(marks[category]));

    for (const CuttingPartList& parts : leftOut)
        summary.leftOut += static_cast<int>(parts.size());
    if (!leftOut.empty()) {
        Table table;
        logic_model::report::buildLeftOutPartsTable(leftOut, table);
        addGeneratedReport(new logic_model::report::ReportTable(std::move(table)),
                           logic_model::report::leftOutPartsTitle(leftOut), cuttingParam(-1));
    }
    // These are the house's own parts, so a flag left set would stay in the model after the
    // reports are made.
    for (CommonBeam* part : turned)
        part->setReversed(false);

    Table totals;
    // Added whenever there is a house, even if no category was ticked and there are no groups to
    // sum up.
    logic_model::report::buildCuttingSummaryTable(groups, leftOut, totals);
    addGeneratedReport(new logic_model::report::ReportTable(std::move(totals)), "Карта раскроя. Сводная. ", cuttingParam(-2));
    return summary;
}

}  // namespace View2D
