/*
 * Turns the drawing calls of a page into text a test can compare. Each override builds one string
 * and appends it to calls, most of them through record, so the order of the strings is the order
 * of the calls. Pixel data and font paths do not go into the text but into images and fontFiles.
 * Nothing here empties the three lists, so a canvas used for several pages gathers them all.
 */
#pragma once
// A PDF canvas that writes every call as one line of text, numbers with two
// decimals, so that tests read what a page asked for.
#include <cstdio>
#include <string>
#include <vector>

#include "report/output/pdf_canvas.h"

namespace pdf_test {

class RecordingCanvas : public report_output::PdfCanvas {
public:
    std::vector<std::string> calls;

    // Four decimals here: a unit of 2.83465 ends the line as 2.8346 or 2.8347, as printf rounds
    // it.
    void addPage(double w, double h, double unit) override { record("AddPage", {w, h, unit}, "%.4f"); }
    void setDash(const std::vector<unsigned short>& pattern, unsigned phase) override
    {
        std::string text = "SetDash([";
        for (std::size_t i = 0; i < pattern.size(); ++i)
            text += (i ? "," : "") + std::to_string(pattern[i]);
        // The count follows the list, so a pattern of 3 and 2 with phase 0 gives
        // SetDash([3,2],2,0), and an empty one SetDash([],0,0).
        calls.push_back(text + "]," + std::to_string(pattern.size()) + "," + std::to_string(phase) + ")");
    }
    void setLineWidth(double width) override { record("SetLineWidth", {width}); }
    void moveTo(double x, double y) override { record("MoveTo", {x, y}); }
    void lineTo(double x, double y) override { record("LineTo", {x, y}); }
    void stroke() override { calls.push_back("Stroke"); }
    void setFontAndSize(const Text::PageFonts& fonts, Text::PageFace face, double size) override
    {
        // Any face but kMain is recorded as the fallback; fontFiles grows in both cases.
        record(face == Text::PageFace::kMain ? "SetFontAndSize" : "SetFallbackFontAndSize", {size});
        fontFiles.push_back(fonts.file(face).path);
    }
    void beginText() override { calls.push_back("BeginText"); }
    void setTextLeading(double leading) override { record("SetTextLeading", {leading}); }
    void setTextMatrix(double a, double b, double c, double d, double x, double y) override
    {
        record("SetTextMatrix", {a, b, c, d, x, y});
    }
    void showText(const std::string& text) override { calls.push_back("ShowText(" + text + ")"); }
    void showTextNextLine(const std::string& text) override { calls.push_back("ShowTextNextLine(" + text + ")"); }
    void endText() override { calls.push_back("EndText"); }
    void drawImage(const std::vector<unsigned char>& rgb, int width, int height, double x, double y, double w,
                   double h) override
    {
        // One entry for each DrawImage line, in the same order.
        images.push_back(rgb);
        record("DrawImage" + std::to_string(width) + "x" + std::to_string(height), {x, y, w, h});
    }

    std::vector<std::vector<unsigned char>> images;
    // The font file of every SetFontAndSize, in order.
    std::vector<std::string> fontFiles;

private:
    void record(const std::string& name, const std::vector<double>& values, const char* format = "%g")
    {
        std::string text = name + "(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            char number[32];
            // The text is cut at 31 characters, so a huge value cannot overrun the buffer.
            std::snprintf(number, sizeof number, format, values[i]);
            text += (i ? "," : "") + std::string(number);
        }
        calls.push_back(text + ")");
    }
};

}  // namespace pdf_test
