/*
 * Asks the user for a printer or a PDF file, and submits prepared jobs to the platform's spooler.
 * choosePrinter fills the request that printJobs later reads; printJobs has each job's own routine
 * write a temporary PDF, submits it and deletes it, stopping at the first failure.
 */
#include "report/output/printer_output.h"

#include <algorithm>
#include <system_error>

#include <unistd.h>

#include "mediator2d/mediator_dialogs.h"
#include "platform/surface/file_dialogs.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/printers.h"

namespace logic_model {
namespace report {

namespace {

const char* const kDocumentName = "Tarvel Report";

// A fresh name in the temporary folder; the file itself is made by the writer.
std::filesystem::path temporaryPdf()
{
    static int serial = 0;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec)
        dir = "/tmp";
    // The process id keeps concurrent programs apart and the counter keeps jobs within one program
    // apart, as in tarvel-print-4711-1.pdf and tarvel-print-4711-2.pdf.
    return dir / ("tarvel-print-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".pdf");
}

// Removes the file when the job is done with it, whatever the outcome.
struct RemoveOnExit {
    std::filesystem::path file;
    ~RemoveOnExit()
    {
        // The error_code form of remove reports failure without throwing, which matters in a
        // destructor; a file that was never written is no error either.
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
};

}  // namespace

bool choosePrinter(PrintRequest& request)
{
    std::shared_ptr<platform::PrinterBackend> spooler = platform::printerBackend();
    View2D::PrintDialogRequest dialog;
    dialog.printers = spooler->listPrinters();
    if (std::optional<std::string> standard = spooler->defaultPrinter()) {
        auto it = std::find(dialog.printers.begin(), dialog.printers.end(), *standard);
        // A default printer missing from the list leaves the dialog's own initial selection.
        if (it != dialog.printers.end())
            dialog.preselected = static_cast<int>(it - dialog.printers.begin());
    }
    dialog.copies = request.copies;
    dialog.area = request.area;
    if (!View2D::mediatorDialogs().choosePrint(dialog))
        return false;
    request.printer = dialog.printer;
    request.copies = std::clamp(dialog.copies, 1, 100);
    request.area = dialog.area;
    // Cleared so that a file chosen in an earlier run does not divert this one from the printer.
    request.pdfFile.clear();
    if (dialog.toPdfFile) {
        const std::optional<std::filesystem::path> file =
            platform::saveFileDialog(platform::FileKind::Pdf, "Отчеты.pdf");
        // Cancelling here returns false, but the printer, copies and area chosen in the first
        // dialog are already in the request.
        if (!file || file->empty())
            return false;
        request.pdfFile = *file;
    }
    return true;
}

bool printJobs(const PrintRequest& request, const std::vector<PrintJobPages>& jobs)
{
    if (request.printer.empty()) {
        NotifyUser::Message("Принтер не выбран.", MessageType::Ok);
        return false;
    }
    std::shared_ptr<platform::PrinterBackend> spooler = platform::printerBackend();
    for (const PrintJobPages& pages : jobs) {
        // The guard lives for one pass of the loop, so the file exists until printFile has
        // returned and is removed on the early returns too.
        RemoveOnExit file{temporaryPdf()};
        if (!pages.writePdf || !pages.writePdf(file.file)) {
            NotifyUser::Message("Не удалось подготовить листы к печати.", MessageType::Ok);
            return false;
        }
        platform::PrintJob job;
        job.printer = request.printer;
        job.file = file.file;
        job.title = kDocumentName;
        // Clamped again because a request need not come from the dialog: 0 copies become 1, and
        // 250 become 100.
        job.copies = std::clamp(request.copies, 1, 100);
        job.media = toPrintMedia(makePrintSettings(pages.sheet));
        platform::PrintJobResult result = spooler->printFile(job);
        if (!result.accepted) {
            NotifyUser::Message("Принтер \"" + request.printer + "\" не принял задание на печать:\n" + result.error,
                                MessageType::Ok);
            return false;
        }
    }
    return true;
}

}  // namespace report
}  // namespace logic_model
