/*
 * Defines the records that identify a report: a type code, plus the few values that tell reports
 * of one kind apart. A maker creates a record, fills it through init, set or its public fields,
 * and hands it to a Report, which owns it. From then on the record is used through the ReportParam
 * base: clone copies it with the report, equals matches it against another, and Boost writes and
 * reads it by its exported class name. Kinds without fields rely on the inherited equals, so their
 * code is all that counts. A new field has to be added to equals and serialize as well, while
 * clone picks it up by itself.
 */
#pragma once
// The kinds of report records and their comparisons. A field the makers set has
// no default of its own: it is set before the record is used.
#include <memory>
#include <string>

#include <boost/serialization/export.hpp>

#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/snap3d_params.h"
#include "report/pages/report_param.h"

namespace logic_model {
namespace report {

// The foundation plan.
class ReportBasementParam : public ReportParam {
public:
    // With no fields to compare, two of these records are equal as soon as their codes are. A
    // second class with code 1 would match this one, so codes must stay unique.
    static constexpr int kType = 1;
    // Copies through the implicit copy constructor of the concrete class, so fields added later
    // are copied without a change here. The override is needed in every kind: the base cannot know
    // which class to create.
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportBasementParam>(*this); }
    int getType() const override { return kType; }

private:
    // serialize is private; Boost reaches it through this access class.
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // The base has no data to store, but base_object also tells Boost how the two classes are
        // related. That is what lets a record be saved and loaded through a ReportParam pointer; a
        // plain cast to the base would not register it.
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// The anchor-board plan.
class ReportSubBeamParam : public ReportParam {
public:
    // Only this number keeps the record apart from the other kinds without fields: compared with
    // code 1, the inherited equals gives false.
    static constexpr int kType = 2;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportSubBeamParam>(*this); }
    int getType() const override { return kType; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// The cutting summary.
class ReportBeamsCutsConsolidaratedSpecificationParam : public ReportParam {
public:
    // The class name, exactly as spelled here, is also the export key given at the end of the
    // header. Archives store that key, so a renamed class would no longer be found when an older
    // archive is loaded.
    static constexpr int kType = 8;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportBeamsCutsConsolidaratedSpecificationParam>(*this); }
    int getType() const override { return kType; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// The notch table.
class ReportDishSpecificationParam : public ReportParam {
public:
    // Reports are matched by this code and not by the class name, so changing it alters which
    // records count as equal in any code that still relies on the old number.
    static constexpr int kType = 10;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportDishSpecificationParam>(*this); }
    int getType() const override { return kType; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// The beam-end types.
class ReportBeamEndsSpecificationParam : public ReportParam {
public:
    static constexpr int kType = 11;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportBeamEndsSpecificationParam>(*this); }
    int getType() const override { return kType; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // If a field is ever added here, the class needs a version of its own and a test on it, as
        // in ReportRoofParam. Without a declared version Boost uses 0, and older archives hold no
        // value for the new field.
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// The flat cuts.
class ReportFCinsideBeamSpecificationParam : public ReportParam {
public:
    // Reached through getType, since a static constant cannot be overridden; the pair has to be
    // repeated in each class.
    static constexpr int kType = 12;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportFCinsideBeamSpecificationParam>(*this); }
    int getType() const override { return kType; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// The column table.
class ReportColumnSpecif : public ReportParam {
public:
    // The classes do not stand in the order of their codes: this 16 comes before 3.
    static constexpr int kType = 16;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportColumnSpecif>(*this); }
    int getType() const override { return kType; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// Tests.
class ReportTestParam : public ReportParam {
public:
    // Well clear of the other codes. Taken in this header are 1 to 8, 10 to 18 and 255, so a new
    // kind has to choose a number outside these.
    static constexpr int kType = 255;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportTestParam>(*this); }
    int getType() const override { return kType; }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
    }
};

// A floor plan (rows fromRow..toRow, zero-based), or the summary part list
// (-1, -1, summary).
class ReportFloorParam : public ReportParam {
public:
    static constexpr int kType = 3;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportFloorParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // Stores the values as given, without checking their order or range. All three count in
    // equals, so the summary list (-1, -1, true) never matches a floor plan. A record that was not
    // filled reads as the plan of row 0 to row 0 and would match a real one.
    void init(int from, int to, bool isSummary)
    {
        fromRow = from;
        toRow = to;
        summary = isSummary;
    }
    int getFromRow() const { return fromRow; }
    int getToRow() const { return toRow; }
    bool isSummary() const { return summary; }

private:
    int fromRow = 0;
    int toRow = 0;
    bool summary = false;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // Loading reads the values in the order in which they were saved, so these lines must keep
        // their order. The names matter too: XML archives check them as tags.
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("fromRow", fromRow);
        ar& boost::serialization::make_nvp("toRow", toRow);
        ar& boost::serialization::make_nvp("summary", summary);
    }
};

// The row-layout drawing (partList false) or the part list of a wall axis.
// Reports of one axis match even after it was lengthened or shortened.
class ReportAxisWallsParam : public ReportParam {
public:
    static constexpr int kType = 4;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportAxisWallsParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // Both ends are replaced together, since equals needs the whole line. The flag is part of the
    // identity: the drawing and the part list of one axis are two separate reports.
    void set(const math::geometry3D::Point& start, const math::geometry3D::Point& end, bool isPartListOnly)
    {
        axisStart = start;
        axisEnd = end;
        partList = isPartListOnly;
    }
    math::geometry3D::Point getAxisStart() const { return axisStart; }
    math::geometry3D::Point getAxisEnd() const { return axisEnd; }
    bool isPartList() const { return partList; }

private:
    // Kept in full, height included, although equals looks only at the plan position. Two matching
    // records may therefore return different points.
    math::geometry3D::Point axisStart;
    math::geometry3D::Point axisEnd;
    bool partList = false;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("axisStart", axisStart);
        ar& boost::serialization::make_nvp("axisEnd", axisEnd);
        ar& boost::serialization::make_nvp("partList", partList);
    }
};

// A slab plan or its part list; levels match in whole millimetres.
class ReportSlabParam : public ReportParam {
public:
    static constexpr int kType = 5;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportSlabParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // The flag stands before the number here, unlike in the fields and the archive. Swapped
    // arguments still compile, because int and bool convert into each other: init(2800.0, 3, true)
    // would store partList true and slab number 1.
    void init(double level, bool isPartListOnly, int number)
    {
        slabLevel = level;
        partList = isPartListOnly;
        slabNumber = number;
    }
    double getLevel() const { return slabLevel; }
    int getSlabNumber() const { return slabNumber; }
    bool isPartList() const { return partList; }

private:
    // Holds the level unrounded; rounding happens only while comparing, so getLevel returns
    // exactly what was set.
    double slabLevel = 0.0;
    int slabNumber = 0;
    bool partList = false;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("slabLevel", slabLevel);
        ar& boost::serialization::make_nvp("slabNumber", slabNumber);
        ar& boost::serialization::make_nvp("partList", partList);
    }
};

// A row part list: zero-based first row, one-based last row.
class ReportRowsSpecificationParam : public ReportParam {
public:
    static constexpr int kType = 6;
    std::unique_ptr<ReportParam> clone() const override
    {
        return std::make_unique<ReportRowsSpecificationParam>(*this);
    }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // With the first row counted from zero and the last from one, the pair works as a half-open
    // range: (0, 3) means the three lowest rows, and last minus first is their number. The
    // defaults 0 and 0 give an empty range.
    void init(int first, int last)
    {
        firstRow = first;
        lastRow = last;
    }
    int getFirstRow() const { return firstRow; }
    int getLastRow() const { return lastRow; }

private:
    int firstRow = 0;
    int lastRow = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("firstRow", firstRow);
        ar& boost::serialization::make_nvp("lastRow", lastRow);
    }
};

// One cutting map (the left-out sheet has lowerRow -1, the summary -2).
class ReportBeamsCutsSpecificationParam : public ReportParam {
public:
    static constexpr int kType = 7;
    std::unique_ptr<ReportParam> clone() const override
    {
        return std::make_unique<ReportBeamsCutsSpecificationParam>(*this);
    }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }
    double getStockLength() const { return stockLength; }

