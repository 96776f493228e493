/*
 * Reads a PDF back through two command line tools and fills one record per page. The word boxes
 * come first, from pdftotext, because they also bring the page sizes; qpdf then writes an
 * uncompressed copy whose content streams are gathered per page. A lexer cuts that content into
 * operands and operators, and an interpreter keeps the state they change and appends stroked paths
 * and text lines to the page. Coordinates keep PDF's upward y until a path or line is stored, and
 * are flipped there with the page height.
 */
#include "report/tests/printed_pdf.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "report/tests/pdf_tool_support.h"
#include "report/tests/printed_pdf_fonts.h"

namespace printed_pdf {
namespace {

// --- Poppler's words -------------------------------------------------------

std::string unescaped(std::string text)
{
    // The ampersand has to be decoded last, so that an escaped ampersand followed by lt; ends as
    // the four characters &lt; and is not decoded a second time into an angle bracket.
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

double attribute(const std::string& tag, const std::string& name)
{
    // The leading space keeps the name from matching the tail of a longer one. The 3 added below
    // covers that space, the equals sign and the opening quote; std::stod then stops at the
    // closing quote.
    const std::size_t at = tag.find(" " + name + "=\"");
    return at == std::string::npos ? 0.0 : std::stod(tag.substr(at + name.size() + 3));
}

// --- The plain file qpdf writes ------------------------------------------

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// --- Content streams -------------------------------------------------------

struct Operand {
    // With both flags false the operand is a string or a name, and a name keeps its leading slash.
    // The number stays 0 for anything that is not one.
    bool isNumber = false;
    double number = 0.0;
    std::string bytes;            // a string's bytes or a name
    std::vector<Operand> items;   // an array's elements
    bool isArray = false;
};

// Splits a content stream into operands and operators; calls `onOperator`
// with each operator and the operands before it.
class ContentLexer {
public:
    explicit ContentLexer(const std::string& text) : s_(text) {}

    // The callback gets a reference to the operand list, which is emptied as soon as it returns,
    // so it must copy what it wants to keep.
    template <class OnOperator>
    void run(OnOperator onOperator)
    {
        std::vector<Operand> operands;
        // Arrays still open, innermost last. A value goes into the innermost one, or to the
        // operands when none is open, so [ 1 [ 2 ] ] arrives as one operand with two items.
        std::vector<std::vector<Operand>> arrays;
        const auto push = [&](Operand o) {
            if (arrays.empty())
                operands.push_back(std::move(o));
            else
                arrays.back().push_back(std::move(o));
        };
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (isWhite(c)) {
                ++i_;
            } else if (c == '%') {
                while (i_ < s_.size() && s_[i_] != '\n' && s_[i_] != '\r')
                    ++i_;
            } else if (c == '(') {
                push(stringOperand(literalString()));
            } else if (c == '<' && peek(1) != '<') {
                push(stringOperand(hexString()));
            } else if (c == '[') {
                ++i_;
                arrays.emplace_back();
            } else if (c == ']') {
                ++i_;
                Operand array;
                array.isArray = true;
                if (!arrays.empty()) {
                    array.items = std::move(arrays.back());
                    arrays.pop_back();
                }
                push(std::move(array));
            } else {
                const std::string token = regularToken();
                if (token.empty()) {
                    ++i_;  // a delimiter this reader does not need (<< >> { })
                    continue;
                }
                char* end = nullptr;
                // The token is a number only if strtod uses all of it: 12.5 is one, while T* stops
                // the conversion at once.
                const double value = std::strtod(token.c_str(), &end);
                if (token[0] == '/') {
                    push(stringOperand(token));
                } else if (end && *end == '\0') {
                    Operand number;
                    number.isNumber = true;
                    number.number = value;
                    push(number);
                } else {
                    // The operands are cleared even if nobody handles the operator, otherwise they
                    // would be counted among those of the next one.
                    onOperator(token, operands);
                    operands.clear();
                }
            }
        }
    }

private:
    static bool isWhite(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
    static bool isDelimiter(char c) { return std::string("()<>[]{}/%").find(c) != std::string::npos; }
    char peek(std::size_t ahead) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : '\0'; }
    static Operand stringOperand(std::string bytes)
    {
        Operand o;
        o.bytes = std::move(bytes);
        return o;
    }

    // The result is empty when the current character is a delimiter other than a slash. Nothing is
    // consumed then, so run has to step on itself or it would loop forever.
    std::string regularToken()
    {
        const std::size_t start = i_;
        if (s_[i_] == '/')
            ++i_;
        while (i_ < s_.size() && !isWhite(s_[i_]) && !isDelimiter(s_[i_]))
            ++i_;
        return s_.substr(start, i_ - start);
    }

    std::string literalString()
    {
        std::string out;
        int depth = 1;
        ++i_;
        while (i_ < s_.size()) {
            char c = s_[i_++];
            // An escaped character skips the depth count below, which is how \( and \) stand for
            // themselves without opening or closing anything.
            if (c == '\\' && i_ < s_.size()) {
                c = s_[i_++];
                switch (c) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case '\r':
                    if (peek(0) == '\n')
                        ++i_;
                    break;
                case '\n': break;
                default:
                    if (c >= '0' && c <= '7') {
                        // Up to three octal digits form one byte: \101 goes 1, 8, 65 and gives A.
                        // The mask keeps the low eight bits of larger values, such as \777.
                        int value = c - '0';
                        for (int k = 0; k < 2 && peek(0) >= '0' && peek(0) <= '7'; ++k)
                            value = value * 8 + (s_[i_++] - '0');
                        out += static_cast<char>(value & 0xFF);
                    } else {
                        out += c;
                    }
                }
                continue;
            }
            if (c == '(')
                ++depth;
            if (c == ')' && --depth == 0)
                break;
            out += c;
        }
        return out;
    }

