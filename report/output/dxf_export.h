#pragma once
// Report pages to one DXF file, with the user told how it went.
#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "report/output/dxf_writer.h"
#include "report/pages/report_base.h"

namespace logic_model {
namespace report {

// Header, tables, then every page in order; "DXF файл успешно создан:" and
// the file only when every step succeeded, else an error naming the file.
// True on success.
bool exportPagesToDxf(const std::vector<DxfPage>& pages, const std::string& fileName);

// Every page of every report in list order, each report laid out first as
// for the PDF file and the sheets numbered through the drawing.
bool exportReportsToDxf(const std::list<boost::shared_ptr<Report>>& reports, const std::string& fileName);

}  // namespace report
}  // namespace logic_model
