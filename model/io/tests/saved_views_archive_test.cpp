/*
 * Sends a record of 3D view settings through an XML archive held in a string and compares what
 * comes back. The second test then edits that string into the older form of the record, without
 * its list of saved views, and loads it again; the first checks the defaults of a single view.
 */
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "model/core/project_params.h"
#include "model/io/model_objects.h"

namespace {

using boost::serialization::make_nvp;

std::string writeXml(const logic_model::ProjectParams3dViews& object)
{
    std::ostringstream out;
    {
        // The archive must be destroyed before the string is taken, since its destructor writes
        // the closing tag.
        boost::archive::xml_oarchive ar(out);
        ar << make_nvp("object", object);
    }
    return out.str();
}

void readXml(const std::string& text, logic_model::ProjectParams3dViews& object)
{
    std::istringstream in(text);
    boost::archive::xml_iarchive ar(in);
    ar >> make_nvp("object", object);
}

TEST(SavedViewsArchive, DefaultRecordShowsEverything)
{
    const irr3D::SnapParams view;
    EXPECT_TRUE(view.name.empty());
    EXPECT_EQ(view.eye, math::geometry3D::Vector());
    for (int i = 0; i < irr3D::irrSceneObjects::kGroupCount; ++i)
        EXPECT_TRUE(view.objects.get(i)) << i;
}

TEST(SavedViewsArchive, VersionZeroHasNoSavedViews)
{
    logic_model::ProjectParams3dViews source;
    irr3D::SnapParams view;
    view.name = "Двор";
    view.objects.walls = false;
    source.savedViews = {view, view};
    source.imageFormat = 2;
    const std::string text = writeXml(source);

    logic_model::ProjectParams3dViews back;
    readXml(text, back);
    EXPECT_EQ(back, source);

    // The same record as a file of version 0: no list after the reserved numbers.
    std::string old = text;
    // Only the first match is changed, so the rest of the text keeps its version numbers.
    const std::string current = "version=\"1\"";
    const auto at = old.find(current);
    ASSERT_NE(at, std::string::npos);
    old.replace(at, current.size(), "version=\"0\"");
    const auto from = old.find("<savedViews");
    const auto to = old.find("</savedViews>");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    old.erase(from, to + std::string("</savedViews>").size() - from);
    logic_model::ProjectParams3dViews fromOld;
    // Starts with one view in the list, so finding it empty afterwards proves that the load clears
    // it.
    fromOld.savedViews = {view};
    readXml(old, fromOld);
    EXPECT_TRUE(fromOld.savedViews.empty());
    EXPECT_EQ(fromOld.imageFormat, 2);
}

}  // namespace
