/*
 * Answers printer queries and submits print jobs through libcups, over its default server
 * connection. Each query fetches a new destination list, so a queue added or removed between two
 * calls shows up in the next one. Two small owner classes hold the arrays that libcups allocates
 * and free them on every way out of a method.
 */
#include "platform/cups/cups_printers.h"

#include <cups/cups.h>

#include <string>

namespace platform {

namespace {

// The destinations of the server, freed when the list goes out of scope.
class DestList {
public:
    DestList() { count_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
    ~DestList() { cupsFreeDests(count_, dests_); }
    // A copy would hold the same array, and the second destructor would free it again.
    DestList(const DestList&) = delete;
    DestList& operator=(const DestList&) = delete;

    int count() const { return count_; }
    const cups_dest_t& operator[](int i) const { return dests_[i]; }

private:
    cups_dest_t* dests_ = nullptr;
    int count_ = 0;
};

// Job options, freed when the set goes out of scope.
class OptionSet {
public:
    ~OptionSet() { cupsFreeOptions(count_, options_); }
    void add(const char* name, const std::string& value) {
        // cupsAddOption may move the array as it grows, so the pointer goes in by address and the
        // returned count replaces the old one.
        count_ = cupsAddOption(name, value.c_str(), count_, &options_);
    }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    cups_option_t* options_ = nullptr;
    int count_ = 0;
};

}  // namespace

std::vector<std::string> CupsPrinters::listPrinters() {
    std::vector<std::string> names;
    DestList dests;
    for (int i = 0; i < dests.count(); ++i) {
        // Instances ("queue/instance") are settings of a queue, not printers.
        if (!dests[i].instance)
            names.emplace_back(dests[i].name);
    }
    return names;
}

std::optional<std::string> CupsPrinters::defaultPrinter() {
    DestList dests;
    for (int i = 0; i < dests.count(); ++i) {
        if (dests[i].is_default && !dests[i].instance)
            return std::string(dests[i].name);
    }
    return std::nullopt;
}

PrintJobResult CupsPrinters::printFile(const PrintJob& job) {
    PrintJobResult result;
    OptionSet options;
    // At least one copy is asked for: 0 or -3 is sent as "1".
    options.add("copies", std::to_string(job.copies < 1 ? 1 : job.copies));
    // Without two positive dimensions no media option is sent, which leaves the paper size to the
    // queue.
    if (job.media.widthMm > 0.0 && job.media.heightMm > 0.0)
        options.add("media", cupsMediaKeyword(job.media));
    // IPP orientation-requested: 3 portrait, 4 landscape.
    options.add("orientation-requested", job.media.landscape ? "4" : "3");
    int id = cupsPrintFile2(CUPS_HTTP_DEFAULT, job.printer.c_str(), job.file.c_str(),
                            job.title.c_str(), options.count(), options.options());
    // Job numbers start at 1; cupsPrintFile2 returns 0 on failure.
    if (id <= 0) {
        // The text belongs to the last libcups operation, so it is read before any other call can
        // replace it.
        const char* reason = cupsLastErrorString();
        result.error = reason && *reason ? reason : "the spooler refused the job";
        return result;
    }
    result.accepted = true;
    result.jobId = id;
    return result;
}

}  // namespace platform
