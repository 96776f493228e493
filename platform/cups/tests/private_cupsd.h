#pragma once
// A cupsd of the test's own: private configuration and spool in a temporary
// folder, reachable only through a local socket named by CUPS_SERVER, with a
// cups-pdf queue. Nothing of the machine's own CUPS setup is touched.
#include <filesystem>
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

// The output of a command line (run through /bin/sh; the test's own fixed
// strings only), and its exit status.
int runCommand(const std::string& command, std::string& output);

}  // namespace cups_test