    std::string hexString()
    {
        std::string digits;
        ++i_;
        while (i_ < s_.size() && s_[i_] != '>') {
            if (std::isxdigit(static_cast<unsigned char>(s_[i_])))
                digits += s_[i_];
            ++i_;
        }
        ++i_;
        // A missing last digit counts as 0, so 901FA becomes the bytes 90 1F A0.
        if (digits.size() % 2)
            digits += '0';
        std::string out;
        for (std::size_t k = 0; k < digits.size(); k += 2)
            out += static_cast<char>(std::stoi(digits.substr(k, 2), nullptr, 16));
        return out;
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

// An affine map of PDF user space: (x, y) -> (a x + c y + e, b x + d y + f).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix of(const std::vector<Operand>& o)
    {
        if (o.size() < 6)
            return {};
        return {o[0].number, o[1].number, o[2].number, o[3].number, o[4].number, o[5].number};
    }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    // This map first, then `then`.
    Matrix before(const Matrix& then) const
    {
        // Order matters: a shift by 10 before a doubling moves the origin to 10 * 2 + 0 = 20,
        // while the doubling before the shift would leave it at 10.
        return {a * then.a + b * then.c,       a * then.b + b * then.d,       c * then.a + d * then.c,
                c * then.b + d * then.d,       e * then.a + f * then.c + then.e, e * then.b + f * then.d + then.f};
    }
    Point apply(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
    // The geometric mean of the stretch: 2 times across and 8 times up gives 4. Rotation and
    // mirroring do not change it.
    double scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

// Runs one page's content stream: the stroked paths and the shown lines.
class PageInterpreter {
public:
    // The page must already have its height, from which stored points are measured, and both
    // references have to outlive the interpreter.
    PageInterpreter(PrintedPage& page, const PageFontTable& fonts) : page_(page), fonts_(fonts) {}

    void run(const std::string& content)
    {
        ContentLexer lexer(content);
        lexer.run([this](const std::string& op, const std::vector<Operand>& o) { apply(op, o); });
    }

private:
    struct GraphicsState {
        Matrix ctm;
        double lineWidth = 1.0;
        bool dashed = false;
    };
    struct Subpath {
        std::vector<Point> points;
        bool closed = false;
    };

    // Device space (y up) to the page's top-down points.
    Point onPage(const Point& p) const { return {p.x, page_.height - p.y}; }
    double num(const std::vector<Operand>& o, std::size_t i) const { return i < o.size() ? o[i].number : 0.0; }

    void apply(const std::string& op, const std::vector<Operand>& o)
    {
        if (op == "q") {
            stack_.push_back(state_);
        } else if (op == "Q") {
            if (!stack_.empty()) {
                state_ = stack_.back();
                stack_.pop_back();
            }
        } else if (op == "cm") {
            state_.ctm = Matrix::of(o).before(state_.ctm);
        } else if (op == "w") {
            state_.lineWidth = num(o, 0);
        } else if (op == "d") {
            state_.dashed = !o.empty() && o[0].isArray && !o[0].items.empty();
        } else if (op == "m") {
            // Points go through the current matrix as they are added, so a later cm does not move
            // them.
            path_.push_back({{state_.ctm.apply(num(o, 0), num(o, 1))}, false});
        } else if (op == "l") {
            if (!path_.empty())
                path_.back().points.push_back(state_.ctm.apply(num(o, 0), num(o, 1)));
        } else if (op == "h") {
            if (!path_.empty())
                path_.back().closed = true;
        } else if (op == "re") {
            const double x = num(o, 0), y = num(o, 1), w = num(o, 2), h = num(o, 3);
            const Matrix& m = state_.ctm;
            path_.push_back({{m.apply(x, y), m.apply(x + w, y), m.apply(x + w, y + h), m.apply(x, y + h)}, true});
        } else if (op == "S" || op == "s" || op == "B" || op == "B*" || op == "b" || op == "b*") {
            stroke(op == "s" || op == "b" || op == "b*");
        } else if (op == "f" || op == "F" || op == "f*" || op == "n") {
            // A path that is only filled, or ended unpainted, is dropped here, or it would be
            // stroked together with the next one.
            path_.clear();
        } else {
            applyText(op, o);
        }
    }

    void stroke(bool close)
    {
        for (Subpath& sub : path_) {
            if (sub.points.empty())
                continue;
            StrokedPath stroked;
            const Point first = sub.points.front();
            const Point last = sub.points.back();
            // Coming back to the start within a millionth of a point closes a path even without h.
            // It takes three points, so a line with two equal ends does not count.
            const bool returns = sub.points.size() > 2 && std::hypot(first.x - last.x, first.y - last.y) < 1e-6;
            stroked.closed = sub.closed || close || returns;
            for (const Point& p : sub.points)
                stroked.points.push_back(onPage(p));
            // The start is repeated only if the path does not already end there. A rectangle,
            // stored with four corners, comes out with five points.
            if (stroked.closed && !returns)
                stroked.points.push_back(onPage(first));
            // Line width is given in user space, so 5 under a matrix that scales by 0.1 is 0.5
            // points on the page.
            stroked.width = state_.lineWidth * state_.ctm.scale();
            stroked.dashed = state_.dashed;
            page_.paths.push_back(std::move(stroked));
        }
        path_.clear();
    }

    void applyText(const std::string& op, const std::vector<Operand>& o)
    {
        // A string shown right after another, with nothing moving the pen
        // between them (a change of font does not), goes on the same line.
        if (op != "Tj" && op != "TJ" && op != "Tf")
            continuing_ = false;
        if (op == "BT") {
            textMatrix_ = lineMatrix_ = Matrix();
            ++textObjects_;
        } else if (op == "Tf") {
            // The operand still has its slash, as do the table's keys. An unknown name leaves no
            // font, and show then uses a default one.
            const auto it = o.empty() ? fonts_.end() : fonts_.find(o[0].bytes);
            font_ = it == fonts_.end() ? nullptr : it->second.get();
            fontSize_ = num(o, 1);
        } else if (op == "TL") {
            leading_ = num(o, 0);
        } else if (op == "Tm") {
            textMatrix_ = lineMatrix_ = Matrix::of(o);
        } else if (op == "Td" || op == "TD") {
            // TD also stores the leading with its sign turned: 0 -14 TD sets 14, and T* then moves
            // by -14.
            if (op == "TD")
                leading_ = -num(o, 1);
            nextLine(num(o, 0), num(o, 1));
        } else if (op == "T*") {
            nextLine(0, -leading_);
        } else if (op == "Tj" && !o.empty()) {
            show(o[0].bytes);
        } else if (op == "'" && !o.empty()) {
            nextLine(0, -leading_);
            show(o.back().bytes);
        } else if (op == "\"" && o.size() >= 3) {
            nextLine(0, -leading_);
            show(o[2].bytes);
        } else if (op == "TJ" && !o.empty()) {
            for (const Operand& item : o[0].items) {
                if (item.isNumber) {
                    // Adjustments are thousandths of the font size and are subtracted: -120 at
                    // size 10 moves the pen 1.2 to the right. Because the pen moved, the next
                    // string begins a new TextLine.
                    textMatrix_ = Matrix::translation(-item.number / 1000.0 * fontSize_, 0).before(textMatrix_);
                    continuing_ = false;
                } else {
                    show(item.bytes);
                }
            }
        }
    }

    void nextLine(double x, double y)
    {
        // The offset counts from the start of the current line, not from the pen, which is why
        // show leaves the line matrix alone.
        lineMatrix_ = Matrix::translation(x, y).before(lineMatrix_);
        textMatrix_ = lineMatrix_;
    }

    void show(const std::string& bytes)
    {
        static const PdfFont kNoFont;
        const PdfFont& font = font_ ? *font_ : kNoFont;
        // The images of the origin and the two unit vectors tell where the pen is, which way the
        // text runs and how far it is stretched. Font size 1 under a text matrix scaled by 12 thus
        // gives size 12.
        const Matrix m = textMatrix_.before(state_.ctm);
        const Point o = m.apply(0, 0), x = m.apply(1, 0), y = m.apply(0, 1);
        const double alongScale = std::hypot(x.x - o.x, x.y - o.y);
        const double upScale = std::hypot(y.x - o.x, y.y - o.y);
        const double size = fontSize_ * upScale;
        const bool goesOn = continuing_ && !page_.lines.empty() && std::fabs(page_.lines.back().size - size) < 1e-9;
        if (!goesOn) {
            TextLine line;
            line.origin = onPage(o);
            // A map that flattens an axis has no direction to give, so the line keeps its default
            // vectors. The y parts change sign because page points run downwards.
            if (alongScale > 0 && upScale > 0) {
                line.along = {(x.x - o.x) / alongScale, -(x.y - o.y) / alongScale};
                line.up = {(y.x - o.x) / upScale, -(y.y - o.y) / upScale};
            }
            line.size = size;
            line.font = font.name;
            line.textObject = textObjects_ - 1;
            page_.lines.push_back(std::move(line));
        }
        TextLine& line = page_.lines.back();
        // A line set in several fonts reaches as high and low as the largest.
        line.ascent = std::max(line.ascent, font.ascent * size);
        line.descent = std::max(line.descent, font.descent * size);
        line.capHeight = std::max(line.capHeight, font.capHeight * size);
        double advance = 0.0;
        for (const unsigned code : font.codes(bytes)) {
            // The pen moves in text space, while the stored advance is scaled to the page: width
            // 500 at size 12 under a doubling matrix moves the pen by 6 and stores 12.
            const double w = font.width(code) / 1000.0 * fontSize_;
            advance += w;
            const std::string character = font.character(code);
            // One entry in each list per code, so characters and advances keep the same length
            // even if a code gives several letters or none.
            line.characters.push_back(character);
            line.advances.push_back(w * alongScale);
            line.text += character;
        }
        textMatrix_ = Matrix::translation(advance, 0).before(textMatrix_);
        continuing_ = true;
    }

    PrintedPage& page_;
    const PageFontTable& fonts_;
    const PdfFont* font_ = nullptr;
    bool continuing_ = false;
    int textObjects_ = 0;
    GraphicsState state_;
    std::vector<GraphicsState> stack_;
    std::vector<Subpath> path_;
    Matrix textMatrix_, lineMatrix_;
    double fontSize_ = 0.0, leading_ = 0.0;
};

// The page sections of the plain file: "%% Page n" opens each page object and
// "%% Contents for page n" each of its content streams.
void readContents(const std::string& pdf, std::vector<PrintedPage>& pages)
{
    const std::vector<PageFontTable> fonts = readPageFonts(pdf);
    std::map<int, std::string> contents;
    const std::string marker = "%% Contents for page ";
    for (std::size_t at = pdf.find(marker); at != std::string::npos; at = pdf.find(marker, at + 1)) {
        const int number = std::atoi(pdf.c_str() + at + marker.size());
        // A page's streams are joined because state set in one carries into the next. The line
        // break keeps the tokens at the seam apart.
        contents[number] += streamAfter(pdf, at) + "\n";
    }
    static const PageFontTable kNoFonts;
    for (auto& [number, content] : contents) {
        // The numbers come from the plain copy and the pages from poppler, so one outside
        // poppler's count has no page to fill. A marker without digits gives 0 and is skipped too.
        if (number < 1 || number > static_cast<int>(pages.size()))
            continue;
        const auto page = static_cast<std::size_t>(number - 1);
        PageInterpreter(pages[page], page < fonts.size() ? fonts[page] : kNoFonts).run(content);
    }
}

}  // namespace

Box boxAround(const std::vector<Point>& points)
{
    if (points.empty())
        return {};
    // Starting from the first point instead of zeros keeps the page corner out of the box. As y
    // runs downwards, the top is the smallest y.
    Box b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

std::vector<PrintedPage> readWords(const std::string& file)
{
    const std::string html = pdf_test::run("pdftotext -enc UTF-8 -bbox " + file + " -").output;
    std::vector<PrintedPage> pages;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        const std::size_t end = html.find('>', at);
        if (end == std::string::npos)
            break;
        const std::string tag = html.substr(at, end - at + 1);
        if (tag.rfind("<page ", 0) == 0) {
            PrintedPage page;
            page.width = attribute(tag, "width");
            page.height = attribute(tag, "height");
            pages.push_back(page);
        } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
            const std::size_t close = html.find("</word>", end);
            Word w;
            w.box = {attribute(tag, "xMin"), attribute(tag, "yMin"), attribute(tag, "xMax"), attribute(tag, "yMax")};
            // Entities are decoded only after the text is cut out, so a decoded angle bracket
            // cannot be mistaken for a tag.
            w.text = unescaped(html.substr(end + 1, close - end - 1));
            pages.back().words.push_back(w);
        }
    }
    return pages;
}

std::vector<PrintedPage> readPrintedPages(const std::string& file, std::string& error)
{
    std::vector<PrintedPage> pages = readWords(file);
    if (pages.empty()) {
        error = "poppler read no page from " + file;
        return {};
    }
    // The copy is written beside the input, so that directory must be writable; a file already
    // there under this name is overwritten and then removed.
    const std::string plain = file + ".qdf";
    // Expanded streams let the lexer read operators directly, and without object streams the
    // objects stand in the file as plain text, where the font reader can find them by number.
    const pdf_test::ToolRun qpdf = pdf_test::run("qpdf --qdf --object-streams=disable " + file + " " + plain);
    // Status 3 is a warning; the file is still written.
    if (!std::filesystem::exists(plain)) {
        error = "qpdf could not write the plain copy of " + file + ": " + qpdf.output;
        return {};
    }
    const std::string pdf = readFile(plain);
    std::filesystem::remove(plain);
    readContents(pdf, pages);
    return pages;
}

}  // namespace printed_pdf
