// Reads the foot's chassis number.
#pragma once

#include "ASL/CIdentityCommand.h"
#include "ASL/CZrgVersions.h"

namespace ASL {

class CGetChassisNumber : public CLetterIdentityCommand {
public:
    CGetChassisNumber(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions)
        : CLetterIdentityCommand(reader, writer, versions, "CGetChassisNumber", 'C', 8, 100,
                                 &CZrgVersions::setChassisNumber)
    {
    }
};

}  // namespace ASL
