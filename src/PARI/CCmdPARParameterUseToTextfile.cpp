/*
 * Supplies the usage listing as text; the inherited `doExecute` opens, writes and commits.
 */
#include "PARI/CCmdPARParameterUseToTextfile.h"

#include "PARI/CParameterUseRecord.h"

namespace PARI {

std::string CCmdPARParameterUseToTextfile::makeFileContent() const
{
    return CParameterUseRecord::getInstance().makeListing();
}

}  // namespace PARI
