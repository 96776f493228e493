#include "platform/serialization/binary_archive_header.h"

#include "platform/serialization/archive_checks.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace archive_detail {

namespace {

// As PNG's: the high byte shows a seven-bit transfer, the line ends a
// conversion of them, the end-of-file character a text-mode reader.
constexpr char kSignature[] = "\x89TVB\r\n\x1a\n";
constexpr std::size_t kSignatureSize = sizeof(kSignature) - 1;

// Written in the machine's own order: another order reads as another number.
constexpr std::uint32_t kByteOrderProbe = 0x01020304u;

std::string machineRecord() {
    std::string record(sizeof kByteOrderProbe, '\0');
    std::memcpy(&record[0], &kByteOrderProbe, sizeof kByteOrderProbe);
    for (const std::size_t size : {sizeof(short), sizeof(int), sizeof(long), sizeof(long long), sizeof(float),
                                   sizeof(double), sizeof(std::size_t), sizeof(wchar_t), sizeof(bool)}) {
        record.push_back(static_cast<char>(size));
    }
    return record;
}

}  // namespace

bool hasBinarySignature(std::string_view text) {
    return text.substr(0, kSignatureSize) == std::string_view(kSignature, kSignatureSize);
}

void writeBinaryHeader(std::ostream& out) {
    const std::string record = machineRecord();
    out.write(kSignature, static_cast<std::streamsize>(kSignatureSize));
    out.write(record.data(), static_cast<std::streamsize>(record.size()));
}

std::string_view binaryArchiveBody(std::string_view text) {
    const std::string record = machineRecord();
    if (!hasBinarySignature(text) || text.size() < kSignatureSize + record.size()) {
        throw ArchiveRefused("a binary archive without its header");
    }
    if (text.substr(kSignatureSize, record.size()) != record) {
        throw ArchiveRefused("a binary archive from a machine with another byte order or type sizes");
    }
    return text.substr(kSignatureSize + record.size());
}

}  // namespace archive_detail
