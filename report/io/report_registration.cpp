// Classes stored through a pointer to their base need their export registered
// for every archive class, so the archive headers come first: Boost's own
// (binary ones too: projects are written in binary) and the program's checked
// readers.
#include "platform/serialization/checked_iarchive.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/export.hpp>

#include "report/io/report_registration.h"
#include "report/pages/report_params.h"
#include "report/snaps/report_snap.h"
#include "report/snaps/report_snap_3d.h"
#include "report/tables/report_table.h"
#include "view2d/annotations/annotation_registration.h"
#include "view2d/framework/primitive_registration.h"

// Reports.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportSnap)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportSnap3D)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportTable)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::DrawSnap)

// Tables.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::TableRow)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::TableCell)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::TableCellSnap)

// Parameter records.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportBasementParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportSubBeamParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportFloorParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportAxisWallsParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportSlabParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportRowsSpecificationParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportBeamsCutsSpecificationParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportBeamsCutsConsolidaratedSpecificationParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportDishSpecificationParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportBeamEndsSpecificationParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportFCinsideBeamSpecificationParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportSnap3DParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportRoofParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportTrussParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportColumnSpecif)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportRoofBeamsParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportLabelsParam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportTestParam)

namespace logic_model {
namespace report {

// The export macros above create static objects that register each class with the archive types
// whose headers were included before them. When this code sits in a static library, the linker
// takes in its object file only if something refers to a symbol in it, and this function is that
// symbol; without the call, Boost throws an unregistered class exception as soon as such an object
// is stored or loaded through its base. A further class stored that way needs its own export line
// here. The exported name is written to the archive, so changing it cuts the tie to files already
// stored.
void linkReportClasses()
{
    // Drawings hold primitives and annotations, such as labels, axes and dimensions, whose exports
    // are registered by the 2D view code. The same linking condition applies there, so these two
    // calls pull in those registrations along with the ones here.
    View2D::linkPrimitiveClasses();
    View2D::linkAnnotationClasses();
}

}  // namespace report
}  // namespace logic_model
