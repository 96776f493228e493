// The plan-like sheets of houses of a block and wings (L, T, U and cross
// plans, wings lower than the block, two storeys of thin logs with their
// joints staggered, a bath-house and a very large house), printed to PDF and
// read back: no word of any plan, roof plan, rafter scheme or course plan
// leaves the frame, prints over another or is crossed by a line
// (sheet_checks.h), and a log's edge opened behind a log's mark loses nothing
// but the room of the mark's letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <string>

#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/testing/winged_houses.h"
#include "report/report.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/pages/report_sheet.h"
#include "report/snaps/report_snap.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"
#include "view2d/framework/freetype_face.h"
#include "view2d/framework/utf8.h"

namespace {

using logic_model::report::Report;
using model_testing::Wing;
using model_testing::WingedHouse;
using model_testing::WingSide;
using printed_pdf::PrintedPage;
using sheet_checks::Finding;
using sheet_checks::SheetOnPage;
namespace fs = std::filesystem;

struct House {
    const char* name;
    WingedHouse shape;
};

void PrintTo(const House& house, std::ostream* out) { *out << house.name; }

double points(double millimetres) { return millimetres / 25.4 * 72.0; }
std::string mm(double pts)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", printed_pdf::toMillimetres(pts));
    return text;
}

// A log's mark: its axis, its wall and its number, "1.1-2" or "А.2-14".
bool isLogMark(const std::string& word)
{
    static const std::regex mark(R"(^[^.\s]+\.\d+-\d+$)");
    return std::regex_match(word, mark);
}

// A line opens behind a text 0.3 mm short of its letters and only where its
// ink meets them. Near every upright log's mark (3 mm either side of it),
// each thick level edge is followed: wherever it is drawn on both sides of a
// stretch but not over it, that stretch must lie within 0.3 mm (and 0.1 mm
// of slack) of the letters of a text its ink meets, the letters measured by
// their glyphs in the page font. A neighbouring log's edge passing a mark
// clear of its letters loses nothing.
std::vector<Finding> findEdgesOpenedBeyondMarks(const PrintedPage& page, const SheetOnPage& sheet,
                                                Text::FreeTypeFace& face)
{
    constexpr double kAround = 3.0, kGap = 0.3, kSlack = 0.1, kThick = 0.3;
    struct Level {
        double y, half, x0, x1;
    };
    std::vector<Level> edges;
    for (const printed_pdf::StrokedPath& path : page.paths) {
        if (path.width < points(kThick) || path.dashed)
            continue;
        const std::size_t n = path.points.size();
        for (std::size_t i = 0; i + 1 < n || (path.closed && n > 2 && i < n); ++i) {
            const auto& a = path.points[i];
            const auto& b = path.points[(i + 1) % n];
            if (std::fabs(a.y - b.y) < 0.01 && std::fabs(a.x - b.x) > 0.01)
                edges.push_back({a.y, path.width / 2.0, std::min(a.x, b.x), std::max(a.x, b.x)});
        }
    }
    // Where each upright word's letters print, their glyphs' ink in the
    // page font (y down: top above bottom).
    struct Letters {
        std::string text;
        double x0, x1, top, bottom;
        bool mark;
    };
    std::vector<Letters> texts;
    for (const printed_pdf::TextLine& line : page.lines) {
        if (std::fabs(line.along.x - 1.0) > 1e-6)
            continue;
        Letters word{{}, 0.0, 0.0, 0.0, 0.0, false};
        bool inked = false;
        const auto flush = [&] {
            if (inked) {
                word.mark = isLogMark(word.text);
                texts.push_back(word);
            }
            word.text.clear();
            inked = false;
        };
        double s = 0.0;
        for (std::size_t i = 0; i < line.characters.size(); ++i) {
            const double advance = i < line.advances.size() ? line.advances[i] : 0.0;
            if (line.characters[i] == " ") {
                flush();
            } else {
                word.text += line.characters[i];
                Text::OutlineGlyph g;
                const auto code = Text::decodeUtf8(line.characters[i]);
                if (!code.empty() && face.outlineGlyph(code.front(), &g) && g.width > 0.0 && g.height > 0.0) {
                    const double x0 = line.origin.x + s + line.size * g.originX;
                    const double x1 = x0 + line.size * g.width;
                    const double top = line.origin.y - line.size * g.originY;
                    const double bottom = top + line.size * g.height;
                    if (!inked)
                        word.x0 = x0, word.x1 = x1, word.top = top, word.bottom = bottom;
                    word.x0 = std::min(word.x0, x0);
                    word.x1 = std::max(word.x1, x1);
                    word.top = std::min(word.top, top);
                    word.bottom = std::max(word.bottom, bottom);
                    inked = true;
                }
            }
            s += advance;
        }
        flush();
    }
    std::vector<Finding> found;
    for (const Letters& m : texts) {
        if (!m.mark)
            continue;
        const double from = m.x0 - points(kAround), to = m.x1 + points(kAround);
        std::map<std::pair<long, long>, std::vector<std::pair<double, double>>> lines;
        for (const Level& e : edges)
            if (e.y > m.top - points(kAround) && e.y < m.bottom + points(kAround) && e.x1 > from && e.x0 < to)
                lines[{std::lround(e.y * 100.0), std::lround(e.half * 100.0)}].emplace_back(e.x0, e.x1);
        for (auto& [key, runs] : lines) {
            const double y = static_cast<double>(key.first) / 100.0;
            const double half = static_cast<double>(key.second) / 100.0;
            std::sort(runs.begin(), runs.end());
            // The stretches between drawn pieces, within the window.
            double reach = runs.front().second;
            for (const auto& [a, b] : runs) {
                double g0 = std::max(reach, from), g1 = std::min(a, to);
                reach = std::max(reach, b);
                if (g1 - g0 <= points(kSlack))
                    continue;
                // What the texts this edge's ink meets explain of it.
                std::vector<std::pair<double, double>> explained;
                for (const Letters& t : texts)
                    if (y + half > t.top && y - half < t.bottom)
                        explained.emplace_back(t.x0 - points(kGap + kSlack), t.x1 + points(kGap + kSlack));
                std::sort(explained.begin(), explained.end());
                double unexplained = 0.0, at = g0;
                for (const auto& [e0, e1] : explained) {
                    if (e0 > at)
                        unexplained += std::min(e0, g1) - at;
                    at = std::max(at, e1);
                    if (at >= g1)
                        break;
                }
                if (at < g1)
                    unexplained += g1 - at;
                if (unexplained > points(kSlack))
                    found.push_back({sheet.name(), "the edge at y " + mm(y) + " mm, " + mm(2.0 * half) +
                                                       " mm wide, is missing from x " + mm(g0) + " to " + mm(g1) +
                                                       " mm near \"" + m.text + "\", " + mm(unexplained) +
                                                       " mm of it clear of any letters its ink meets"});
            }
        }
    }
    return found;
}

