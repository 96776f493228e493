/*
 * Translates a report sheet's paper into the spooler's terms in two steps: first a paper code or a
 * custom size in tenths of a millimetre, then a named or measured medium in millimetres. The
 * custom flag set in the first step decides which fields the second one reads.
 */
#include "report/output/print_settings.h"

namespace logic_model {
namespace report {

PrintSettings makePrintSettings(const SheetParams& sheet)
{
    PrintSettings settings;
    // The spooler's table names A4 and A3; the larger formats go by their
    // size as they lie.
    const int format = sheet.getPaperFormat();
    if (format != SheetParams::A4 && format != SheetParams::A3) {
        settings.custom = true;
        // Width and height are taken as the sheet lies, so there is no turn to report;
        // toPrintMedia leaves landscape unset for such paper.
        settings.orientation = PrintSettings::kPortrait;
        // Sheet units are 0.01 mm; the spooler counts tenths.
        settings.paperLength = static_cast<int>(sheet.getPaperHeight() / 100.0 * 10.0);
        // A width of 59400 units becomes 5940 tenths here and 594.0 mm in toPrintMedia.
        settings.paperWidth = static_cast<int>(sheet.getPaperWidth() / 100.0 * 10.0);
        return settings;
    }
    settings.orientation =
        sheet.getOrientation() == SheetParams::Landscape ? PrintSettings::kLandscape : PrintSettings::kPortrait;
    settings.paperSize = format == SheetParams::A3 ? PrintSettings::kPaperA3 : PrintSettings::kPaperA4;
    return settings;
}

platform::PrintMedia toPrintMedia(const PrintSettings& settings)
{
    platform::PrintMedia media;
    if (settings.custom) {
        media.widthMm = settings.paperWidth / 10.0;
        media.heightMm = settings.paperLength / 10.0;
        return media;
    }
    bool a3 = settings.paperSize == PrintSettings::kPaperA3;
    media.name = a3 ? "A3" : "A4";
    double shortSide = a3 ? 297.0 : 210.0;
    double longSide = a3 ? 420.0 : 297.0;
    media.landscape = settings.orientation == PrintSettings::kLandscape;
    media.widthMm = media.landscape ? longSide : shortSide;
    media.heightMm = media.landscape ? shortSide : longSide;
    return media;
}

}  // namespace report
}  // namespace logic_model
