#pragma once
// Reading back what the part-list builders wrote: the texts of a table's
// cells, row by row.
#include <string>
#include <vector>

#include "report/tables/table.h"
#include "view2d/framework/label_2d.h"

namespace part_list_test {

// The text of a drawing cell holding a label; "" for anything else.
inline std::string textOf(const logic_model::report::TableCell* cell)
{
    const auto* drawn = dynamic_cast<const logic_model::report::TableCellSnap*>(cell);
    if (!drawn)
        return "";
    for (const auto& primitive : drawn->getDrawing().getPrimitives())
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(primitive.get()))
            return label->getText();
    return "";
}

// The drawing cells' texts; the placeholders an arranged table puts under
// spanning cells are left out.
inline std::vector<std::string> rowTexts(const logic_model::report::TableRow& row)
{
    std::vector<std::string> texts;
    for (const auto& cell : row.getCells())
        if (cell->getCellKind() != logic_model::report::TableCell::kPlaceholder)
            texts.push_back(textOf(cell.get()));
    return texts;
}

// The text with its line breaks read as blanks: a cell across a narrow
// table breaks its text into lines.
inline std::string asOneLine(std::string text)
{
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " ");
    return text;
}

// All rows' texts.
inline std::vector<std::vector<std::string>> tableTexts(const logic_model::report::Table& table)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : table.getRows())
        rows.push_back(rowTexts(*row));
    return rows;
}

inline const logic_model::report::TableRow& rowAt(const logic_model::report::Table& table, std::size_t index)
{
    auto it = table.getRows().begin();
    std::advance(it, static_cast<long>(index));
    return **it;
}

// True when some cell of some row holds exactly this text.
inline bool holdsText(const logic_model::report::Table& table, const std::string& text)
{
    for (const auto& row : table.getRows())
        for (const auto& cell : row->getCells())
            if (textOf(cell.get()) == text)
                return true;
    return false;
}

}  // namespace part_list_test
