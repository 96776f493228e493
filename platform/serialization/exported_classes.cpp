// Classes stored through a pointer to their base need their export registered
// for every archive class, so the archive headers come first.
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/export.hpp>

#include "platform/serialization/model_objects.h"

// One line per concrete class whose header declares BOOST_CLASS_EXPORT_KEY:
// BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportSnap)

namespace archive_detail {

void linkExportedClasses() {}

}  // namespace archive_detail
