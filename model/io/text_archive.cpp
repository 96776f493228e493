/*
 * Loads and saves a model object of the given type as a Boost text archive, reading through a
 * checked archive that also receives the text.
 */
#include "platform/serialization/checked_iarchive.h"
#include "model/io/model_objects.h"

#include <boost/archive/text_oarchive.hpp>

namespace archive_detail {

void loadText(std::istream& in, std::string_view text, ModelType::ModelTypeEnum modelType) {
    CheckedTextArchive ar(in, text);
    loadModelObject(ar, modelType);
}

void saveText(std::ostream& out, ModelType::ModelTypeEnum modelType) {
    boost::archive::text_oarchive ar(out);
    saveModelObject(ar, modelType);
}

}  // namespace archive_detail
