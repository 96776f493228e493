#include "platform/serialization/archive_files.h"

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <iterator>
#include <new>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace platform {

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

// Writes everything to fd, retrying short writes; errno tells why it failed.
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

// The reason a write failed, kept from the first failure: later calls on the
// way out (close, remove) would overwrite errno.
class WriteFailure {
public:
    void note(int error) {
        if (code_ == 0) {
            code_ = error != 0 ? error : EIO;
        }
    }
    // The reason of the gzip stream's failure: the system's when a system
    // call failed, else an input or output error.
    void noteGzip(gzFile gz) {
        const int error = errno;
        int zlibError = Z_OK;
        gzerror(gz, &zlibError);
        note(zlibError == Z_ERRNO ? error : EIO);
    }
    int code() const { return code_; }

private:
    int code_ = 0;
};

// A gzip stream on a duplicate of fd: gzclose closes the duplicate, and fd
// stays open to be synced to the disk.
gzFile openGzip(int fd, WriteFailure& failure) {
    const int duplicate = ::dup(fd);
    if (duplicate < 0) {
        failure.note(errno);
        return nullptr;
    }
    // Level 1: on a project's binary archive it packs as tightly as the
    // default level 6 (within a few per cent either way) in a third of the time.
    gzFile gz = gzdopen(duplicate, "wb1");
    if (gz == nullptr) {
        failure.note(ENOMEM);
        ::close(duplicate);
    }
    return gz;
}

// Every byte on the disk, then the file closed; false with the reason noted
// when either fails or the writing before failed.
bool syncAndClose(int fd, bool written, WriteFailure& failure) {
    if (written && ::fsync(fd) != 0) {
        failure.note(errno);
        written = false;
    }
    if (::close(fd) != 0 && written) {
        failure.note(errno);
        written = false;
    }
    if (!written) {
        failure.note(EIO);
    }
    return written;
}

bool writeGzip(int fd, const std::string& data, WriteFailure& failure) {
    gzFile gz = openGzip(fd, failure);
    bool ok = gz != nullptr;
    for (std::size_t pos = 0; ok && pos < data.size(); pos += kChunk) {
        const auto len = static_cast<unsigned>(std::min(kChunk, data.size() - pos));
        ok = gzwrite(gz, data.data() + pos, len) == static_cast<int>(len);
        if (!ok) {
            failure.noteGzip(gz);
        }
    }
    if (gz != nullptr && gzclose(gz) != Z_OK && ok) {
        failure.note(errno);
        ok = false;
    }
    return syncAndClose(fd, ok, failure);
}

