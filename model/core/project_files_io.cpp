#include "model/core/project_files_io.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <fstream>
#include <iterator>
#include <system_error>

namespace logic_model {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// "\n<!-- tarvel-crc32 0123abcd -->\n": an XML comment, so a sealed XML archive
// is still well-formed XML for any other reader.
constexpr char kSealPrefix[] = "\n<!-- tarvel-crc32 ";
constexpr char kSealSuffix[] = " -->\n";
constexpr std::size_t kSealDigits = 8;
constexpr std::size_t kSealSize = sizeof(kSealPrefix) - 1 + kSealDigits + sizeof(kSealSuffix) - 1;

unsigned long crcOf(const char* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (size > 0) {
        const auto len = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), len);
        data += len;
        size -= len;
    }
    return crc;
}

// Writes everything to fd, retrying short writes.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool writeGzip(int fd, const std::string& data) {
    // gzclose closes the descriptor too, on success and failure alike.
    gzFile gz = gzdopen(fd, "wb");
    if (gz == nullptr) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    for (std::size_t pos = 0; ok && pos < data.size(); pos += kChunk) {
        const auto len = static_cast<unsigned>(std::min(kChunk, data.size() - pos));
        ok = gzwrite(gz, data.data() + pos, len) == static_cast<int>(len);
    }
    return gzclose(gz) == Z_OK && ok;
}

bool writePlain(int fd, const std::string& data) {
    const bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The permissions the target has now, or those of a new file.
mode_t targetMode(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        return st.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// The uncompressed size a gzip file states in its last four bytes (modulo
// 4 GiB), as room to make before reading; 0 when it cannot be trusted. It is
// only a hint: a wrong value costs reallocations, never a wrong read.
std::size_t gzipSizeHint(const std::filesystem::path& path) {
    constexpr std::size_t kMostReserved = std::size_t{1} << 30;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 18) {  // header and trailer of an empty member
        return 0;
    }
    unsigned char tail[4] = {};
    in.seekg(size - 4);
    if (!in.read(reinterpret_cast<char*>(tail), 4)) {
        return 0;
    }
    const std::size_t stated = tail[0] | (tail[1] << 8) | (std::size_t{tail[2]} << 16) | (std::size_t{tail[3]} << 24);
    return stated <= kMostReserved ? stated : 0;
}

bool readGzipFile(const std::filesystem::path& path, std::string& text) {
    text.clear();
    gzFile gz = gzopen(path.c_str(), "rb");
    if (gz == nullptr) {
        return false;
    }
    text.reserve(gzipSizeHint(path));
    std::string buffer(kChunk, '\0');
    bool ok = true;
    for (;;) {
        const int n = gzread(gz, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (n < 0) {
            ok = false;  // a read error or a damaged/truncated gzip stream
            break;
        }
        if (n == 0) {
            break;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
    }
    // A stream that ends early reports itself only through the error state.
    int err = Z_OK;
    gzerror(gz, &err);
    if (err != Z_OK && err != Z_STREAM_END) {
        ok = false;
    }
    gzclose(gz);
    return ok;
}

bool readPlainFile(const std::filesystem::path& path, std::string& text) {
    text.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool replaceFile(const std::filesystem::path& path, const std::string& data,
                 FileCompression compression) {
    if (path.empty() || !path.has_filename()) {
        return false;
    }
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    ::fchmod(fd, targetMode(path));
    const bool written =
        compression == FileCompression::Gzip ? writeGzip(fd, data) : writePlain(fd, data);
    std::error_code ec;
    if (written) {
        std::filesystem::rename(temp, path, ec);
        if (!ec) {
            return true;
        }
    }
    std::filesystem::remove(temp, ec);
    return false;
}

void appendSeal(std::string& archive) {
    char digits[kSealDigits + 1];
    std::snprintf(digits, sizeof digits, "%08lx", crcOf(archive.data(), archive.size()) & 0xffffffffUL);
    archive.reserve(archive.size() + kSealSize);
    archive.append(kSealPrefix).append(digits).append(kSealSuffix);
}

std::string sealArchive(const std::string& archive) {
    std::string sealed = archive;
    appendSeal(sealed);
    return sealed;
}

bool unsealArchive(std::string& text) {
    if (text.size() < kSealSize) {
        return true;
    }
    const std::size_t at = text.size() - kSealSize;
    const std::size_t digitsAt = at + sizeof(kSealPrefix) - 1;
    if (text.compare(at, sizeof(kSealPrefix) - 1, kSealPrefix) != 0 ||
        text.compare(digitsAt + kSealDigits, std::string::npos, kSealSuffix) != 0) {
        return true;  // no seal: an archive from another writer
    }
    unsigned long stored = 0;
    for (std::size_t i = 0; i < kSealDigits; ++i) {
        const char c = text[digitsAt + i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) {
            return false;
        }
        stored = stored * 16 + static_cast<unsigned long>(digit);
    }
    if (stored != (crcOf(text.data(), at) & 0xffffffffUL)) {
        return false;
    }
    text.resize(at);
    return true;
}

bool readArchiveFile(const std::filesystem::path& path, std::string& archive) {
    if (!readGzipFile(path, archive) || !unsealArchive(archive)) {
        archive.clear();
        return false;
    }
    return true;
}

bool writeArchiveFile(const std::filesystem::path& path, std::string archive,
                      FileCompression compression) {
    appendSeal(archive);
    return replaceFile(path, archive, compression);
}

}  // namespace logic_model