    // These fields are public and set one by one, so nothing makes sure that all are filled. One
    // left out keeps its default and takes part in equals with it: a forgotten groupNumber
    // compares as group 0.
    double stockLength = 0.0;
    int groupNumber = 0;
    // Doubles as a marker: -1 and -2 are no rows, so test for them before using the value as an
    // index.
    int lowerRow = 0;
    int upperRow = 0;
    // Part of the identity, so maps that agree in stock length, group and rows but differ here
    // remain two reports.
    bool fromRemainders = false;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("stockLength", stockLength);
        ar& boost::serialization::make_nvp("groupNumber", groupNumber);
        ar& boost::serialization::make_nvp("lowerRow", lowerRow);
        ar& boost::serialization::make_nvp("upperRow", upperRow);
        ar& boost::serialization::make_nvp("fromRemainders", fromRemainders);
    }
};

// A 3D picture: pictures of the fixed producer code 4 match only with the same
// camera; any other code matches on the code alone.
class ReportSnap3DParam : public ReportParam {
public:
    static constexpr int kType = 13;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportSnap3DParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // The whole view is kept whatever its code. For codes other than 4 equals ignores the camera,
    // so a matching record may hold another one; read the view from the record whose picture is
    // wanted.
    void setView(const View3D::Snap3DParams& params) { view = params; }
    const View3D::Snap3DParams& getView() const { return view; }

private:
    View3D::Snap3DParams view;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("view", view);
    }
};

