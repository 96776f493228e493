/*
 * Serves a string view as the whole get area of a stream buffer: reading needs no refill, and a
 * seek only moves the get pointer.
 */
#include "platform/serialization/text_view_stream.h"

namespace archive_detail {

TextViewBuffer::TextViewBuffer(std::string_view text) {
    // Only ever read: the get area needs a non-const pointer.
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
}

TextViewBuffer::pos_type TextViewBuffer::seekoff(off_type offset, std::ios_base::seekdir from,
                                                 std::ios_base::openmode which) {
    // There is no put area, so a seek for output alone fails.
    if ((which & std::ios_base::in) == 0) {
        return pos_type(off_type(-1));
    }
    const off_type base = from == std::ios_base::beg ? 0 : from == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
    const off_type target = base + offset;
    // The end itself is a valid target: over 10 characters, 10 succeeds and 11 gives -1 without
    // moving.
    if (target < 0 || target > egptr() - eback()) {
        return pos_type(off_type(-1));
    }
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

TextViewBuffer::pos_type TextViewBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
    return seekoff(off_type(position), std::ios_base::beg, which);
}

}  // namespace archive_detail
