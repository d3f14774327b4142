#include "IOPI/IOPCommandSupport.h"

#include "IOPI/IIOPointMGR.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"

namespace IOPI {

IIOPoint* findRegisteredPoint(const std::string& name)
{
    IIOPointMGR* points = IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(name)) {
        return nullptr;
    }
    return points->getIOPoint(name);
}

void openPoint(IIOPoint& point)
{
    point.isAvailable();
    point.open();
}

void setSessionVariable(const CMDI::ICmd& command, const std::string& name, double value)
{
    if (CMDI::CCmdSession* session = command.getSession(); session != nullptr) {
        session->getVariableContext(true)->setVariable(name, value);
    }
}

bool readSessionInteger(const CMDI::ICmd& command, const std::string& name, std::int32_t& value)
{
    CMDI::CCmdSession* session = command.getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(false) : nullptr;
    return variables != nullptr && variables->getVariableAsInteger(name, value);
}

void failWithText(CMDI::ICmd& command, const std::string& text, std::int32_t level)
{
    command.traceText(text, level);
    command.notifyFailed();
}

}  // namespace IOPI
