#pragma once
// A house's sheets and cutting maps printed to PDF and read back, and the
// rules every printed page keeps (sheet_checks.h) run over them, for the
// tests that print whole houses. The project, the mediator and its stand-ins
// are set up for one house at a time.
#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "report/report.h"
#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace View2D {
class ReportMediator;
}

namespace printed_house {

using printed_pdf::PrintedPage;
using sheet_checks::Finding;
using sheet_checks::SheetOnPage;
using ReportList = std::list<boost::shared_ptr<logic_model::report::Report>>;

// One house's pages as printed, in one or more files, and what the checks
// know of each.
struct PrintedHouse {
    std::vector<PrintedPage> pages;
    std::vector<SheetOnPage> sheets;
    std::string error;
};

// The fresh project with the mediator and its stand-ins that every mediator
// test starts from, held while one house is built and printed.
class ProjectSession : public mediator_test::MediatorFixture {
public:
    ProjectSession();
    ~ProjectSession() override;
    static View2D::ReportMediator& part();
    static ReportList reports();
    // F9: the marks, then every sheet.
    static void buildAllReports();
    // The cutting maps of every kind of part, as the optimisation command
    // makes them with its report kind (0 a row per part, 1 a row per stock
    // bar); the reports it made.
    static ReportList buildCuttingMaps(int reportKind);
    // The print scale the user types for the drawing of that title, as the
    // print panel sets it.
    static void typeScale(const std::string& title, double printScale);
    // The project through its archive, as saving and opening it does.
    static void saveAndLoad();
    // The reports into build/test-artifacts/<name>.pdf, read back and
    // appended to the house's pages; a file qpdf doubts is an error.
    static void print(const ReportList& reports, const std::string& name, PrintedHouse& printed);

private:
    void TestBody() override {}
};

// CTest runs each test in a process of its own, side by side: a test that
// shares its files' names with others of its suite writes them under its own
// name (an empty suffix when the process runs more than one test), so none
// reads back another's half-written PDF.
std::string ownFileSuffix();

using Check = std::vector<Finding> (*)(const PrintedPage&, const SheetOnPage&);

// One rule of the printed sheets: the name its findings file carries.
struct SheetRule {
    const char* name;
    Check check;
};

// Frame margins, nothing outside the frame, no word over a word, no line
// through a word, every table word and sketch inside its cell, every sheet
// numbered in its file, the binding edge at the left, no two lines of a text
// touching, no word on a cell's border; on drawings, no word under 2.3 mm, a
// scale of the row, continued sheets marked and each printing a piece of its
// drawing; on tables, no total alone on a page; on every page, no axis bubble
// over another; on course plans, the course numbers a capital apart and clear
// of the heights; on roof plans, every slope arrow inside its face, clear of
// the others, its figure off every arrow; on drawings, no line running past a
// mark within 0.2 mm of its ink and no two marks one over the other, no
// mark's leader across a chain and no mark in a chain's band
// (printed_marks.h).
const std::vector<SheetRule>& sheetRules();

// Every finding of the check on every page of the house.
std::vector<Finding> findingsOf(const PrintedHouse& printed, Check check);

// The findings one to a line into build/test-artifacts/<stem>.txt, for the
// developer who mends them; the file's path.
std::string writeFindings(const std::vector<Finding>& findings, const std::string& stem);

}  // namespace printed_house
