/*
 * Builds report titles and turns old spellings into current ones, with one shared prefix for
 * writing and recognising specifications.
 */
#include "report/pages/report_titles.h"

#include "model/walls/common_beam.h"

namespace logic_model {
namespace report {
namespace {

const std::string kSpecification = "Спецификация:";

}  // namespace

std::string specificationTitle(const std::string& name) { return kSpecification + " " + name; }

// A single part that is not a log decides for the general title; null parts are skipped, and an
// empty list gets the title for logs.
std::string leftOutPartsTitle(const std::list<CuttingPartList>& leftOut)
{
    for (const CuttingPartList& parts : leftOut)
        for (const CommonBeam* part : parts)
            if (part && part->getKind() != CommonBeam::kLogKind)
                return "Детали, не вошедшие в оптимизацию";
    return "Бревна, не вошедшие в оптимизацию";
}

// A bare prefix with no name after it stays as it is, and a current title passes unchanged, so
// repeated calls are harmless.
std::string currentReportTitle(const std::string& title)
{
    // A slab's or roof's parts list once went without the blank.
    if (title.size() > kSpecification.size() && title.compare(0, kSpecification.size(), kSpecification) == 0 &&
        title[kSpecification.size()] != ' ')
        return specificationTitle(title.substr(kSpecification.size()));
    if (title == "Бревна не вошедние в оптимизацию")
        return "Бревна, не вошедшие в оптимизацию";
    return title;
}

}  // namespace report
}  // namespace logic_model
