/*
 * Forwards changed parameters to the updater and answers change requests with false.
 */
#include "SWC/CInOpLMSSensor.h"

#include "SWC/CSwcLMSUpdater.h"

namespace SWC {

CInOpLMSSensor::CInOpLMSSensor(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpLMSSensor::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    return false;
}

void CInOpLMSSensor::onParameterChanged(const PARI::CParameterRef& parameter)
{
    // Looked up on each call; without an updater the length is dropped.
    if (CSwcLMSUpdater* updater = CSwcLMSUpdater::getInstance()) {
        updater->updateLmsValue(parameter);
    }
}

}  // namespace SWC
