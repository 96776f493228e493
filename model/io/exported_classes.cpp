// Classes stored through a pointer to their base need their export registered
// for every archive class, so the archive headers come first: Boost's own
// (which the tests write and read with) and the program's checked readers.
#include "platform/serialization/checked_iarchive.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/export.hpp>

#include "model/io/model_objects.h"

#include "model/core/basement.h"
#include "model/core/basement_band.h"
#include "model/core/basement_plate.h"
#include "model/core/floor.h"
#include "model/core/slab.h"
#include "model/core/slab_beams_group.h"
#include "model/core/stairs.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beams_row.h"
#include "model/walls/dish_dovetail.h"
#include "model/walls/dish_slab.h"
#include "model/walls/column.h"
#include "model/walls/columns_group.h"
#include "model/walls/cover_beam.h"
#include "model/walls/embrasure.h"
#include "model/walls/free_beam.h"
#include "model/walls/substrate_beam.h"
#include "model/walls/wall.h"

// One line per concrete class whose header declares BOOST_CLASS_EXPORT_KEY:
// BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::report::ReportSnap)

// Timber members: end treatments, notches and logs.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::BeamEnd)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::DefaultBeamEnd)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::SlantBeamEnd)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::StepBeamEnd)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::ArcBeamEnd)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::RectBeamEnd)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::MartinTailBeamEnd)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Dish)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::DishBeam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::DishDovetail)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::DishSlab)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Beam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::BeamsRow)

// Openings, columns and the cover, free and sill beams.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Embrasure)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Column)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::ColumnsGroup)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::CoverBeam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::FreeBeam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::SubstrateBeam)

// Log walls.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Wall)

// The foundation, slabs with their floors and joist groups, staircases.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Basement)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::BasementBand)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::BasementPlate)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Slab)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Floor)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::SlabBeamsGroup)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Stairs)

// The roof with its trusses, rafters, valley and ridge beams.
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Roof)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::Truss)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::RoofBeam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::EndaBeam)
BOOST_CLASS_EXPORT_IMPLEMENT(logic_model::RidgeBeam)

namespace archive_detail {

void linkExportedClasses() {}

}  // namespace archive_detail
