#pragma once
// The material norms as text a spreadsheet opens as it is: UTF-8 with a
// byte-order mark, fields apart by ";" and numbers with a decimal comma, lines
// ending in CR LF, as spreadsheets in a Russian locale write and read them.
#include <string>

#include "report/part_lists/material_norms.h"

namespace logic_model {
namespace report {

std::string normsCsv(const NormsSheet& sheet);

// A field as the format quotes it: in double quotes (doubled inside) when it
// holds the separator, a quote or a line break.
std::string csvField(const std::string& text);

}  // namespace report
}  // namespace logic_model
