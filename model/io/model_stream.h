#pragma once
// The contract between the program and its serialization library: the program
// hands over a string stream, an archive type and a model type, and the library
// reads or writes the object of that model type (the singletons' objects).
#include <sstream>
#include <string>

struct ArchiveType {
    enum ArchiveTypeEnum : int {
        Text = 0,    // the plain text archive: anything starting neither way below
        Xml = 1,     // the XML archive: starts with "<?xml"
        Binary = 2,  // the binary archive: starts with its own signature
    };
};

struct ModelType {
    enum ModelTypeEnum : int {
        Project = 0,      // logic_model::ProjectSingleton::Instance()
        Programm = 1,     // logic_model::ProgrammSingleton::Instance()
        DishParams = 2,   // the notch-parameter library
    };
};

// Reads the archive from the stream's start into the object of the model type.
// Returns TRUE WHEN READING FAILED: that is the contract's convention. Callers
// inside the program use readModel, whose result reads the natural way.
bool LoadModelFromStream(std::stringstream& stream, ArchiveType::ArchiveTypeEnum archiveType,
                         ModelType::ModelTypeEnum modelType);

// Writes the object of the model type into the stream as an archive of the type.
void SaveModelToStream(std::ostringstream& stream, ArchiveType::ArchiveTypeEnum archiveType,
                       ModelType::ModelTypeEnum modelType);

// True when the archive was read completely. A failed read may have changed the
// object in part; the caller decides how to recover (the project starts anew,
// the settings go back to their defaults). A failed read leaves the model's
// serializing flag clear.
bool readModel(std::stringstream& stream, ArchiveType::ArchiveTypeEnum archiveType,
               ModelType::ModelTypeEnum modelType);

// readModel for an archive the caller holds as text, read in place.
bool readModelText(const std::string& text, ArchiveType::ArchiveTypeEnum archiveType,
                   ModelType::ModelTypeEnum modelType);

// True when the whole archive was written to the stream.
bool writeModel(std::ostream& stream, ArchiveType::ArchiveTypeEnum archiveType,
                ModelType::ModelTypeEnum modelType);

// Xml when the text begins with exactly "<?xml" (no blank, no byte-order mark),
// Binary when it begins with the binary archive's signature, else Text.
ArchiveType::ArchiveTypeEnum archiveTypeOf(const std::string& text);
