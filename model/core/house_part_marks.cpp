// The house's tables of identical parts and the marks of columns, slab beams
// and roof members.
#include "geometry/values/number_text.h"
#include "model/core/house.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/cover_beam.h"
#include "model/walls/part_length_group.h"

namespace logic_model {

namespace {

// Gathers like parts of the house into tables and writes marks onto them. The length tables are
// filled by the group methods and read back by the part number getters. The mark tables are filled
// by the mark methods through one shared part marker, and each mark method ends with its label
// method, which turns positions in the table into text. Every rebuild empties its table first, so
// repeated calls don't pile up entries. A label method called alone renews the text from the
// groups as they stand.
template <class Visit>
void forEachCoverBeam(std::list<Slab>& slabs, Visit visit)
{
    // Null cover beams are skipped here, so visitors may use the pointer unchecked.
    for (Slab& slab : slabs) {
        for (int i = 0; i < slab.getCoverBeamsCount(); ++i) {
            if (CoverBeam* beam = slab.getCoverBeam(i))
                visit(beam);
        }
    }
}

// Every member of a sub-group gets the profile's abbreviation and the
// sub-group's number; Member filters the kind of member labelled.
template <class Member>
void labelGroups(std::list<PartGroup>& groups)
{
    for (PartGroup& group : groups) {
        std::string prefix;
        // Without a profile the prefix stays empty and the mark is the bare number.
        if (group.profile)
            prefix = group.profile->getBeamProfile(Profile::kFullSection)->abbreviation;
        // Numbering restarts for each group: abbreviation "B" with three buckets gives B1, B2, B3.
        // An empty bucket still uses up a number.
        int n = 0;
        for (std::list<CommonBeam*>& bucket : group.buckets) {
            ++n;
            const std::string mark = prefix + View2D::Service::numberToString(n, 0);
            for (CommonBeam* member : bucket) {
                // A member of another kind keeps the label it had.
                if (dynamic_cast<Member*>(member))
                    member->setLabel(mark);
            }
        }
    }
}

}  // namespace

void House::groupColumns()
{
    impl->columnLengths.clear();
    for (const Column& column : impl->columns)
        registerPartLength(&column, impl->columnLengths);
}

// Reads the table as groupColumns last left it; nothing is regrouped here.
int House::getColumnPartNumber(const CommonBeam* column) const
{
    return getPartLengthNumber(column, impl->columnLengths);
}

void House::groupSlabBeams()
{
    impl->slabBeamLengths.clear();
    forEachCoverBeam(impl->slabs, [&](CoverBeam* beam) { registerPartLength(beam, impl->slabBeamLengths); });
}

int House::getSlabBeamPartNumber(const CommonBeam* beam) const
{
    return getPartLengthNumber(beam, impl->slabBeamLengths);
}

void House::markColumns()
{
    impl->columnMarks.clear();
    for (Column& column : impl->columns)
        impl->partMarker.addToPartGroups(&column, impl->columnMarks);
    // Labelling waits until all columns are in, because a mark depends on the bucket's position in
    // the finished table.
    labelColumns();
}

void House::markSlabBeams()
{
    impl->slabBeamMarks.clear();
    forEachCoverBeam(impl->slabs, [&](CoverBeam* beam) { impl->partMarker.addToPartGroups(beam, impl->slabBeamMarks); });
    labelSlabBeams();
}

void House::markRoofBeams()
{
    impl->roofBeamMarks.clear();
    for (Roof& roof : impl->roofs) {
        for (Truss* truss : roof.getTrusses()) {
            for (RoofBeam* member : truss->getBeams())
                impl->partMarker.addToPartGroups(member, impl->roofBeamMarks);
        }
    }
    labelRoofBeams();
}

void House::markValleyBeams()
{
    impl->valleyBeamMarks.clear();
    for (Roof& roof : impl->roofs) {
        for (EndaBeam* beam : roof.getEndaBeams())
            impl->partMarker.addToPartGroups(beam, impl->valleyBeamMarks);
    }
    labelValleyBeams();
}

void House::markRidgeBeams()
{
    impl->ridgeBeamMarks.clear();
    for (Roof& roof : impl->roofs) {
        for (RidgeBeam* beam : roof.getRidgeBeams())
            impl->partMarker.addToPartGroups(beam, impl->ridgeBeamMarks);
    }
    labelRidgeBeams();
}

// The three tables are numbered independently, each from 1.
void House::markRoofParts()
{
    markRoofBeams();
    markValleyBeams();
    markRidgeBeams();
}

// CommonBeam as the filter lets every non-null member through.
void House::labelColumns() { labelGroups<CommonBeam>(impl->columnMarks); }
void House::labelSlabBeams() { labelGroups<CommonBeam>(impl->slabBeamMarks); }
void House::labelRoofBeams() { labelGroups<RoofBeam>(impl->roofBeamMarks); }
void House::labelValleyBeams() { labelGroups<EndaBeam>(impl->valleyBeamMarks); }
void House::labelRidgeBeams() { labelGroups<RidgeBeam>(impl->ridgeBeamMarks); }

// The list is a copy, but its buckets point to the house's own beams, so it must not outlive them.
std::list<PartGroup> House::getMarkGroups(MarkGroupList which) const
{
    switch (which) {
    case kRoofBeamMarks:
        return impl->roofBeamMarks;
    case kValleyBeamMarks:
        return impl->valleyBeamMarks;
    case kRidgeBeamMarks:
        return impl->ridgeBeamMarks;
    case kColumnMarks:
        return impl->columnMarks;
    case kSlabBeamMarks:
        return impl->slabBeamMarks;
    }
    // Reached only for a value outside the listed ones.
    return {};
}

}  // namespace logic_model
