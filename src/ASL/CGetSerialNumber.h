// Reads the foot's serial number.
#pragma once

#include "ASL/CIdentityCommand.h"
#include "ASL/CZrgVersions.h"

namespace ASL {

// Supplies its base class with the letter 'N', two numeric settings and the `CZrgVersions` setter
// for the result; all behaviour is inherited.
class CGetSerialNumber : public CLetterIdentityCommand {
public:
    CGetSerialNumber(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions)
        : CLetterIdentityCommand(reader, writer, versions, "CGetSerialNumber", 'N', 10, 2000,
                                 &CZrgVersions::setSerialNumber)
    {
    }
};

}  // namespace ASL
