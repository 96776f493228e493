#pragma once
// Reports written into one file the user named, PDF or DXF, and the status
// bar's word on what was written: "Сохранено 12 листов в /дом/дом.pdf".
#include <filesystem>
#include <list>
#include <string>

#include <boost/shared_ptr.hpp>

namespace logic_model::report {
class Report;
struct PrintRequest;
}

namespace gui {

using ReportList = std::list<boost::shared_ptr<logic_model::report::Report>>;

enum class ReportFile { Pdf, Dxf };

// The pages the reports hold now.
int sheetCount(const ReportList& reports);

// "Сохранено 12 листов в …/дом.pdf", "Сохранен 1 лист в …/дом.pdf": the
// file's name after its folder, which the save dialog just showed.
std::string savedSheetsMessage(int sheets, const std::filesystem::path& file);

// Writes the reports into the file; when it is written, the status bar says
// how many sheets went where. A file that could not be written has been
// named to the user by the writer; false then.
bool writeReportsFile(const ReportList& reports, ReportFile kind, const std::filesystem::path& file);

// What the status bar says after a print run that went out: the sheets
// saved into the PDF file as above, or "На принтер "X" отправлено листов: N.".
std::string printedMessage(const logic_model::report::PrintRequest& request);
// The print run's answer, told in the status bar when it went out.
bool tellPrinted(bool printed, const logic_model::report::PrintRequest& request);

}  // namespace gui
