#include "report/output/dxf_memory_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace logic_model {
namespace report {
namespace cad {

namespace {

// A drawing of a report set runs to megabytes: room for one page's worth
// at the start saves most of the string's regrowth.
constexpr std::size_t kFirstCapacity = 1 << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

DxfMemoryWriter::DxfMemoryWriter(DL_Codes::version version) : DL_WriterA("", version), version_(version)
{
    text_.reserve(kFirstCapacity);
}

// dxflib's group code line: right-aligned in three columns, as its writer
// pads it.
void DxfMemoryWriter::groupCode(int gc) const
{
    if (gc < 10)
        text_ += "  ";
    else if (gc < 100)
        text_ += ' ';
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, gc).ptr;
    text_.append(digits, end);
    text_ += '\n';
}

void DxfMemoryWriter::value(const char* begin, const char* end) const
{
    text_.append(begin, end);
    text_ += '\n';
}

// As dxflib writes a real: printf's fixed notation (6 decimals for the
// minimal R12 flavour, 16 otherwise), then the zeros at the end cut away
// down to one decimal. The standard's fixed to_chars at a precision prints
// exactly what printf prints, without its arbitrary-precision arithmetic.
void DxfMemoryWriter::dxfReal(int gc, double value) const
{
    const int decimals = version_ == DL_Codes::AC1009_MIN ? 6 : 16;
    char digits[512];
    char* end = nullptr;
    if (std::isfinite(value)) {
        end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals).ptr;
    } else {
        const int n = std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
        end = digits + (n > 0 ? n : 0);
    }
    if (const char* dot = static_cast<const char*>(std::memchr(digits, '.', static_cast<std::size_t>(end - digits)))) {
        char* last = end;
        while (last > dot + 2 && last[-1] == '0')
            --last;
        end = last;
    }
    groupCode(gc);
    this->value(digits, end);
}

void DxfMemoryWriter::dxfInt(int gc, int value) const
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    groupCode(gc);
    this->value(digits, end);
}

// printf's "%0X": the bits of the int as unsigned, upper-case digits.
void DxfMemoryWriter::dxfHex(int gc, int value) const
{
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(value), 16).ptr;
    for (char* c = digits; c != end; ++c)
        if (*c >= 'a' && *c <= 'f')
            *c = static_cast<char>(*c - 'a' + 'A');
    groupCode(gc);
    this->value(digits, end);
}

void DxfMemoryWriter::dxfString(int gc, const char* value) const
{
    groupCode(gc);
    const char* text = value ? value : "";
    this->value(text, text + std::strlen(text));
}

void DxfMemoryWriter::dxfString(int gc, const std::string& value) const
{
    groupCode(gc);
    this->value(value.data(), value.data() + value.size());
}

bool DxfMemoryWriter::saveTo(const std::string& fileName) const
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "wb"));
    if (!file)
        return false;
    const bool written = std::fwrite(text_.data(), 1, text_.size(), file.get()) == text_.size();
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace cad
}  // namespace report
}  // namespace logic_model
