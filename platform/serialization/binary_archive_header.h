#pragma once
// The start of a binary archive: a signature of our own, so a binary file is
// told from an XML or a text archive by its first bytes, and a record of the
// writing machine's byte order and type sizes. Boost's binary archive stores
// numbers as they lie in memory, so a file from a machine that lays them out
// otherwise would be read as nonsense: it is refused instead.
#include <ostream>
#include <string_view>

namespace archive_detail {

bool hasBinarySignature(std::string_view text);

void writeBinaryHeader(std::ostream& out);

// What follows the header. Throws ArchiveRefused when the header is cut short
// or names another byte order or other type sizes.
std::string_view binaryArchiveBody(std::string_view text);

}  // namespace archive_detail
