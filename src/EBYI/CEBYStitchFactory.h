// Makes the layers of a stitch object while its layer list is read.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace EBYI {

class CEBYStitchFactory : public SERI::IComplexTypeFactory {
public:
    // A new empty layer for "CLayer"; null for every other name.
    SERI::IComplexType* create(const char* className) override;
};

}  // namespace EBYI
