/*
 * Moves the singleton model objects in and out of archives and turns the exceptions of the
 * format-specific readers and writers into a plain result. Reading and writing both first link the
 * exported classes, then hand over to the functions of the archive type; a type that is neither
 * Xml nor Binary is treated as Text. A failure is logged here and goes no further. Both directions
 * share the global serializing flag with the model, and clear it after an exception.
 */
#include "model/io/model_stream.h"

#include "model/core/model_element.h"
#include "platform/files/log_line.h"
#include "model/io/model_objects.h"
#include "platform/serialization/binary_archive_header.h"
#include "platform/serialization/text_view_stream.h"

#include <exception>
#include <string>

namespace {
constexpr char kXmlSignature[] = "<?xml";
}  // namespace

ArchiveType::ArchiveTypeEnum archiveTypeOf(const std::string& text) {
    // The array's size counts the closing zero, hence the minus one: five characters are compared.
    // A shorter text simply compares unequal.
    if (text.compare(0, sizeof(kXmlSignature) - 1, kXmlSignature) == 0) {
        return ArchiveType::Xml;
    }
    return archive_detail::hasBinarySignature(text) ? ArchiveType::Binary : ArchiveType::Text;
}

bool readModel(std::stringstream& stream, ArchiveType::ArchiveTypeEnum archiveType,
               ModelType::ModelTypeEnum modelType) {
    // str() returns the whole buffer wherever the read position stands, so a stream that was
    // partly read is still taken from its start.
    return readModelText(stream.str(), archiveType, modelType);
}

bool readModelText(const std::string& text, ArchiveType::ArchiveTypeEnum archiveType,
                   ModelType::ModelTypeEnum modelType) {
    archive_detail::linkExportedClasses();
    bool ok = false;
    try {
        // The checks look ahead in the text while the reader reads it.
        archive_detail::TextViewStream in(text);
        if (archiveType == ArchiveType::Xml) {
            archive_detail::loadXml(in, text, modelType);
        } else if (archiveType == ArchiveType::Binary) {
            // The binary reader makes its own stream behind the header, so it takes only the text.
            archive_detail::loadBinary(text, modelType);
        } else {
            archive_detail::loadText(in, text, modelType);
        }
        // Reached only when the loader returned without throwing; both handlers leave ok false and
        // so lead to the reset below.
        ok = true;
    } catch (const std::exception& e) {
        platform::logLine(std::string("reading an archive failed: ") + e.what());
    } catch (...) {
        platform::logLine("reading an archive failed");
    }
    if (!ok) {
        // A read that broke off between the house's load hooks leaves the flag
        // set, which would silence every later change report of the model.
        logic_model::g_serializing = 0;
    }
    return ok;
}

bool writeModel(std::ostream& stream, ArchiveType::ArchiveTypeEnum archiveType,
                ModelType::ModelTypeEnum modelType) {
    archive_detail::linkExportedClasses();
    try {
        if (archiveType == ArchiveType::Xml) {
            archive_detail::saveXml(stream, modelType);
        } else if (archiveType == ArchiveType::Binary) {
            archive_detail::saveBinary(stream, modelType);
        } else {
            archive_detail::saveText(stream, modelType);
        }
        // A stream reports a failed write through its state and by default throws nothing, so the
        // state has to be asked even when no exception came.
        return static_cast<bool>(stream);
    } catch (const std::exception& e) {
        platform::logLine(std::string("writing an archive failed: ") + e.what());
    } catch (...) {
        platform::logLine("writing an archive failed");
    }
    // Only the two handlers lead here: a save that broke off may leave the flag set just as a load
    // may.
    logic_model::g_serializing = 0;
    return false;
}

bool LoadModelFromStream(std::stringstream& stream, ArchiveType::ArchiveTypeEnum archiveType,
                         ModelType::ModelTypeEnum modelType) {
    return !readModel(stream, archiveType, modelType);
}

void SaveModelToStream(std::ostringstream& stream, ArchiveType::ArchiveTypeEnum archiveType,
                       ModelType::ModelTypeEnum modelType) {
    writeModel(stream, archiveType, modelType);
}
