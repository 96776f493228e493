#pragma once
// The PDF canvas over libharu: one document, its pages, and the program's
// text faces (page_fonts.h: each weight and slant a face of its own, as the
// screen draws them) embedded as Unicode fonts, so that every
// character a designer types prints as typed and reads back as typed: texts
// go through the library's UTF-8 encoder, each face becomes a Type0 font
// whose codes are the characters' code points (Identity-H), and its ToUnicode
// map says so. A face is embedded only when a text needs it.
// Library errors never unwind through the library's C frames: the handler
// records the first error, every later call is skipped, and the caller asks
// failed() and error().
#include <map>
#include <string>

#include <hpdf.h>

#include "report/output/pdf_canvas.h"

namespace report_output {

class HaruCanvas : public PdfCanvas {
public:
    // The regular main face's file; the default is the pages' own
    // (PageFonts), with whose metrics every text is measured whatever file is
    // given here.
    explicit HaruCanvas(std::string fontPath = {});
    ~HaruCanvas() override;
    HaruCanvas(const HaruCanvas&) = delete;
    HaruCanvas& operator=(const HaruCanvas&) = delete;

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Writes beside the target and renames over it: a failed save leaves no
    // partial file and keeps an older one.
    bool saveToFile(const std::string& path);

    void addPage(double widthPoints, double heightPoints, double userUnit) override;
    void setDash(const std::vector<unsigned short>& pattern, unsigned phase) override;
    void setLineWidth(double width) override;
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    void stroke() override;
    void setFontAndSize(const Text::PageFonts& fonts, Text::PageFace face, double size) override;
    void beginText() override;
    void setTextLeading(double leading) override;
    void setTextMatrix(double a, double b, double c, double d, double x, double y) override;
    void showText(const std::string& text) override;
    void showTextNextLine(const std::string& text) override;
    void endText() override;
    void drawImage(const std::vector<unsigned char>& rgb, int width, int height, double x, double y, double w,
                   double h) override;

private:
    static void onError(HPDF_STATUS errorNumber, HPDF_STATUS detailNumber, void* self);
    void fail(const std::string& why);
    bool drawing() const { return !failed() && page_; }
    // The file's font, loaded on first use; null after a failure.
    HPDF_Font font(const Text::PageFonts::FontFile& file);
    HPDF_Font loadFont(const Text::PageFonts::FontFile& file);

    HPDF_Doc document_ = nullptr;
    HPDF_Page page_ = nullptr;
    // The regular main face's file, as given.
    Text::PageFonts::FontFile regular_;
    std::map<std::string, HPDF_Font> fonts_;
    std::string error_;
};

}  // namespace report_output
