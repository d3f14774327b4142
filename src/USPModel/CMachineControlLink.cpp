/*
 * Whatever the context, describing such a link streams nothing and reports a wrong use; otherwise
 * only the description text is set here.
 */
#include "USPModel/CMachineControlLink.h"

#include "USPModel/ElementTrace.h"

namespace USP {

void CMachineControlLink::describe(SERI::ISerContext& /*context*/)
{
    reportWrongUse("CMachineControlLink::describe()  saving is not supported", "CMachineControlLink", 1);
}

const std::string& CMachineControlLink::getDescription()
{
    return setDescription("returns the current value of a machine default parameter");
}

}  // namespace USP
