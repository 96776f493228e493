#pragma once
// An input stream over text held elsewhere, so a large archive is read where
// it lies instead of being copied into a string stream first.
#include <istream>
#include <streambuf>
#include <string_view>

namespace archive_detail {

class TextViewBuffer : public std::streambuf {
public:
    explicit TextViewBuffer(std::string_view text);

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;
};

// The text must outlive the stream.
class TextViewStream : public std::istream {
public:
    explicit TextViewStream(std::string_view text) : std::istream(nullptr), buffer_(text) { rdbuf(&buffer_); }

private:
    TextViewBuffer buffer_;
};

}  // namespace archive_detail
