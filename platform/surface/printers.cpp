/*
 * Keeps the installed printer backend, builds paper keywords for the spooler and implements the
 * recording backend. HeadlessPrinters::printFile takes a job through three checks, a scripted
 * refusal, the printer's name and the file's size, and records it only when all pass.
 */
#include "platform/surface/printers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

#include "geometry/values/decimal_text.h"

namespace platform {

namespace {

std::shared_ptr<PrinterBackend>& installedBackend() {
    static std::shared_ptr<PrinterBackend> installed;
    return installed;
}

// Millimetres for a media keyword: at most two decimals, no trailing zeros.
std::string millimetres(double value) {
    char text[32];
    // A value of 215.9 prints as "215.90" and is then trimmed to "215.9".
    std::snprintf(text, sizeof text, "%.2f", std::round(value * 100.0) / 100.0);
    return math::withoutTrailingZeros(text);
}

}  // namespace

void installPrinterBackend(std::shared_ptr<PrinterBackend> backend) {
    installedBackend() = std::move(backend);
}

std::shared_ptr<PrinterBackend> printerBackend() {
    std::shared_ptr<PrinterBackend>& installed = installedBackend();
    if (!installed)
        installed = std::make_shared<HeadlessPrinters>();
    return installed;
}

std::string cupsMediaKeyword(const PrintMedia& media) {
    if (!media.name.empty())
        return media.name;
    // Sorting the sides makes the keyword independent of orientation: an unnamed 297 x 210 paper
    // gives "Custom.210x297mm".
    double shortSide = std::min(media.widthMm, media.heightMm);
    double longSide = std::max(media.widthMm, media.heightMm);
    return "Custom." + millimetres(shortSide) + "x" + millimetres(longSide) + "mm";
}

PrintJobResult HeadlessPrinters::printFile(const PrintJob& job) {
    PrintJobResult result;
    if (refusal_) {
        // The refusal is used up by this job, even if its printer is unknown, so the next one is
        // checked normally.
        result.error = *refusal_;
        refusal_.reset();
        return result;
    }
    bool known = false;
    for (const std::string& name : printers_)
        known = known || name == job.printer;
    if (!known) {
        result.error = "нет принтера " + job.printer;
        return result;
    }
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(job.file, ec);
    if (ec) {
        result.error = "нет файла " + job.file.string();
        return result;
    }
    jobs_.push_back({job, size});
    result.accepted = true;
    // Ids start at 1 and count accepted jobs only, so job id n is entry n - 1 of jobs().
    result.jobId = static_cast<int>(jobs_.size());
    return result;
}

// Reads the slot itself instead of calling printerBackend(), which would create a default; an
// empty slot is therefore restored as empty.
HeadlessPrintersScope::HeadlessPrintersScope()
    : previous_(installedBackend()), printers_(std::make_shared<HeadlessPrinters>()) {
    installPrinterBackend(printers_);
}

HeadlessPrintersScope::~HeadlessPrintersScope() { installPrinterBackend(previous_); }

}  // namespace platform