class WingedHouseSheets : public mediator_test::MediatorFixture, public ::testing::WithParamInterface<House> {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
};

// F9 on the house, its drawings printed into winged_<house>.pdf; every
// finding also in winged_<house>_findings.txt beside it.
TEST_P(WingedHouseSheets, EveryDrawingKeepsTheSheetRules)
{
    model_testing::newWingedHouse(GetParam().shape);
    View2D::ReportMediator& part = *View2D::reportMediator();
    mediator().plan->runMarkPass([&part] { part.buildAllReports(); });
    std::list<boost::shared_ptr<Report>> drawings;
    // The plan-like drawings: plans, course plans, roof plans and rafter
    // schemes (a truss's side drawing is no plan).
    for (const auto& stored : *part.getReports())
        if (auto drawing = boost::dynamic_pointer_cast<logic_model::report::ReportSnap>(stored))
            if (!drawing->getParam() ||
                drawing->getParam()->getType() != logic_model::report::ReportTrussParam::kType)
                drawings.push_back(drawing);
    ASSERT_FALSE(drawings.empty());
    fs::create_directories(TARVEL_TEST_ARTIFACTS_DIR);
    const std::string name = std::string("winged_") + GetParam().name;
    const std::string file = std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + ".pdf";
    ASSERT_TRUE(part.exportReportsToPdf(drawings, file));
    std::vector<SheetOnPage> sheets;
    for (const auto& report : drawings)
        for (const auto& sheet : report->getSheets())
            sheets.push_back(sheet_checks::sheetOnPage(*report, *sheet, static_cast<int>(sheets.size()) + 1,
                                                       name + ".pdf"));
    std::string error;
    const std::vector<PrintedPage> pages = printed_pdf::readPrintedPages(file, error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(pages.size(), sheets.size());
    // The face the page files embed for their texts.
    const auto face = Text::FreeTypeFace::open(TextStyle{});
    ASSERT_TRUE(face);
    std::vector<Finding> found;
    int marks = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        for (auto check : {sheet_checks::findOutsideTheFrame, sheet_checks::findWordsOverWords,
                           sheet_checks::findWordsCrossedByLines})
            for (Finding& f : check(pages[i], sheets[i]))
                found.push_back(std::move(f));
        for (Finding& f : findEdgesOpenedBeyondMarks(pages[i], sheets[i], *face))
            found.push_back(std::move(f));
        for (const auto& w : sheet_checks::wordsOf(pages[i]))
            marks += isLogMark(w.text) ? 1 : 0;
    }
    EXPECT_GT(marks, 0);
    std::ofstream(std::string(TARVEL_TEST_ARTIFACTS_DIR) + "/" + name + "_findings.txt")
        << sheet_checks::describe(found, found.size());
    EXPECT_TRUE(found.empty()) << sheet_checks::describe(found, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Houses, WingedHouseSheets,
    ::testing::Values(
        House{"LowerLWing", WingedHouse{10000, 8000, 14, {Wing{WingSide::kTop, 4000, 6000, 5000, 8}}}},
        House{"LowerTWing", WingedHouse{12000, 8000, 14, {Wing{WingSide::kTop, 3000, 6000, 5000, 8}}}},
        House{"UWings", WingedHouse{12000, 6000, 14,
                                    {Wing{WingSide::kBottom, 0, 4000, 4000, 14},
                                     Wing{WingSide::kBottom, 8000, 4000, 4000, 14}}}},
        House{"Cross", WingedHouse{10000, 8000, 14,
                                   {Wing{WingSide::kTop, 2500, 5000, 4000, 11},
                                    Wing{WingSide::kBottom, 2500, 5000, 4000, 11},
                                    Wing{WingSide::kLeft, 2000, 4000, 3000, 14},
                                    Wing{WingSide::kRight, 2000, 4000, 3000, 8}}}},
        House{"ThinLogsTwoStoreys", WingedHouse{14000, 8000, 31, {}, 160, 130, 500, true}},
        House{"BathHouse", WingedHouse{4000, 3000, 9, {}}},
        House{"VeryLarge", WingedHouse{30000, 20000, 14, {Wing{WingSide::kRight, 6000, 8000, 6000, 9}}}}),
    [](const ::testing::TestParamInfo<House>& info) { return std::string(info.param.name); });

}  // namespace
