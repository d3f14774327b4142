// Makes the rows of the presser-foot recognition's two configuration tables by class name.
#pragma once

#include "SERI/IComplexTypeFactory.h"

namespace PFRMorvu2 {

// The tables come from the data directory: an element of another class is
// an Error line, reads as nothing and is left out of its table.
class CPFRLocalFactory : public SERI::IComplexTypeFactory {
public:
    static CPFRLocalFactory& getInstance();

    SERI::IComplexType* create(const char* className) override;
};

}  // namespace PFRMorvu2
