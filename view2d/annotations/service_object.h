#pragma once
// The root of the annotation objects drawn over the element views:
// dimensions, axes, levels, labels, scales and guide segments.

namespace View2D {
namespace Service {

class ServiceObject {
public:
    virtual ~ServiceObject() = default;

    // True for an annotation the user placed, false for one the program generated.
    void setUserDefined(bool userDefined) { userDefined_ = userDefined ? 1 : 0; }
    bool isUserDefined() const { return userDefined_ != 0; }

protected:
    explicit ServiceObject(bool userDefined) : userDefined_(userDefined ? 1 : 0) {}
    ServiceObject(const ServiceObject&) = default;
    ServiceObject& operator=(const ServiceObject&) = default;

private:
    unsigned char userDefined_;
};

}  // namespace Service
}  // namespace View2D
