/*
 * Wraps the caller's stream in a Boost text archive for one call; the archive's constructor
 * handles the header before the model object follows.
 */
#include "platform/serialization/model_objects.h"

#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>

namespace archive_detail {

void loadText(std::istream& in, ModelType::ModelTypeEnum modelType) {
    boost::archive::text_iarchive ar(in);
    loadModelObject(ar, modelType);
}

void saveText(std::ostream& out, ModelType::ModelTypeEnum modelType) {
    boost::archive::text_oarchive ar(out);
    saveModelObject(ar, modelType);
}

}  // namespace archive_detail
