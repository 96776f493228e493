#pragma once
// The program-wide notch-parameter library: a table of named records kept in
// "dish_params.cfg" in the program's data folder, not in projects and not in
// undo. The table shares its records with the notch-library dialog's copy.
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "model/core/serialization_support.h"
#include "model/walls/dish_params.h"

namespace logic_model {
namespace ncm {

using DishParamsList = std::vector<std::shared_ptr<NCM_DishParams>>;

class DishParamsObject {
public:
    DishParamsObject() = default;

    // Both work on the singleton's table, the object the archive knows.
    // Reads the file. A missing or empty file gives an empty table; so does one
    // the archive cannot read, with a line in the log, rather than a table
    // half filled by the failed read.
    void load();
    // Writes the file through a temporary one renamed over it, so a failed save
    // keeps the previous file. False when it could not be written.
    bool save() const;

    // "dish_params.cfg" in the program's data folder.
    static std::filesystem::path filePath();

    const DishParamsList& getParams() const { return params; }
    // The records are shared, not copied.
    void setParams(DishParamsList list) { params = std::move(list); }

    // The first record whose width and height both match within 0.00001; null
    // when none does.
    std::shared_ptr<NCM_DishParams> find(double width, double height) const;

private:
    DishParamsList params;

    // The records are stored by value: a file read that fails part-way then
    // leaves nothing behind, and no record is shared through the archive.
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        std::vector<NCM_DishParams> records;
        records.reserve(params.size());
        for (const std::shared_ptr<NCM_DishParams>& record : params)
            records.push_back(record ? *record : NCM_DishParams());
        ar& boost::serialization::make_nvp("params", records);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int)
    {
        std::vector<NCM_DishParams> records;
        ar& boost::serialization::make_nvp("params", records);
        params.clear();
        for (NCM_DishParams& record : records)
            params.push_back(std::make_shared<NCM_DishParams>(std::move(record)));
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// The one table of the process, kept until exit.
class DishParamsSingleton {
public:
    // A fresh empty table; the previous one, if any, is replaced.
    static void create();
    // Creates the table on first use.
    static DishParamsObject& Instance();

private:
    static std::shared_ptr<DishParamsObject> instance_;
};

}  // namespace ncm
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::ncm::DishParamsObject, 0)
