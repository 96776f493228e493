#pragma once
// Tables the shell and the dialogs keep for the whole run.
#include <string>
#include <vector>

namespace gui {

constexpr char kProgramName[] = "Tarvel";
constexpr char kProgramVersion[] = "3.0.147";

// A standard paper size; sizes in hundredths of a millimetre, width first.
struct PaperFormat {
    std::string name;
    double width;
    double height;
};

// Indexed by the paper format code of the sheet parameters: ГОСТ 2.301's
// A4, A3, A2, A1 and A0 (0 to 4).
const std::vector<PaperFormat>& paperFormats();

// The code of a custom size and the list entry that stands for it.
constexpr int kCustomPaperFormat = -1;
constexpr char kCustomPaperFormatName[] = "Другой";

// One entry of a format list: its text and the format code it stands for.
struct PaperFormatChoice {
    std::string name;
    int code;
};

// What the format lists offer, in the lists' sorted order: the table's names,
// then "Другой".
std::vector<PaperFormatChoice> paperFormatChoices();

// Null for the custom code or a code outside the table.
const PaperFormat* paperFormatOf(int code);

}  // namespace gui
