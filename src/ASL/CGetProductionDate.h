// Reads the foot's production date.
#pragma once

#include "ASL/CIdentityCommand.h"
#include "ASL/CZrgVersions.h"

namespace ASL {

class CGetProductionDate : public CLetterIdentityCommand {
public:
    CGetProductionDate(CZRGReader& reader, CZRGWriter& writer, CZrgVersions& versions)
        : CLetterIdentityCommand(reader, writer, versions, "CGetProductionDate", 'D', 8, 100,
                                 &CZrgVersions::setProductionDate)
    {
    }
};

}  // namespace ASL
