#pragma once

// The printer backend of the program: the CUPS queues of the machine (or of
// the server named by CUPS_SERVER), jobs submitted with cupsPrintFile.
#include "platform/surface/printers.h"

namespace platform {

class CupsPrinters : public PrinterBackend {
public:
    std::vector<std::string> listPrinters() override;
    std::optional<std::string> defaultPrinter() override;
    // The copies, the media and, for a landscape page, the orientation go
    // with the job as CUPS options.
    PrintJobResult printFile(const PrintJob& job) override;
};

}  // namespace platform
