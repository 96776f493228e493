#include "report/output/haru_canvas.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include <hpdf_objects.h>
#include <hpdf_streams.h>
#include <unistd.h>

namespace report_output {
namespace {

// The library closes its own file without asking whether the last of it
// reached the disk, so a full disk would leave a file cut short that reads
// as written. The document is made in memory and written out by a stream
// whose every write and whose close are checked.
bool writeDocument(HPDF_Doc document, const std::string& path)
{
    if (HPDF_SaveToStream(document) != HPDF_OK)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::vector<HPDF_BYTE> chunk(1 << 16);
    for (HPDF_STATUS status = HPDF_OK; status != HPDF_STREAM_EOF && out;) {
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(chunk.size());
        status = HPDF_ReadFromStream(document, chunk.data(), &size);
        if (status != HPDF_OK && status != HPDF_STREAM_EOF)
            return false;
        out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(size));
    }
    out.close();
    return !out.fail();
}

// The library's UTF-8 fonts show each character by its code point and map
// code points to glyphs themselves, but the character map they hand readers
// is written as a CID range, which a ToUnicode map cannot hold: readers warn
// and guess. It is rewritten as what it means: every code is the character
// of that code point.
bool writeIdentityToUnicode(HPDF_Font font)
{
    HPDF_Dict map = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
    if (!map || !map->stream)
        return false;
    HPDF_MemStream_FreeData(map->stream);
    for (const char* key : {"Type", "CMapName", "CIDSystemInfo", "WMode"})
        HPDF_Dict_RemoveElement(map, key);
    std::string text =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // One range per high byte (a range may vary in its last byte only),
    // surrogates left out; at most 100 ranges to a block.
    std::vector<unsigned> highs;
    for (unsigned high = 0; high < 0x100; ++high)
        if (high < 0xD8 || high > 0xDF)
            highs.push_back(high);
    for (std::size_t first = 0; first < highs.size(); first += 100) {
        const std::size_t count = std::min<std::size_t>(100, highs.size() - first);
        text += std::to_string(count) + " beginbfrange\n";
        for (std::size_t i = first; i < first + count; ++i) {
            char range[32];
            std::snprintf(range, sizeof range, "<%02X00> <%02XFF> <%02X00>\n", highs[i], highs[i], highs[i]);
            text += range;
        }
        text += "endbfrange\n";
    }
    text += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return HPDF_Stream_WriteStr(map->stream, text.c_str()) == HPDF_OK;
}

}  // namespace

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
    // The fonts' width tables and glyph maps are large and repetitive.
    HPDF_SetCompressionMode(document_, HPDF_COMP_ALL);
    if (HPDF_UseUTFEncodings(document_) != HPDF_OK) {
        fail("cannot use the UTF-8 encoder");
        return;
    }
    regular_ = Text::PageFonts::standard().file(Text::PageFace::kMain);
    if (!fontPath.empty())
        regular_ = {fontPath, 0};
    if (regular_.path.empty() || !std::filesystem::is_regular_file(regular_.path)) {
        fail("no font file for Arial");
        return;
    }
    font(regular_);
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
    if (!writeDocument(document_, temporary) || failed()) {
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

HPDF_Font HaruCanvas::loadFont(const Text::PageFonts::FontFile& file)
{
    // A face inside a collection file is named by its index.
    const char* name = file.index > 0 ? HPDF_LoadTTFontFromFile2(document_, file.path.c_str(),
                                                                 static_cast<HPDF_UINT>(file.index), HPDF_TRUE)
                                      : HPDF_LoadTTFontFromFile(document_, file.path.c_str(), HPDF_TRUE);
    if (!name) {
        fail("cannot load the font " + file.path);
        return nullptr;
    }
    HPDF_Font font = HPDF_GetFont(document_, name, "UTF-8");
    if (!font || failed()) {
        fail("cannot use the font " + file.path + " with UTF-8");
        return nullptr;
    }
    if (!writeIdentityToUnicode(font)) {
        fail("cannot write the character map of the font " + file.path);
        return nullptr;
    }
    return font;
}

HPDF_Font HaruCanvas::font(const Text::PageFonts::FontFile& file)
{
    if (failed())
        return nullptr;
    if (file.path.empty()) {
        fail("no font file for the characters the main font lacks");
        return nullptr;
    }
    const std::string key = file.path + "#" + std::to_string(file.index);
    const auto known = fonts_.find(key);
    if (known != fonts_.end())
        return known->second;
    HPDF_Font loaded = loadFont(file);
    if (loaded)
        fonts_.emplace(key, loaded);
    return loaded;
}

void HaruCanvas::setFontAndSize(const Text::PageFonts& fonts, Text::PageFace face, double size)
{
    if (!drawing())
        return;
    // The regular text's main face is the file this canvas was given.
    Text::PageFonts::FontFile file = fonts.file(face);
    if (&fonts == &Text::PageFonts::standard() && face == Text::PageFace::kMain)
        file = regular_;
    if (HPDF_Font f = font(file))
        HPDF_Page_SetFontAndSize(page_, f, static_cast<HPDF_REAL>(size));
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
