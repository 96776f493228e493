#pragma once
// Whole-file reading and writing for the project and settings files.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <system_error>

namespace platform {

// Reads the whole file through the gzip reader, so a compressed file comes back
// uncompressed and a plain file as it is. Zero bytes are kept. False when the
// file cannot be opened, is no regular file (a FIFO, a device), runs past 1 GiB
// (uncompressed), leaves no memory for its text, or a read fails part-way (a
// truncated gzip stream too).
bool readGzipFile(const std::filesystem::path& path, std::string& text);
// As above with another bound on the uncompressed length.
bool readGzipFile(const std::filesystem::path& path, std::string& text, std::size_t longest);

// Reads the whole file as it is. False when it cannot be opened or read, is no
// regular file, runs past 1 GiB or leaves no memory for its text.
bool readPlainFile(const std::filesystem::path& path, std::string& text);

enum class FileCompression { None, Gzip };

// Writes the data to a new file beside the target and renames it over the
// target only when every byte reached the disk (synced, the folder too), so a
// failed write (no right to write in the folder, a full disk, a folder of
// that name) leaves the previous file as it was. False on any failure, with
// the system's reason in error when given; no temporary file is left.
bool replaceFile(const std::filesystem::path& path, const std::string& data,
                 FileCompression compression, std::error_code* error = nullptr);

// Archive files (projects, program settings, notch parameters) end with a seal: a
// closing comment line that carries the CRC-32 of the archive text before it. A
// file damaged on disk or in transfer fails on its seal at once, before any
// reading. Archives without a seal (written elsewhere) are read as they are; the
// checked archive readers refuse whatever in them the reader cannot trust.
std::string sealArchive(const std::string& archive);
// The same seal appended in place: a project archive runs to tens of
// megabytes, and every copy of it costs as much as the compression.
void appendSeal(std::string& archive);

// Checks and removes the seal. False when a seal is there and does not match.
bool unsealArchive(std::string& text);

// Reads an archive file (compressed or not) and checks its seal.
bool readArchiveFile(const std::filesystem::path& path, std::string& archive);

// Seals the archive and writes it with replaceFile.
bool writeArchiveFile(const std::filesystem::path& path, std::string archive,
                      FileCompression compression);

// The same file, with the archive streamed from write straight into it (and
// through the compressor) and sealed as the bytes pass: a project archive is
// never held whole, nor copied for its seal. write returns false, or throws,
// to give up; the target is then left as it was and no temporary file stays.
bool writeArchiveFile(const std::filesystem::path& path, FileCompression compression,
                      const std::function<bool(std::ostream&)>& write, std::error_code* error = nullptr);

}  // namespace platform
