#pragma once
// A page's number in the document it is printed in (the PDF file, the print
// job, the DXF drawing, or its own report on screen), and the references a
// text on a page makes to other pages of that document.
//
// A reference is a field inside a label's text: sheetReferenceField(k)
// stands for the number of the sheet k places after (k > 0) or before
// (k < 0) the one the label lies on. The field stays in the stored page; the
// page's drawing (ReportSheet::collectPrimitives) prints the number, so the
// screen, the PDF file, the printer and the DXF drawing all read the same.
#include <string>

namespace logic_model {
namespace report {

struct SheetNumber {
    // From 1 in the document; 0 leaves the sheet unnumbered.
    int number = 0;
    // The document's sheets; the title block shows it on the first sheet.
    int count = 0;

    bool isFirst() const { return number == 1; }
};

// The field of the sheet `offset` places from the one the text lies on.
std::string sheetReferenceField(int offset);

// "см. лист " and the field: the note at the cut of a drawing that goes on
// (offset > 0) or comes from (offset < 0) another sheet.
std::string sheetReferenceNote(int offset);

// Whether the text holds a field.
bool hasSheetReference(const std::string& text);

// The text with every field replaced by the number of the sheet it names,
// for a text lying on the sheet `number`. A field whose sheet is no sheet
// of the document (before the first, past the last, or any on an unnumbered
// sheet) prints as nothing.
std::string withSheetNumbers(const std::string& text, const SheetNumber& number);

// The text as wide as it can print: every field as three figures (all
// figures are as wide as each other), for measuring and placing the label
// before its sheet knows its number.
std::string withWidestSheetNumbers(const std::string& text);

}  // namespace report
}  // namespace logic_model
