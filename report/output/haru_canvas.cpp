#include "report/output/haru_canvas.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "view2d/framework/font_file.h"

namespace report_output {

void HaruCanvas::onError(HPDF_STATUS errorNumber, HPDF_STATUS detailNumber, void* self)
{
    char text[64];
    std::snprintf(text, sizeof text, "error_no=%04X, detail_no=%d", static_cast<unsigned>(errorNumber),
                  static_cast<int>(detailNumber));
    static_cast<HaruCanvas*>(self)->fail(text);
}

void HaruCanvas::fail(const std::string& why)
{
    if (error_.empty())
        error_ = why;
}

HaruCanvas::HaruCanvas(std::string fontPath)
{
    document_ = HPDF_New(&HaruCanvas::onError, this);
    if (!document_) {
        fail("cannot create the PDF document");
        return;
    }
    if (fontPath.empty())
        fontPath = Text::findFontFile("Arial", false, false).path;
    if (fontPath.empty() || !std::filesystem::is_regular_file(fontPath)) {
        fail("no font file for Arial");
        return;
    }
    const char* name = HPDF_LoadTTFontFromFile(document_, fontPath.c_str(), HPDF_TRUE);
    if (!name) {
        fail("cannot load the font " + fontPath);
        return;
    }
    font_ = HPDF_GetFont(document_, name, "CP1251");
    if (!font_)
        fail("cannot use the font " + fontPath + " with CP1251");
}

HaruCanvas::~HaruCanvas()
{
    if (document_)
        HPDF_Free(document_);
}

bool HaruCanvas::saveToFile(const std::string& path)
{
    if (failed())
        return false;
    // A name of this process's own: two processes writing one file must not
    // rename each other's half-written copy away.
    const std::string temporary = path + "." + std::to_string(::getpid()) + ".part";
    if (HPDF_SaveToFile(document_, temporary.c_str()) != HPDF_OK || failed()) {
        fail("cannot write " + path);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) {
        fail("cannot write " + path + ": " + renamed.message());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

void HaruCanvas::addPage(double widthPoints, double heightPoints, double userUnit)
{
    if (failed())
        return;
    page_ = HPDF_AddPage(document_);
    if (!page_)
        return;
    HPDF_Page_SetWidth(page_, static_cast<HPDF_REAL>(widthPoints));
    HPDF_Page_SetHeight(page_, static_cast<HPDF_REAL>(heightPoints));
    HPDF_Page_Concat(page_, static_cast<HPDF_REAL>(userUnit), 0, 0, static_cast<HPDF_REAL>(userUnit), 0, 0);
}

void HaruCanvas::setDash(const std::vector<unsigned short>& pattern, unsigned phase)
{
    if (!drawing())
        return;
    if (pattern.empty())
        HPDF_Page_SetDash(page_, nullptr, 0, 0);
    else
        HPDF_Page_SetDash(page_, pattern.data(), static_cast<HPDF_UINT>(pattern.size()), phase);
}

void HaruCanvas::setLineWidth(double width)
{
    if (drawing())
        HPDF_Page_SetLineWidth(page_, static_cast<HPDF_REAL>(width));
}

void HaruCanvas::moveTo(double x, double y)
{
    if (drawing())
        HPDF_Page_MoveTo(page_, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
}

void HaruCanvas::lineTo(double x, double y)
{
    if (drawing())
        HPDF_Page_LineTo(page_, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y));
}

void HaruCanvas::stroke()
{
    if (drawing())
        HPDF_Page_Stroke(page_);
}

void HaruCanvas::setFontAndSize(double size)
{
    if (drawing())
        HPDF_Page_SetFontAndSize(page_, font_, static_cast<HPDF_REAL>(size));
}

void HaruCanvas::beginText()
{
    if (drawing())
        HPDF_Page_BeginText(page_);
}

void HaruCanvas::setTextLeading(double leading)
{
    if (drawing())
        HPDF_Page_SetTextLeading(page_, static_cast<HPDF_REAL>(leading));
}

void HaruCanvas::setTextMatrix(double a, double b, double c, double d, double x, double y)
{
    if (drawing())
        HPDF_Page_SetTextMatrix(page_, static_cast<HPDF_REAL>(a), static_cast<HPDF_REAL>(b),
                                static_cast<HPDF_REAL>(c), static_cast<HPDF_REAL>(d), static_cast<HPDF_REAL>(x),
                                static_cast<HPDF_REAL>(y));
}

void HaruCanvas::showText(const std::string& text)
{
    if (drawing())
        HPDF_Page_ShowText(page_, text.c_str());
}

void HaruCanvas::showTextNextLine(const std::string& text)
{
    if (drawing())
        HPDF_Page_ShowTextNextLine(page_, text.c_str());
}

void HaruCanvas::endText()
{
    if (drawing())
        HPDF_Page_EndText(page_);
}

void HaruCanvas::drawImage(const std::vector<unsigned char>& rgb, int width, int height, double x, double y,
                           double w, double h)
{
    if (!drawing() || rgb.empty())
        return;
    HPDF_Image image = HPDF_LoadRawImageFromMem(document_, rgb.data(), static_cast<HPDF_UINT>(width),
                                                static_cast<HPDF_UINT>(height), HPDF_CS_DEVICE_RGB, 8);
    if (image)
        HPDF_Page_DrawImage(page_, image, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(y),
                            static_cast<HPDF_REAL>(w), static_cast<HPDF_REAL>(h));
}

}  // namespace report_output
