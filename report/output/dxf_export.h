#pragma once
// Report pages to one DXF file, with the user told how it went.
#include <string>
#include <vector>

#include "report/output/dxf_writer.h"

namespace logic_model {
namespace report {

// Header, tables, then every page in order; "DXF файл успешно создан." only
// when every step succeeded, else an error naming the file. True on success.
bool exportPagesToDxf(const std::vector<DxfPage>& pages, const std::string& fileName);

}  // namespace report
}  // namespace logic_model
