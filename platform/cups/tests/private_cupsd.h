#pragma once
// A cupsd of the test's own: private configuration and spool in a temporary
// folder, reachable only through a local socket named by CUPS_SERVER, with a
// cups-pdf queue. Nothing of the machine's own CUPS setup is touched.
#include <filesystem>
#include <map>
#include <string>

#include <sys/types.h>

namespace cups_test {

class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Starts cupsd and waits (bounded) for its socket; false with a reason.
    bool start(std::string& error);
    // lpadmin: a cups-pdf queue with Debian's PPD, accepting and default.
    bool addPdfQueue(const std::string& name, std::string& error);

    const std::filesystem::path& socket() const { return socket_; }

private:
    std::filesystem::path root_;
    std::filesystem::path socket_;
    pid_t pid_ = -1;
};

// cups-pdf writes every queue's jobs into the submitting user's ~/PDF and
// names them by job number, which every private daemon starts at 1: two tests
// printing at once would overwrite each other's files. A test holds this lock
// (an flock on ~/PDF/.tarvel-tests.lock) from submitting its jobs until it has
// taken their files.
class PdfOutputLock {
public:
    PdfOutputLock();
    ~PdfOutputLock();
    PdfOutputLock(const PdfOutputLock&) = delete;
    PdfOutputLock& operator=(const PdfOutputLock&) = delete;

    // The folder cups-pdf writes into.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int fd_ = -1;
};

// The PDF files of a folder with their modification times.
using PdfFiles = std::map<std::filesystem::path, std::filesystem::file_time_type>;
PdfFiles pdfFilesIn(const std::filesystem::path& dir);

// The first file of the folder that is new or rewritten since `before`, once
// its writer is done with it (non-empty, no longer growing). Empty after
// about 30 s.
std::filesystem::path waitForNewPdf(const std::filesystem::path& dir, const PdfFiles& before);

// The output of a command line (run through /bin/sh; the test's own fixed
// strings only), and its exit status.
int runCommand(const std::string& command, std::string& output);

}  // namespace cups_test
