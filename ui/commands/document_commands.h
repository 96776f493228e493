#pragma once
// The main view's document commands: every report sheet at once (F9), the
// log-cutting optimisation, the CNC export, the material norms, the part list
// by rows, a drawing sheet of the current editor and the default frame. The three
// document commands run the part-marking pass around their builders and
// clear the wall-log marks again however the builders end.
#include <filesystem>
#include <functional>
#include <list>
#include <string>

#include "report/cutting/cutting_maps_summary.h"

namespace logic_model {
class House;
class HouseAxis;
struct ProjectParams;
namespace report {
class Report;
struct ReportFrameParams;
}  // namespace report
}  // namespace logic_model

namespace gui {

class MainView;

// The report builders the commands run.
class DocumentBuilders {
public:
    virtual ~DocumentBuilders() = default;
    virtual void buildAllReports() = 0;
    virtual logic_model::report::CuttingMapsSummary buildCuttingMaps() = 0;
    // A table sheet of the courses from (exclusive) to last, not yet in the
    // project; null when nothing could be built.
    virtual logic_model::report::Report* buildRowSpecificationTable(const std::list<logic_model::HouseAxis>& axes,
                                                                    int from, int last) = 0;
};

// What the commands ask of the window; an unset dialog answers Cancel.
struct DocumentWindow {
    std::function<bool(logic_model::ProjectParams&)> optimisationDialog;
    // "Спецификация по рядам": the number of courses per sheet.
    std::function<bool(int& courses)> rowCountDialog;
    std::function<bool(logic_model::report::ReportFrameParams&)> frameDialog;
    std::function<void()> refillReportsPanel;
};

// What one F9 put into the project: the reports it made anew and their pages.
struct MadeReports {
    int reports = 0;
    int sheets = 0;
};

// "Создано 56 отчётов, 112 листов", or that none was made.
std::string madeReportsMessage(const MadeReports& made);

// "Создано 3 листа спецификации по рядам", or why none was made.
std::string rowSheetsMessage(int sheets);
// "Данные для станка записаны в …/дом.txt"
std::string machineJobMessage(const std::filesystem::path& file);

// What the status bar says after the cutting optimisation: how many parts
// were cut from how many stock bars into how many maps, the parts left out,
// or why nothing was cut.
std::string cuttingMessage(const logic_model::report::CuttingMapsSummary& summary);

// False when some log of some wall course is longer than the project's
// maximum log length.
bool logsWithinMaximumLength(const logic_model::House& house, double maximum);

// Registers 2452/2963 (F9), 3009, 2490 (with builders), 3026, 2860 (the
// material norms), 2344 and 2483.
// Without builders the first three stay greyed. "Создать 3D виды" (2979)
// has no action: it has no handler, so it stays greyed.
void registerDocumentCommands(MainView& view, DocumentBuilders* builders, DocumentWindow window);

}  // namespace gui
