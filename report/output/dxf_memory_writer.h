#pragma once
// dxflib's ASCII writer with the drawing's text kept in memory and written
// to the file in one piece. dxflib's own writer flushes its stream after
// every real number and formats each through printf's arbitrary precision,
// which made a report set's drawing several times slower to write than its
// PDF. The text is the same, group code for group code.
#include <dl_writer_ascii.h>

#include <string>

namespace logic_model {
namespace report {
namespace cad {

class DxfMemoryWriter final : public DL_WriterA {
public:
    // The base writer opens no file: it is given no name.
    explicit DxfMemoryWriter(DL_Codes::version version);

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char* value) const override;
    void dxfString(int gc, const std::string& value) const override;

    const std::string& text() const { return text_; }
    // The text into the file, replacing it; false when it could not be
    // written whole.
    bool saveTo(const std::string& fileName) const;

private:
    void groupCode(int gc) const;
    void value(const char* begin, const char* end) const;

    DL_Codes::version version_;
    mutable std::string text_;
};

}  // namespace cad
}  // namespace report
}  // namespace logic_model
