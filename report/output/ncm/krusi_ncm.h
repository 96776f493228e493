#pragma once
// The job writer of the Krusi machines: part sections with their notch
// milling lines, the tests that flag a part for the operator, and the
// composition of a whole job from the grouped wall logs.
#include <ostream>
#include <string>
#include <vector>

#include "model/walls/common_beam.h"
#include "model/walls/dish.h"
#include "model/walls/dish_params.h"

namespace logic_model {
namespace ncm {

// Parts of one section, of one length, ... as the export groups them: a list
// of section groups, each a list of length groups, each a list of parts.
using PartList = std::vector<const CommonBeam*>;
using LengthGroups = std::vector<PartList>;
using SectionGroups = std::vector<LengthGroups>;

class NCM {
public:
    virtual ~NCM() = default;
    virtual void prepareJob() = 0;
    virtual void setOption(int value) = 0;
};

// What the job file is made of besides the parts.
struct JobInfo {
    std::string orderName;    // UTF-8
    std::string orderInfo;    // UTF-8
    double stockLength = 0.0;  // mm
};

// What a job left out: the marks whose notches found no milling parameters
// (each once, in file order).
struct JobReport {
    int partSections = 0;
    std::vector<std::string> marksWithoutNotchParams;
};

class Krusi_NCM : public NCM {
public:
    // 1: a bowl is one milling line; 2: four half-lap lines; else no notch lines.
    explicit Krusi_NCM(int mode) : mode_(mode) {}

    void prepareJob() override {}
    void setOption(int) override {}

    // One "[Format]" part section, no blank line after it.
    std::ostream& writePart(const CommonBeam& part, int number, int count, std::ostream& out, bool check,
                            double ansch, double stal) const;
    // The notch's lines in the writer's mode; false (and nothing written) when
    // no milling parameters are found for it.
    bool writeNotchOperation(const CommonBeam& part, const Dish& notch, const NCM_DishParams* params,
                             std::ostream& out) const;
    static bool hasExtraOperations(const CommonBeam& part, bool checkEnds, bool checkHalfBowls, bool checkBowls);

    // The full header, then per section group a stock section and per length
    // group one part section for each group of equal marks, each followed by
    // its first part's notch lines.
    JobReport writeJob(SectionGroups groups, const JobInfo& info, std::ostream& out) const;

private:
    int mode_;
};

// "ЦБ", "ВПБ", "НПБ" for whole, upper-half and lower-half wall logs, "БП",
// "СТ", "СН" for cover beams, columns and roof beams; else empty.
std::string partKindCode(const CommonBeam& part);

// Parts of equal mark text together, groups in the order of their first parts.
std::vector<PartList> collectByMark(const PartList& parts);
std::vector<PartList> collectByMark(const std::vector<PartList>& parts);

// Groups the parts for the machine: longest first (equal lengths keep their
// order), by section (the same section object, or with halfAsWhole the same
// abbreviation), then by length within 0.00001.
SectionGroups groupForMachine(PartList parts, bool halfAsWhole);

}  // namespace ncm
}  // namespace logic_model
