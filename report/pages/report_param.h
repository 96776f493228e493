#pragma once
// What a report shows, as a small record with a type code. Rebuilding the
// reports compares the records to find the report a new one replaces, so that
// the old page settings and the user's annotations carry over.
#include <memory>

#include <boost/serialization/export.hpp>

#include "model/core/serialization_support.h"

namespace logic_model {
namespace report {

class ReportParam {
public:
    virtual ~ReportParam() = default;
    virtual std::unique_ptr<ReportParam> clone() const = 0;
    // The base compares the type codes only.
    virtual bool equals(const ReportParam& other) const { return getType() == other.getType(); }
    virtual int getType() const = 0;

protected:
    ReportParam() = default;
    ReportParam(const ReportParam&) = default;
    ReportParam& operator=(const ReportParam&) = default;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive&, const unsigned int)
    {
    }
};

// A copy of a record, null for null.
inline std::unique_ptr<ReportParam> cloneParam(const std::unique_ptr<ReportParam>& param)
{
    return param ? param->clone() : nullptr;
}

}  // namespace report
}  // namespace logic_model

BOOST_SERIALIZATION_ASSUME_ABSTRACT(logic_model::report::ReportParam)
