/*
 * Stores a model object as the program's own header followed by a Boost binary archive. Loading
 * cuts the header off first, so the stream and the checks both begin at the body.
 */
#include "platform/serialization/binary_archive_header.h"
#include "platform/serialization/checked_iarchive.h"
#include "platform/serialization/text_view_stream.h"
#include "model/io/model_objects.h"

#include <boost/archive/binary_oarchive.hpp>

namespace archive_detail {

void loadBinary(std::string_view text, ModelType::ModelTypeEnum modelType) {
    const std::string_view body = binaryArchiveBody(text);
    TextViewStream in(body);
    CheckedBinaryArchive ar(in, body);
    loadModelObject(ar, modelType);
}

void saveBinary(std::ostream& out, ModelType::ModelTypeEnum modelType) {
    // The header has to go out before the archive object exists, since Boost's constructor already
    // writes to the stream.
    writeBinaryHeader(out);
    boost::archive::binary_oarchive ar(out);
    saveModelObject(ar, modelType);
}

}  // namespace archive_detail
