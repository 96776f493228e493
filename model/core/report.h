#pragma once
// The common base of the generated reports (drawings, 3D pictures, tables). The
// reports collection and its undo snapshots hold reports through this base and
// copy them by clone().
#include <memory>
#include <string>

#include "model/core/serialization_support.h"

namespace logic_model {
namespace report {

class Report {
public:
    virtual ~Report() = default;

    // A deep copy of the concrete report.
    virtual std::unique_ptr<Report> clone() const = 0;

    std::string getTitle() const { return title; }
    void setTitle(std::string text) { title = std::move(text); }

protected:
    Report() = default;
    Report(const Report&) = default;
    Report& operator=(const Report&) = default;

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
