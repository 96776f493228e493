/*
 * Turns parts into the text of a machine job. groupForMachine sorts the parts by length and groups
 * them by section and length; writeJob walks those groups and writes the header, a stock section
 * per section group that has parts, a part section for each set of equal marks, and milling lines
 * for the bowls of the set's first part. A bowl without milling parameters does not stop the job:
 * its part's mark goes into the returned JobReport. The helpers at the top read sizes from the
 * part's section, or from the part itself when it has none.
 */
#include "report/output/ncm/krusi_ncm.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "geometry/values/numeric.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cut_length.h"
#include "model/walls/dish_params_object.h"
#include "report/output/cp1251.h"
#include "report/output/ncm/ncm_sections.h"

namespace logic_model {
namespace ncm {

namespace {

// Positions and widths compare at the model's point tolerance.
constexpr double kTolerance = 0.00001;

// A part without a section counts as whole, so hasExtraOperations treats half bowls in it as it
// does those in a whole log.
int halfKindOf(const CommonBeam& part)
{
    const BeamProfile* section = part.getBeamProfile();
    return section ? section->halfPart : BeamProfile::kWholeSection;
}

double fullHeightOf(const CommonBeam& part)
{
    const BeamProfile* section = part.getBeamProfile();
    return section ? section->getFullHeight() : part.getHeight();
}

double widthOf(const CommonBeam& part)
{
    const BeamProfile* section = part.getBeamProfile();
    return section ? section->getWidth() : part.getWidth();
}

const std::vector<std::unique_ptr<Dish>>& notchesOf(const CommonBeam& part)
{
    // The empty list is static because a reference to it is returned; parts that are not a Beam
    // get it and so have no notches to mill.
    static const std::vector<std::unique_ptr<Dish>> none;
    const auto* log = dynamic_cast<const Beam*>(&part);
    return log ? log->getDishes() : none;
}

// writeJob mills just these kinds. Notches of other kinds are passed over without an entry in the
// report.
bool isBowl(int kind)
{
    return kind == Dish::kLowerHalfBowl || kind == Dish::kUpperHalfBowl || kind == Dish::kBowl ||
           kind == Dish::kEndHalfBowl || kind == Dish::kEndHalfBowlMirrored;
}

bool hasRectangularNotchEnd(const BeamEnd* end) { return end && end->getKind() == 4; }

}  // namespace

std::ostream& Krusi_NCM::writePart(const CommonBeam& part, int number, int count, std::ostream& out, bool check,
                                   double ansch, double stal) const
{
    std::string text = report::utf8ToCp1251(part.getLabel());
    // The mark is flagged in the text only when check is set and any of the three tests in
    // hasExtraOperations finds something for the operator to look at.
    if (check && hasExtraOperations(part, true, true, true))
        text += " (!!!)";
    // B is the section's full height and H its width, as the machine reads them.
    out << "[Format]" << kLineEnd << "Status=0_0:0" << kLineEnd << "Nummer=" << number << kLineEnd << "Text= " << text
        << kLineEnd << "Baugruppe=" << kLineEnd << "Bauuntergruppe=" << kLineEnd << "Bemerkung=" << kLineEnd
        << "Material=" << kLineEnd << "Sollstuck=" << count << kLineEnd << "Iststuck=0" << kLineEnd
        << "Bearb=formatbo B=" << plainNumber(fullHeightOf(part)) << " H=" << plainNumber(widthOf(part))
        << " Rohl=" << plainNumber(math::round(cutLength(part), 0)) << " Ansch=" << plainNumber(ansch)
        << " Stal=" << plainNumber(stal) << kLineEnd;
    return out;
}

// Given parameters are used only if the part's width equals the notch's; otherwise they are looked
// up by the notch's width and the part's full height. Lookup comes before any output, so a false
// return leaves the stream untouched. In a mode other than 1 and 2 the result is true with nothing
// written, as the parameters were found.
bool Krusi_NCM::writeNotchOperation(const CommonBeam& part, const Dish& notch, const NCM_DishParams* params,
                                    std::ostream& out) const
{
    // Holds the looked-up parameters for the whole call, since params is only a plain pointer into
    // them.
    std::shared_ptr<NCM_DishParams> found;
    if (!params || !math::isEqual(widthOf(part), notch.getWidth(), kTolerance)) {
        found = DishParamsSingleton::Instance().find(notch.getWidth(), fullHeightOf(part));
        params = found.get();
    }
    if (!params)
        return false;
    const double anfp = math::round(notch.getPosition(), 0);
    const NCM_DishParams& p = *params;
    if (mode_ == 1) {
        out << "Bearb=schalefr Ba=1" << " Anfp=" << plainNumber(anfp) << " Br1=" << plainNumber(p.p1)
            << " Ti13=" << plainNumber(p.p2) << " Br24=" << plainNumber(p.p3) << " Ti2=" << plainNumber(p.p4)
            << " Br3=" << plainNumber(p.p5) << " Ti4=" << plainNumber(p.p6) << " Pa=1" << kLineEnd;
    } else if (mode_ == 2) {
        // Two half-laps from each side of the bowl; the fourth starts where
        // the third does.
        const double near = anfp - p.p3 / 2.0;
        // far is set back by p5 so that a lap of that length ends at the bowl's far edge. With
        // anfp 1000, p3 200 and p5 180, near is 900, far is 920, and 920 + 180 reaches the edge at
        // 1100.
        const double far = anfp + p.p3 / 2.0 - p.p5;
        const double lines[4][3] = {{near, p.p1, p.p2}, {near, p.p3, p.p4}, {far, p.p5, p.p2}, {far, p.p3, p.p6}};
        for (int n = 0; n < 4; ++n)
            out << "Bearb=ausblatt Ba=" << n + 1 << " Anfp=" << plainNumber(lines[n][0])
                << " BlLa=" << plainNumber(lines[n][1]) << " Ti=" << plainNumber(lines[n][2])
                << " W1=90,0 W2=90,0 W3=90,0" << kLineEnd;
    }
    return true;
}

// Tells whether a log needs work that the operator must see to; parts of other kinds give false at
// once. Each check flag switches on one test: a notched end, a half bowl that lies in a whole
// section or reaches past an end, and a full bowl that reaches past an end.
bool Krusi_NCM::hasExtraOperations(const CommonBeam& part, bool checkEnds, bool checkHalfBowls, bool checkBowls)
{
    if (part.getKind() != CommonBeam::kLogKind)
        return false;
    bool result = checkEnds && (hasRectangularNotchEnd(part.getStartEnd()) ||
                                hasRectangularNotchEnd(part.getFinishEnd()));
    const double length = math::round(cutLength(part), 0);
    const int halfKind = halfKindOf(part);
    for (const std::unique_ptr<Dish>& notch : notchesOf(part)) {
        const double p = math::round(notch->getPosition(), 0);
        const double w = notch->getWidth();
        const int k = notch->getKind();
        // The notch must lie within the log over its full width, touching an end being allowed.
        // For width 200 and length 3000, positions 100 to 2900 are inside, while 50 is not.
        const bool inside = w / 2.0 <= p && p <= length - w / 2.0;
        if (checkBowls && !inside && k == Dish::kBowl)
            return true;
        if (checkHalfBowls && (k == Dish::kLowerHalfBowl || k == Dish::kUpperHalfBowl) &&
            (halfKind == BeamProfile::kWholeSection || !inside))
            return true;
    }
    return result;
}

JobReport Krusi_NCM::writeJob(SectionGroups groups, const JobInfo& info, std::ostream& out) const
{
    JobReport report;
    writeHeader(info.orderName, info.orderInfo, out);
    int stockNumber = 0;
    int partNumber = 0;
    for (const LengthGroups& section : groups) {
        // The first part found stands for the whole section group and gives the stock its height
        // and width. A group without parts is skipped before the counter moves, so stock numbers
        // have no gaps.
        const CommonBeam* first = nullptr;
        for (const PartList& lengths : section)
            if (!first && !lengths.empty())
                first = lengths.front();
        if (!first)
            continue;
        writeStock(++stockNumber, fullHeightOf(*first), widthOf(*first), info.stockLength, out);
        for (const PartList& lengths : section) {
            // Marks are collected within one length group, so parts of the same mark but different
            // lengths get separate part sections. Part numbers run on through all stock sections.
            for (const PartList& marked : collectByMark(lengths)) {
                const CommonBeam& part = *marked.front();
                writePart(part, ++partNumber, static_cast<int>(marked.size()), out, true, 0.0, 0.0);
                ++report.partSections;
                for (const std::unique_ptr<Dish>& notch : notchesOf(part)) {
                    // The order of the two tests matters: a notch that is not a bowl is passed
                    // over before anything is written, and only a bowl without parameters gets to
                    // the lines below. The null argument makes writeNotchOperation look the
                    // parameters up.
                    if (!isBowl(notch->getKind()) || writeNotchOperation(part, *notch, nullptr, out))
                        continue;
                    std::string mark = part.getLabel();
                    auto& missing = report.marksWithoutNotchParams;
                    // A mark can fail for several notches, or again in another length group, but
                    // is listed once.
                    if (std::find(missing.begin(), missing.end(), mark) == missing.end())
                        missing.push_back(mark);
                }
            }
        }
    }
    return report;
}

std::string partKindCode(const CommonBeam& part)
{
    switch (part.getKind()) {
        case CommonBeam::kLogKind:
            switch (halfKindOf(part)) {
                case 0: return "ЦБ";
                case 3: return "ВПБ";
                case 1: return "НПБ";
                // A half kind other than these three has no code.
                default: return "";
            }
        case CommonBeam::kCoverBeamKind: return "БП";
        case CommonBeam::kColumnKind: return "СТ";
        case CommonBeam::kRoofBeamKind: return "СН";
        default: return "";
    }
}

// marks[i] is the mark of groups[i], so both lists must grow together. Marks A, B, A give the
// groups {A, A} and {B}. Parts with an empty mark form a group of their own, and pointers in the
// list must not be null.
std::vector<PartList> collectByMark(const PartList& parts)
{
    std::vector<PartList> groups;
    std::vector<std::string> marks;
    for (const CommonBeam* part : parts) {
        std::string mark = part->getLabel();
        auto it = std::find(marks.begin(), marks.end(), mark);
        if (it == marks.end()) {
            marks.push_back(mark);
            groups.push_back({part});
        } else {
            groups[static_cast<std::size_t>(it - marks.begin())].push_back(part);
        }
    }
    return groups;
}

std::vector<PartList> collectByMark(const std::vector<PartList>& parts)
{
    // The lists are joined before grouping, so that equal marks from different lists end up in one
    // group.
    PartList all;
    for (const PartList& list : parts)
        all.insert(all.end(), list.begin(), list.end());
    return collectByMark(all);
}

SectionGroups groupForMachine(PartList parts, bool halfAsWhole)
{
    // parts is the function's own copy, so the caller's order is kept. Sorting first makes the
    // length groups come out longest first, as new ones are added at the end: 3000, 4000, 4000 of
    // one section become {4000, 4000} and {3000}.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const CommonBeam* a, const CommonBeam* b) { return cutLength(*a) > cutLength(*b); });
    SectionGroups groups;
    for (const CommonBeam* part : parts) {
        const BeamProfile* section = part->getBeamProfile();
        LengthGroups* home = nullptr;
        for (LengthGroups& group : groups) {
            // Both front() calls need a non-empty group, which holds because groups and length
            // groups are created with a part in them. Parts without a section match only each
            // other, by the equal null pointers.
            const BeamProfile* other = group.front().front()->getBeamProfile();
            if (other == section ||
                (halfAsWhole && section && other && other->abbreviation == section->abbreviation)) {
                home = &group;
                break;
            }
        }
        if (!home) {
            groups.push_back({{part}});
            continue;
        }
        PartList* lengthGroup = nullptr;
        for (PartList& lengths : *home)
            if (math::isEqual(cutLength(*lengths.front()), cutLength(*part), kTolerance)) {
                lengthGroup = &lengths;
                break;
            }
        if (lengthGroup)
            lengthGroup->push_back(part);
        else
            home->push_back({part});
    }
    return groups;
}

}  // namespace ncm
}  // namespace logic_model
