#pragma once
// Inside the library only: which object each model type stands for, written
// once for every archive class.
#include "model/core/programm.h"
#include "model/core/project.h"
#include "model/walls/dish_params_object.h"
#include "model/io/model_stream.h"

#include <boost/serialization/nvp.hpp>

#include <stdexcept>
#include <string_view>

namespace archive_detail {

// Thrown for a model type the library cannot store (yet).
struct UnsupportedModelType : std::runtime_error {
    UnsupportedModelType() : std::runtime_error("model type not supported") {}
};

template <class Archive>
void loadModelObject(Archive& ar, ModelType::ModelTypeEnum modelType) {
    switch (modelType) {
        case ModelType::Project:
            ar >> boost::serialization::make_nvp("project", logic_model::ProjectSingleton::Instance());
            return;
        case ModelType::Programm:
            ar >> boost::serialization::make_nvp("programm", logic_model::ProgrammSingleton::Instance());
            return;
        case ModelType::DishParams:
            ar >> boost::serialization::make_nvp("dishParams", logic_model::ncm::DishParamsSingleton::Instance());
            return;
        default:
            // A model type this program does not know.
            throw UnsupportedModelType();
    }
}

template <class Archive>
void saveModelObject(Archive& ar, ModelType::ModelTypeEnum modelType) {
    switch (modelType) {
        case ModelType::Project: {
            const logic_model::Project& project = logic_model::ProjectSingleton::Instance();
            ar << boost::serialization::make_nvp("project", project);
            return;
        }
        case ModelType::Programm: {
            const logic_model::Programm& programm = logic_model::ProgrammSingleton::Instance();
            ar << boost::serialization::make_nvp("programm", programm);
            return;
        }
        case ModelType::DishParams: {
            const logic_model::ncm::DishParamsObject& dishParams = logic_model::ncm::DishParamsSingleton::Instance();
            ar << boost::serialization::make_nvp("dishParams", dishParams);
            return;
        }
        default:
            throw UnsupportedModelType();
    }
}

// One pair per archive format, each in its own source file so they compile apart.
// Both throw on failure. The readers check the archive as they go; text is the
// whole archive the stream reads.
void loadXml(std::istream& in, std::string_view text, ModelType::ModelTypeEnum modelType);
void saveXml(std::ostream& out, ModelType::ModelTypeEnum modelType);
void loadText(std::istream& in, std::string_view text, ModelType::ModelTypeEnum modelType);
void saveText(std::ostream& out, ModelType::ModelTypeEnum modelType);
void loadBinary(std::string_view text, ModelType::ModelTypeEnum modelType);
void saveBinary(std::ostream& out, ModelType::ModelTypeEnum modelType);

// Defined beside the export registrations; calling it keeps them linked in.
void linkExportedClasses();

}  // namespace archive_detail
