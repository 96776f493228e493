// The house of the roof and report drives, and its documents through the
// reports panel: a 6 x 9 m house of logs under a gable roof of trusses, a
// drawing of its plan dimensioned and labelled by the report editor's tools,
// and a three-page table. The project is written for the GUI drive; the two
// reports, checked in the panel, go to PDF, to DXF and through a private
// cupsd onto a cups-pdf queue.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <boost/make_shared.hpp>

#include "editor/editors/report_editor.h"
#include "editor/tests/roof_editor_fixture.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shapes.h"
#include "model/walls/beam_profile.h"
#include "platform/cups/cups_printers.h"
#include "platform/cups/tests/private_cupsd.h"
#include "platform/surface/headless_ui.h"
#include "platform/surface/printers.h"
#include "report/pages/report_params.h"
#include "report/tables/report_table.h"
#include "report/tests/table_test_support.h"
#include "ui/panels/reports_panel.h"

namespace {

namespace fs = std::filesystem;
using cups_test::runCommand;
using math::geometry2D::Point;
using report_editor_test::ReportEditorFixture;

const char* const kQueue = "TarvelPDF";

bool inCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::string(ci) == "true";
}

fs::path artifacts()
{
    fs::path dir(TARVEL_TEST_ARTIFACTS_DIR);
    fs::create_directories(dir);
    return dir;
}

// The print dialog answered with the test's queue, every report.
class QueueDialogs : public View2D::MediatorDialogs {
public:
    QueueDialogs() { View2D::installMediatorDialogs(this); }
    ~QueueDialogs() override { View2D::installMediatorDialogs(nullptr); }
    void showProfileLibrary(int) override {}
    void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
    bool editEmbrasure(View2D::EmbrasureDialogRequest&) override { return false; }
    bool choosePrint(View2D::PrintDialogRequest& request) override
    {
        request.printer = kQueue;
        request.copies = 1;
        request.area = 2;
        return true;
    }
};

std::string pdfText(const fs::path& pdf)
{
    std::string text;
    runCommand("pdftotext -enc UTF-8 '" + pdf.string() + "' -", text);
    return text;
}

