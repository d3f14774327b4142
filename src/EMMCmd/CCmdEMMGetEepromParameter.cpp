/*
 * Turns the command into a read request for the named parameter and returns the list's answer.
 */
#include "EMMCmd/CCmdEMMGetEepromParameter.h"

#include "EMMCmd/IModuleParameterList.h"

namespace EMMCmd {

bool CCmdEMMGetEepromParameter::request(IModuleParameterList& list)
{
    return list.requestRead(m_paramName);
}

}  // namespace EMMCmd
