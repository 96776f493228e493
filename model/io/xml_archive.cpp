#include "platform/serialization/checked_iarchive.h"
#include "model/io/model_objects.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <iterator>

namespace archive_detail {

namespace {
// The XML reader checks the closing tag of the archive in its destructor, where
// a stream that ends early cannot be reported: a throw there would end the
// program. So the end is looked for beforehand, and the reader is left by an
// exception when it is missing, which skips that check.
bool closingTagFollows(std::istream& in) {
    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return rest.find("</boost_serialization>") != std::string::npos;
}
}  // namespace

void loadXml(std::istream& in, std::string_view text, ModelType::ModelTypeEnum modelType) {
    // Boost 1.74 compares a closing tag by reading the expected name as far as
    // the tag found in the text reaches, past its end when that tag is longer, so
    // the comparison is left out. The values themselves are still checked.
    CheckedXmlArchive ar(in, text, boost::archive::no_xml_tag_checking);
    loadModelObject(ar, modelType);
    const std::streampos pos = in.tellg();
    if (pos < 0 || !closingTagFollows(in)) {
        throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error);
    }
    in.clear();
    in.seekg(pos);
}

void saveXml(std::ostream& out, ModelType::ModelTypeEnum modelType) {
    boost::archive::xml_oarchive ar(out);
    saveModelObject(ar, modelType);
}

}  // namespace archive_detail
