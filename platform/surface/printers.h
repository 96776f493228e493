#pragma once

// Printers as the program sees them: a list of names, the default one, and a
// spooler that takes a finished PDF file as one job. The program installs the
// CUPS backend; tests and tools get the headless one, which records every job.
#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The paper a job is printed on, in millimetres as the page stands (a
// landscape A4 is 297 x 210). `name` is the standard size name ("A4", "A3")
// or empty for a custom paper.
struct PrintMedia {
    std::string name;
    double widthMm = 0.0;
    double heightMm = 0.0;
    bool landscape = false;
};

struct PrintJob {
    std::string printer;
    std::filesystem::path file;  // a PDF document
    std::string title;
    int copies = 1;
    PrintMedia media;
};

// What the spooler answered: the job id, or the reason it refused.
struct PrintJobResult {
    bool accepted = false;
    int jobId = 0;
    std::string error;
};

class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    // The queues in the order the spooler lists them; empty when there are
    // none or the spooler cannot be reached.
    virtual std::vector<std::string> listPrinters() = 0;
    // Nothing when no default is set.
    virtual std::optional<std::string> defaultPrinter() = 0;
    virtual PrintJobResult printFile(const PrintJob& job) = 0;
};

// Installs the backend; nullptr goes back to the headless default.
void installPrinterBackend(std::shared_ptr<PrinterBackend> backend);
// The installed backend, a headless one with no printers when none was installed.
std::shared_ptr<PrinterBackend> printerBackend();

// The CUPS media keyword for a paper: "A4", "A3", else "Custom.WxHmm" in the
// portrait position the spooler expects.
std::string cupsMediaKeyword(const PrintMedia& media);

// The backend for tests: printers and answers are scripted, every job is
// recorded (with a copy of the file's size, since the caller removes it).
class HeadlessPrinters : public PrinterBackend {
public:
    struct RecordedJob {
        PrintJob job;
        std::uintmax_t fileSize = 0;
    };

    void addPrinter(std::string name) { printers_.push_back(std::move(name)); }
    void setDefault(std::optional<std::string> name) { default_ = std::move(name); }
    // The next job is refused with this reason.
    void refuseNextJob(std::string reason) { refusal_ = std::move(reason); }

    const std::vector<RecordedJob>& jobs() const { return jobs_; }

    std::vector<std::string> listPrinters() override { return printers_; }
    std::optional<std::string> defaultPrinter() override { return default_; }
    PrintJobResult printFile(const PrintJob& job) override;

private:
    std::vector<std::string> printers_;
    std::optional<std::string> default_;
    std::optional<std::string> refusal_;
    std::vector<RecordedJob> jobs_;
};

// Installs a fresh headless printer backend for one test and puts the
// previous one back when it goes out of scope.
class HeadlessPrintersScope {
public:
    HeadlessPrintersScope();
    ~HeadlessPrintersScope();
    HeadlessPrintersScope(const HeadlessPrintersScope&) = delete;
    HeadlessPrintersScope& operator=(const HeadlessPrintersScope&) = delete;

    HeadlessPrinters& operator*() const { return *printers_; }
    HeadlessPrinters* operator->() const { return printers_.get(); }

private:
    std::shared_ptr<PrinterBackend> previous_;
    std::shared_ptr<HeadlessPrinters> printers_;
};

}  // namespace platform