// A roof plan or rafter scheme (levels -1 for the combined roof plan), of
// the roof at its place in the house's list: two roofs of one name and
// height keep a sheet each.
class ReportRoofParam : public ReportParam {
public:
    // Shared by plans and rafter schemes, which equals can tell apart only by title, levels and
    // roof index.
    static constexpr int kType = 14;
    // The roof of a record saved before roofs were told apart by place: it
    // stands for whichever roof has the record's title and levels.
    static constexpr int kAnyRoof = -1;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportRoofParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // Does not touch roofIndex. A record filled by this call alone still has kAnyRoof and matches
    // a record of any roof with the same title and levels, so a maker that knows the roof must
    // call setRoofIndex too.
    void set(const std::string& text, double lower, double upper)
    {
        title = text;
        lowerLevel = lower;
        upperLevel = upper;
    }
    const std::string& getTitle() const { return title; }
    double getLowerLevel() const { return lowerLevel; }
    double getUpperLevel() const { return upperLevel; }
    void setRoofIndex(int index) { roofIndex = index; }
    int getRoofIndex() const { return roofIndex; }

private:
    double lowerLevel = 0.0;
    double upperLevel = 0.0;
    std::string title;
    // The default also serves loading: an archive without this value leaves it as it is, and the
    // record then matches by title and levels.
    int roofIndex = kAnyRoof;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("lowerLevel", lowerLevel);
        ar& boost::serialization::make_nvp("upperLevel", upperLevel);
        ar& boost::serialization::make_nvp("title", title);
        // Saving uses the current class version, 1, so the index is written each time. An archive
        // of version 0 does not contain it, and reading it regardless would take the data that
        // follows for the index or fail.
        if (version >= 1)
            ar& boost::serialization::make_nvp("roofIndex", roofIndex);
    }
};

// The drawing of one truss pair.
class ReportTrussParam : public ReportParam {
public:
    static constexpr int kType = 15;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportTrussParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    void setTrussNumber(int number) { trussNumber = number; }
    int getTrussNumber() const { return trussNumber; }

private:
    // The default 0 is compared like any other number, so two records that were never given a
    // truss match each other.
    int trussNumber = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("trussNumber", trussNumber);
    }
};

// A roof part list.
class ReportRoofBeamsParam : public ReportParam {
public:
    static constexpr int kType = 17;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportRoofBeamsParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // The flag comes first and the index second, the reverse of the archive order below. As int
    // and bool convert silently, init(2, true) compiles and stores flag true and index 1.
    void init(bool value, int index)
    {
        flag = value;
        roofIndex = index;
    }
    int getRoofIndex() const { return roofIndex; }
    bool getFlag() const { return flag; }

private:
    // Compared exactly: there is no wildcard as in ReportRoofParam, and -1 would match only
    // another -1.
    int roofIndex = 0;
    bool flag = false;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("roofIndex", roofIndex);
        ar& boost::serialization::make_nvp("flag", flag);
    }
};

// A mark list: 1 walls, 2 slabs, 3 columns, 4 roof.
class ReportLabelsParam : public ReportParam {
public:
    static constexpr int kType = 18;
    std::unique_ptr<ReportParam> clone() const override { return std::make_unique<ReportLabelsParam>(*this); }
    bool equals(const ReportParam& other) const override;
    int getType() const override { return kType; }

    // The kind is stored unchecked. The default 0 is none of the four kinds, so a list needs this
    // call before the record is used.
    void setMarkKind(int kind) { markKind = kind; }
    int getMarkKind() const { return markKind; }

private:
    int markKind = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ReportParam", boost::serialization::base_object<ReportParam>(*this));
        ar& boost::serialization::make_nvp("markKind", markKind);
    }
};

}  // namespace report
}  // namespace logic_model
// These macros specialize Boost templates and so must stand outside the namespaces, after the
// classes. The key lets an archive name the concrete class behind a ReportParam pointer and create
// it again on loading; a new kind needs its own line here. The version set for ReportRoofParam is
// the number its serialize receives, and must rise when its stored fields change.
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportBasementParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportSubBeamParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportFloorParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportAxisWallsParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportSlabParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportRowsSpecificationParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportBeamsCutsSpecificationParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportBeamsCutsConsolidaratedSpecificationParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportDishSpecificationParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportBeamEndsSpecificationParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportFCinsideBeamSpecificationParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportSnap3DParam)
BOOST_CLASS_VERSION(logic_model::report::ReportRoofParam, 1)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportRoofParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportTrussParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportColumnSpecif)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportRoofBeamsParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportLabelsParam)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportTestParam)
