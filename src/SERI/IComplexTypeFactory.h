// Creates serialisable objects by their class name.
#pragma once

namespace SERI {

class IComplexType;

class IComplexTypeFactory {
public:
    virtual ~IComplexTypeFactory() = default;

    // A new object that the caller owns, or null when the class is unknown.
    virtual IComplexType* create(const char* className) = 0;
};

}  // namespace SERI
