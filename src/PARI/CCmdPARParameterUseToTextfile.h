// Script command: writes the record of what the machine did with each parameter (who binds, reads, asks for, publishes and owns it) into a text file below the data directory.
#pragma once

#include "PARI/CCmdPARParametersToTextfile.h"

#include <string>

namespace PARI {

// "Filename" and the rules of writing as `CCmdPARParametersToTextfile`; the
// content is `CParameterUseRecord::makeListing`, the input of the inventory
// of the shipped data.
class CCmdPARParameterUseToTextfile : public CCmdPARParametersToTextfile {
public:
    static constexpr const char* kClassName = "CCmdPARParameterUseToTextfile";

    const char* getClassName() const override { return kClassName; }

protected:
    std::string makeFileContent() const override;
};

}  // namespace PARI
