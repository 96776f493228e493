#include "report/rebuild/parallel_layout.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <typeinfo>
#include <utility>

#include "report/pages/report_base.h"
#include "report/snaps/report_snap.h"
#include "report/tables/report_table.h"

namespace logic_model {
namespace report {
namespace {

// How long a report takes to lay out, roughly: a drawing by its
// primitives and annotations, a table by its rows. Only the order in which
// the threads take the reports follows from it, so that a large one does
// not start last and keep the others waiting.
std::size_t layoutWeight(Report& report)
{
    if (auto* drawing = dynamic_cast<ReportSnap*>(&report))
        return drawing->getDrawSnap().getPrimitives().size() + drawing->getDimensions().size() +
               drawing->getTextLabels().size() + drawing->getAxes().size();
    if (const auto* table = dynamic_cast<const ReportTable*>(&report))
        return table->getTable().getRows().size();
    return 1;
}

// The pieces of a table already begun go before any report waiting: the
// table is the one everything else waits for.
constexpr std::size_t kPieceOfBegunTable = std::numeric_limits<std::size_t>::max();
// Fewer pages than this a piece are not worth handing to another thread.
constexpr std::size_t kLeastPagesAPiece = 4;

}  // namespace

struct ReportLayoutStream::TablePieces {
    TablePieces(ReportTable& of, boost::shared_ptr<ReportRoot> keep)
        : table(of), kept(std::move(keep)), plan(of.planPages(true)), pages(plan->pages.size())
    {
    }
    ReportTable& table;
    boost::shared_ptr<ReportRoot> kept;
    const std::shared_ptr<const ReportTable::PagePlan> plan;
    std::vector<boost::shared_ptr<ReportSheet>> pages;
    std::atomic<std::size_t> piecesLeft{0};
};

// The calling thread makes the reports while the others lay them out, and
// lays them out too once it has made them all.
ReportLayoutStream::ReportLayoutStream(unsigned threads) : tasks_(threads) {}

void ReportLayoutStream::layOut(boost::shared_ptr<ReportRoot> root)
{
    auto* report = dynamic_cast<Report*>(root.get());
    if (!report)
        return;
    handedOverSettings_.emplace(report, PageSettings{report->getSheetParams(), report->getFrameParams(),
                                                     report->getPrintScale()});
    tasks_.add(
        [report, kept = std::move(root), this] {
            // A kind of table with a layout of its own goes through it whole.
            if (tasks_.threadLimit() > 1 && typeid(*report) == typeid(ReportTable)) {
                layOutInPieces(static_cast<ReportTable&>(*report), kept);
                return;
            }
            report->layout(true);
            countLaidOut(*report);
        },
        layoutWeight(*report));
}

void ReportLayoutStream::layOutInPieces(ReportTable& table, boost::shared_ptr<ReportRoot> kept)
{
    auto pieces = std::make_shared<TablePieces>(table, std::move(kept));
    const std::size_t pageCount = pieces->pages.size();
    const std::size_t pieceCount =
        std::max<std::size_t>(std::min<std::size_t>(tasks_.threadLimit(), pageCount / kLeastPagesAPiece), 1);
    pieces->piecesLeft = pieceCount;
    const auto makePiece = [this, pieces, pageCount, pieceCount](std::size_t piece) {
        const std::size_t from = pageCount * piece / pieceCount;
        const std::size_t to = pageCount * (piece + 1) / pieceCount;
        for (std::size_t i = from; i < to; ++i)
            pieces->pages[i] = ReportTable::makePage(*pieces->plan, i);
        if (--pieces->piecesLeft == 0)
            endPieces(*pieces);
    };
    for (std::size_t piece = 1; piece < pieceCount; ++piece)
        tasks_.add([makePiece, piece] { makePiece(piece); }, kPieceOfBegunTable);
    makePiece(0);
}

// The last piece made puts the pages in place, in order.
void ReportLayoutStream::endPieces(TablePieces& pieces)
{
    for (auto& page : pieces.pages)
        pieces.table.getSheets().push_back(std::move(page));
    countLaidOut(pieces.table);
}

void ReportLayoutStream::countLaidOut(Report& report)
{
    report.setCurrentSheetIndex(report.getSheets().empty() ? -1 : 0);
    ++laidOut_;
}

bool ReportLayoutStream::takeBack(Report& report)
{
    const auto found = handedOverSettings_.find(&report);
    if (found == handedOverSettings_.end())
        return false;
    tasks_.settle();
    report.setSheetSettings(found->second.sheet, found->second.frame, found->second.printScale);
    return true;
}

void ReportLayoutStream::finish(const std::function<void(std::size_t)>& progress)
{
    std::size_t told = 0;
    tasks_.finish([&](std::size_t) {
        const std::size_t now = laidOut_;
        if (progress && now != told)
            progress(told = now);
    });
}

}  // namespace report
}  // namespace logic_model