int pdfPages(const fs::path& pdf)
{
    std::string info;
    if (runCommand("pdfinfo '" + pdf.string() + "'", info) != 0)
        return -1;
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

class RoofReportsFixture : public ReportEditorFixture {
protected:
    void SetUp() override
    {
        ReportEditorFixture::SetUp();
        buildHouse();
    }

    // Four walls of 15 courses on a 6 x 9 m box, a gable roof over it with
    // trusses 1 m apart.
    void buildHouse() { roof_editor_test::buildGableHouse(*project().getHouse(), 3000, true); }

    // The plan as a drawing, and a table of three pages that look different.
    void addReports()
    {
        model_editor::ModelEditor& plan = *manager().editorByIndex(0);
        plan.update();
        drawing = reports().createDrawingReport(plan.getViews(), &plan, "План этажа");
        drawing->setParam(std::make_unique<logic_model::report::ReportFloorParam>());
        drawing->layout(true);
        drawing->setCurrentSheetIndex(0);
        reports().addReport(drawing);
        // Pages that differ to the eye, so that a page turn shows: 22 tall
        // cells, then 44 half as tall, then five tall ones.
        logic_model::report::Table rows;
        table_test::setColumns(rows, 1, 1000);
        for (const auto& [count, height] : {std::pair<int, double>{22, 1000}, {44, 500}, {5, 1000}}) {
            for (int i = 0; i < count; ++i) {
                logic_model::report::TableRow row;
                row.addCell(table_test::boxCell(1000, height));
                rows.addRowCopy(row);
            }
        }
        rows.arrange();
        table = new logic_model::report::ReportTable(rows);
        table->setTitle("Спецификация");
        table->setParam(std::make_unique<logic_model::report::ReportRowsSpecificationParam>());
        table->setSheetSettings(logic_model::report::SheetParams(), logic_model::report::ReportFrameParams(), 1.0);
        table->layout(true);
        table->setCurrentSheetIndex(0);
        reports().addReport(table);
    }

    // A code-54 dimension "500" and a code-62 label "12.00 м.кв." on the drawing.
    void annotate()
    {
        reports().setCurrentReport(drawing);
        manager().switchEditor(6u);
        ASSERT_EQ(editor().getKind(), 6);
        editor().setTool(model_editor::kAxisDimensionToolCode);
        clicks({{0, -1000}, {500, -1000}, {250, -1500}});
        dialogs_.answer("=");
        editor().setTool(model_editor::kRectAreaLabelToolCode);
        clicks({{1000, 1000}, {5000, 4000}});
        ASSERT_EQ(drawing->getDimensions().size(), 1u);
        ASSERT_EQ(drawing->getDimensions().front()->getText(), "500");
        ASSERT_EQ(drawing->getTextLabels().size(), 1u);
        ASSERT_EQ(drawing->getTextLabels().front()->getText(), "12.00 м.кв.");
    }

    logic_model::report::ReportSnap* drawing = nullptr;
    logic_model::report::ReportTable* table = nullptr;
    platform::HeadlessUiScope ui;
};

TEST_F(RoofReportsFixture, WritesTheProjectOfTheDrives)
{
    addReports();
    ASSERT_GT(project().getHouse()->getRoof(0)->getTrusses().size(), 5u);
    ASSERT_EQ(table->getSheets().size(), 3u);
    const fs::path file = artifacts() / "roof_reports_fixture.tvp";
    ASSERT_TRUE(project().save(file.string()));
    ASSERT_TRUE(project().load(file.string()));
    EXPECT_EQ(reports().getReports()->size(), 2u);
    EXPECT_EQ(project().getHouse()->getRoofsCount(), 1);
}

TEST_F(RoofReportsFixture, CheckedReportsGoToPdfDxfAndThePrinter)
{
    addReports();
    annotate();
    gui::ReportsPanel panel;
    panel.fillTree();
    for (int g = 0; g < static_cast<int>(panel.groups().size()); ++g)
        panel.checkGroup(g, true);

    const fs::path pdf = artifacts() / "reports_panel.pdf";
    fs::remove(pdf);
    ui->answerFileDialog(pdf);
    ASSERT_TRUE(panel.exportPdf());
    EXPECT_EQ(pdfPages(pdf), 4);
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("12.00 м.кв."), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("500"), std::string::npos);

    const fs::path dxf = artifacts() / "reports_panel.dxf";
    fs::remove(dxf);
    ui->answerFileDialog(dxf);
    ASSERT_TRUE(panel.exportDxf());
    std::string found;
    const std::string script = "import ezdxf, sys\n"
                               "doc = ezdxf.readfile(sys.argv[1])\n"
                               "texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() == 'TEXT']\n"
                               "print(len([t for t in texts if '12.00' in t]), len([t for t in texts if t == '500']))\n";
    ASSERT_EQ(runCommand("/usr/bin/python3 -c \"" + script + "\" '" + dxf.string() + "'", found), 0) << found;
    EXPECT_EQ(found.substr(0, 3), "1 1") << found;

    cups_test::PrivateCupsd cupsd;
    std::string error;
    if (!cupsd.start(error) || !cupsd.addPdfQueue(kQueue, error)) {
        if (inCi())
            FAIL() << "no cups-pdf queue: " << error;
        GTEST_SKIP() << "no cups-pdf queue: " << error;
    }
    platform::installPrinterBackend(std::make_shared<platform::CupsPrinters>());
    QueueDialogs printDialog;
    const cups_test::PdfOutputLock outputLock;
    const fs::path outDir = outputLock.folder();
    const cups_test::PdfFiles before = cups_test::pdfFilesIn(outDir);
    const bool printed = panel.printChecked();
    platform::installPrinterBackend(nullptr);
    ASSERT_TRUE(printed) << (ui->messages().empty() ? "" : ui->messages().back().text);
    // Each report is a job of its own: the drawing's page, then the table's three.
    fs::path first = cups_test::waitForNewPdf(outDir, before);
    ASSERT_FALSE(first.empty());
    cups_test::PdfFiles seen = before;
    seen[first] = fs::last_write_time(first);
    fs::path second = cups_test::waitForNewPdf(outDir, seen);
    ASSERT_FALSE(second.empty());
    const fs::path joined = artifacts() / "reports_panel_printed.pdf";
    std::string output;
    const int a = pdfPages(first), b = pdfPages(second);
    EXPECT_EQ(a + b, 4);
    const fs::path& drawingJob = a == 1 ? first : second;
    const fs::path& tableJob = a == 1 ? second : first;
    ASSERT_EQ(runCommand("pdfunite '" + drawingJob.string() + "' '" + tableJob.string() + "' '" + joined.string() + "'",
                         output),
              0)
        << output;
    fs::remove(first);
    fs::remove(second);
    EXPECT_EQ(pdfPages(joined), 4);
}

}  // namespace
