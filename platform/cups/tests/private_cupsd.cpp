/*
 * Runs a temporary cupsd for the tests and finds the PDF files that cups-pdf writes. The
 * constructor makes the folder, start writes the configuration into it, forks the daemon and
 * points CUPS clients at its socket, and only then can addPdfQueue reach it with lpadmin. The
 * destructor stops the daemon and deletes the folder. To collect output, a test takes the folder's
 * state with pdfFilesIn before it submits a job and hands that state to waitForNewPdf.
 */
#include "platform/cups/tests/private_cupsd.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cups_test {

namespace fs = std::filesystem;

// Returns the exit status, or -1 when the pipe cannot be opened or the shell did not exit
// normally, for example on a signal.
int runCommand(const std::string& command, std::string& output)
{
    output.clear();
    // Error output joins the normal output, so a caller can quote the command's complaint in its
    // own message.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PrivateCupsd::PrivateCupsd()
{
    // mkdtemp replaces the X's in place, so this must be a writable array. If it fails, root_
    // stays empty and start reports it.
    char pattern[] = "/tmp/tarvel-cupsd-XXXXXX";
    if (mkdtemp(pattern))
        root_ = pattern;
}

PrivateCupsd::~PrivateCupsd()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // 50 waits of 100 ms give the daemon about 5 s to end by itself before SIGKILL. It has to
        // be gone before the folder is removed, since it writes there.
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    std::error_code ec;
    if (!root_.empty())
        fs::remove_all(root_, ec);
}

bool PrivateCupsd::start(std::string& error)
{
    if (root_.empty()) {
        error = "no temporary folder";
        return false;
    }
    if (access("/usr/sbin/cupsd", X_OK) != 0) {
        error = "cupsd is not installed";
        return false;
    }
    for (const char* dir : {"cache", "state", "spool", "log", "tmp"})
        fs::create_directories(root_ / dir);
    // The filters run as lp: they need the folders on the way and a temp
    // folder they may write.
    chmod(root_.c_str(), 0755);
    // mkdtemp makes the root with mode 0700, which would shut lp out. The sticky bit here lets
    // every user write but delete only their own files.
    chmod((root_ / "tmp").c_str(), 01777);
    socket_ = root_ / "cups.sock";
    {
        // The streams live in this inner block so that both files are flushed and closed before
        // the daemon reads them.
        std::ofstream files(root_ / "cups-files.conf");
        files << "ServerRoot " << root_.string() << "\n"
              << "RequestRoot " << (root_ / "spool").string() << "\n"
              << "CacheDir " << (root_ / "cache").string() << "\n"
              << "StateDir " << (root_ / "state").string() << "\n"
              << "TempDir " << (root_ / "tmp").string() << "\n"
              << "ErrorLog " << (root_ / "log/error_log").string() << "\n"
              << "AccessLog " << (root_ / "log/access_log").string() << "\n"
              << "PageLog " << (root_ / "log/page_log").string() << "\n"
              << "User lp\nGroup lp\nSystemGroup root\n";
        std::ofstream conf(root_ / "cupsd.conf");
        conf << "Listen " << socket_.string() << "\n"
             << "Browsing No\nLogLevel info\n"
             << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
             << "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
             << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    }
    std::string conf = (root_ / "cupsd.conf").string();
    std::string files = (root_ / "cups-files.conf").string();
    std::string log = (root_ / "log/stdout").string();
    pid_ = fork();
    if (pid_ < 0) {
        error = "fork failed";
        return false;
    }
    if (pid_ == 0) {
        if (FILE* out = std::freopen(log.c_str(), "w", stdout))
            (void)out;
        // Opened for appending, because "w" would empty the log that stdout has just opened.
        if (FILE* err = std::freopen(log.c_str(), "a", stderr))
            (void)err;
        // With -f cupsd stays in the foreground, so pid_ is the daemon itself and not a parent
        // that has already left.
        execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process.
        _exit(127);
    }
    // The daemon needs a moment to read its configuration and listen.
    for (int i = 0; i < 100; ++i) {
        // The socket file is the sign of readiness; 100 rounds of 100 ms wait about 10 s.
        if (fs::exists(socket_)) {
            // The variable reaches child processes such as lpadmin; the call after it serves this
            // process.
            setenv("CUPS_SERVER", socket_.c_str(), 1);
            // libcups keeps the server it read first; a second daemon has a new socket.
            cupsSetServer(socket_.c_str());
            return true;
        }
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            // The child is already reaped, so its number may be reused; -1 keeps the destructor
            // from signalling a stranger.
            pid_ = -1;
            error = "cupsd ended at start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    error = "cupsd did not open its socket";
    return false;
}

bool PrivateCupsd::addPdfQueue(const std::string& name, std::string& error)
{
    const char* ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (access(ppd, R_OK) != 0 || access("/usr/lib/cups/backend/cups-pdf", F_OK) != 0) {
        error = "cups-pdf is not installed";
        return false;
    }
    std::string output;
    // The name goes into the shell line unquoted, so it must be one plain word. After -p, -E
    // enables the queue; placed before it, it would ask for encryption.
    if (runCommand("lpadmin -p " + name + " -E -v cups-pdf:/ -P " + ppd, output) != 0 ||
        runCommand("lpadmin -d " + name, output) != 0) {
        error = "lpadmin failed: " + output;
        return false;
    }
    return true;
}

PdfOutputLock::PdfOutputLock()
{
    const char* home = std::getenv("HOME");
    folder_ = fs::path(home ? home : "/tmp") / "PDF";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // An flock is shared by forked copies of the descriptor. O_CLOEXEC stops a child such as cupsd
    // from keeping the lock after this process has closed it.
    fd_ = ::open((folder_ / ".tarvel-tests.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0)
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
}

PdfOutputLock::~PdfOutputLock()
{
    // Closing the descriptor releases the lock; the lock file itself stays.
    if (fd_ >= 0)
        ::close(fd_);
}

PdfFiles pdfFilesIn(const fs::path& dir)
{
    PdfFiles files;
    std::error_code ec;
    // The error_code forms do not throw: a missing folder gives an empty map.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code timeError;
        if (it->path().extension() == ".pdf")
            files[it->path()] = fs::last_write_time(it->path(), timeError);
    }
    return files;
}

fs::path waitForNewPdf(const fs::path& dir, const PdfFiles& before)
{
    for (int i = 0; i < 300; ++i) {
        for (const auto& [file, written] : pdfFilesIn(dir)) {
            // A file counts as old only if both name and time match, so a rewritten file of the
            // same name is found too.
            const auto known = before.find(file);
            if (known != before.end() && known->second == written)
                continue;
            std::error_code ec;
            const auto size = fs::file_size(file, ec);
            if (ec || size == 0)
                continue;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // A file that grows from 40 KB to 52 KB during the pause is left for a later round. If
            // it has vanished, file_size returns its error value, which does not match either.
            if (fs::file_size(file, ec) == size)
                return file;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

}  // namespace cups_test