bool writePlain(int fd, const std::string& data, WriteFailure& failure) {
    const bool ok = writeAll(fd, data.data(), data.size());
    if (!ok) {
        failure.note(errno);
    }
    return syncAndClose(fd, ok, failure);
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

// Far above any real project (the largest run to tens of megabytes), far
// below what would exhaust the machine: a longer stream is no file of ours.
constexpr std::size_t kLongestArchive = std::size_t{1} << 30;

namespace {

// Opens a regular file for reading, or gives -1. Opened without waiting, so a
// FIFO or a device named as a project never blocks the open, then checked on
// the open descriptor itself so nothing can be swapped in between.
int openRegularFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Room to make before reading: the uncompressed size a gzip file states in its
// last four bytes (modulo 4 GiB), the file's own size for any other file; 0
// when it cannot be trusted. It is only a hint: a wrong value costs
// reallocations, never a wrong read.
std::size_t gzipSizeHint(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0) {
        return 0;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    unsigned char magic[2] = {};
    if (size < 18 || ::pread(fd, magic, 2, 0) != 2 || magic[0] != 0x1f || magic[1] != 0x8b) {
        return std::min(size, kLongestArchive);  // plain, or too short for a gzip member
    }
    unsigned char tail[4] = {};
    if (::pread(fd, tail, 4, static_cast<off_t>(size - 4)) != 4) {
        return 0;
    }
    const std::size_t stated = tail[0] | (tail[1] << 8) | (std::size_t{tail[2]} << 16) | (std::size_t{tail[3]} << 24);
    return stated <= kLongestArchive ? stated : 0;
}

// Appends what read gives, a chunk at a time, to text after making room for
// hint bytes. read answers how many bytes it put into the buffer, 0 at the
// end, less than 0 when it failed. False when it failed, when the text would
// run past longest bytes, or when there is no memory for it.
template <class Read>
bool readChunks(std::string& text, std::size_t hint, std::size_t longest, Read&& read) {
    try {
        text.reserve(hint);
        std::string buffer(kChunk, '\0');
        for (;;) {
            const long long n = read(buffer.data(), buffer.size());
            if (n <= 0) {
                return n == 0;
            }
            if (text.size() + static_cast<std::size_t>(n) > longest) {
                return false;
            }
            text.append(buffer.data(), static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

}  // namespace

bool readGzipFile(const std::filesystem::path& path, std::string& text) {
    return readGzipFile(path, text, kLongestArchive);
}

bool readGzipFile(const std::filesystem::path& path, std::string& text, std::size_t longest) {
    text.clear();
    const int fd = openRegularFile(path);
    if (fd < 0) {
        return false;
    }
    const std::size_t hint = std::min(gzipSizeHint(fd), longest);
    // gzclose closes the descriptor too.
    gzFile gz = gzdopen(fd, "rb");
    if (gz == nullptr) {
        ::close(fd);
        return false;
    }
    // A read error or a damaged or truncated gzip stream reads less than
    // nothing; a gzip bomb runs past the bound.
    bool ok = readChunks(text, hint, longest, [gz](char* into, std::size_t size) -> long long {
        return gzread(gz, into, static_cast<unsigned>(size));
    });
    // A stream that ends early reports itself only through the error state.
    int err = Z_OK;
    gzerror(gz, &err);
    if (err != Z_OK && err != Z_STREAM_END) {
        ok = false;
    }
    gzclose(gz);
    if (!ok) {
        std::string().swap(text);
    }
    return ok;
}

bool readPlainFile(const std::filesystem::path& path, std::string& text) {
    text.clear();
    const int fd = openRegularFile(path);
    if (fd < 0) {
        return false;
    }
    const auto readSome = [fd](char* into, std::size_t size) -> long long {
        for (;;) {
            const ssize_t n = ::read(fd, into, size);
            if (n >= 0 || errno != EINTR) {
                return n;
            }
        }
    };
    const bool ok = readChunks(text, gzipSizeHint(fd), kLongestArchive, readSome);
    ::close(fd);
    if (!ok) {
        std::string().swap(text);
    }
    return ok;
}

namespace {

// The folder's entry of a renamed file reaches the disk only with the folder.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void report(std::error_code* error, int code) {
    if (error != nullptr) {
        *error = std::error_code(code, std::generic_category());
    }
}

// Writes through writeTo (which closes the descriptor) into a new file beside
// the target, renamed over the target only when every byte reached the disk.
// error, when given, tells why it failed.
template <class WriteTo>
bool replaceFileWith(const std::filesystem::path& path, std::error_code* error, WriteTo&& writeTo) {
    report(error, 0);
    if (path.empty() || !path.has_filename()) {
        report(error, EINVAL);
        return false;
    }
    std::string temp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        report(error, errno);
        return false;
    }
    ::fchmod(fd, targetMode(path));
    WriteFailure failure;
    bool written = false;
    try {
        written = writeTo(fd, failure);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        throw;
    }
    std::error_code ec;
    if (written) {
        std::filesystem::rename(temp, path, ec);
        if (!ec) {
            syncFolder(path.parent_path());
            return true;
        }
        failure.note(ec.value());
    }
    failure.note(EIO);
    report(error, failure.code());
    std::filesystem::remove(temp, ec);
    return false;
}

// The archive on its way into the file: the bytes gather in a buffer the size
// of a compressor chunk, and each full buffer is added to the seal's CRC and
// handed on while it is still in the cache. The archive is never held whole.
class SealingFileBuffer : public std::streambuf {
public:
    SealingFileBuffer(int fd, FileCompression compression, WriteFailure& failure)
        : fd_(fd), failure_(failure), buffer_(kChunk) {
        if (compression == FileCompression::Gzip) {
            gz_ = openGzip(fd, failure);
            ok_ = gz_ != nullptr;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    SealingFileBuffer(const SealingFileBuffer&) = delete;
    SealingFileBuffer& operator=(const SealingFileBuffer&) = delete;
    ~SealingFileBuffer() override {
        if (!closed_) {
            close();
        }
    }

    // Seals what was written and closes the file. True when every byte
    // reached the disk.
    bool finish() {
        bool ok = drain();
        if (ok) {
            char seal[kSealSize + 1];
            std::snprintf(seal, sizeof seal, "%s%08lx%s", kSealPrefix, crc_ & 0xffffffffUL, kSealSuffix);
            ok = emit(seal, kSealSize);
        }
        return close() && ok;
    }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

private:
    // Hands the buffered bytes on and empties the buffer.
    bool drain() {
        const std::size_t size = static_cast<std::size_t>(pptr() - pbase());
        if (size > 0) {
            crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(pbase()), static_cast<uInt>(size));
            ok_ = emit(pbase(), size) && ok_;
        }
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return ok_;
    }

    bool emit(const char* data, std::size_t size) {
        if (!ok_) {
            return false;
        }
        if (gz_ != nullptr) {
            ok_ = gzwrite(gz_, data, static_cast<unsigned>(size)) == static_cast<int>(size);
            if (!ok_) {
                failure_.noteGzip(gz_);
            }
        } else {
            ok_ = writeAll(fd_, data, size);
            if (!ok_) {
                failure_.note(errno);
            }
        }
        return ok_;
    }

    bool close() {
        closed_ = true;
        if (gz_ != nullptr && gzclose(gz_) != Z_OK && ok_) {
            failure_.note(errno);
            ok_ = false;
        }
        return syncAndClose(fd_, ok_, failure_);
    }

    int fd_;
    WriteFailure& failure_;
    gzFile gz_ = nullptr;
    std::vector<char> buffer_;
    uLong crc_ = crc32(0L, Z_NULL, 0);
    bool ok_ = true;
    bool closed_ = false;
};

}  // namespace

bool replaceFile(const std::filesystem::path& path, const std::string& data,
                 FileCompression compression, std::error_code* error) {
    return replaceFileWith(path, error, [&](int fd, WriteFailure& failure) {
        return compression == FileCompression::Gzip ? writeGzip(fd, data, failure) : writePlain(fd, data, failure);
    });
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

bool writeArchiveFile(const std::filesystem::path& path, FileCompression compression,
                      const std::function<bool(std::ostream&)>& write, std::error_code* error) {
    return replaceFileWith(path, error, [&](int fd, WriteFailure& failure) {
        SealingFileBuffer buffer(fd, compression, failure);
        std::ostream out(&buffer);
        const bool written = write(out) && out.flush();
        return buffer.finish() && written;
    });
}

}  // namespace platform
