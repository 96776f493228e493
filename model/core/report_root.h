#pragma once
// The root of the generated reports (drawings, 3D pictures, tables). The
// reports collection and its undo snapshots hold reports through this root and
// copy them by clone(); the reports layer derives the report with pages from it.
#include <memory>
#include <string>

#include <boost/serialization/assume_abstract.hpp>

#include "model/core/serialization_support.h"

namespace logic_model {
namespace report {

class ReportRoot {
public:
    virtual ~ReportRoot() = default;

    // A deep copy of the concrete report.
    virtual std::unique_ptr<ReportRoot> clone() const = 0;

    std::string getTitle() const { return title; }
    void setTitle(std::string text) { title = std::move(text); }

protected:
    ReportRoot() = default;
    ReportRoot(const ReportRoot&) = default;
    ReportRoot& operator=(const ReportRoot&) = default;

private:
    std::string title;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("title", title);
    }
};

}  // namespace report
}  // namespace logic_model

BOOST_SERIALIZATION_ASSUME_ABSTRACT(logic_model::report::ReportRoot)
