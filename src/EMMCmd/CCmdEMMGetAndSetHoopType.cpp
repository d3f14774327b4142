/*
 * Works asynchronously: doExecute starts the detector and a timeout, and the command then ends
 * through onHoopTypeDetected or onTimeout. The detector's report carries only success or failure;
 * the hoop id is read from the hoop object afterwards.
 */
#include "EMMCmd/CCmdEMMGetAndSetHoopType.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "EBYI/IEbyHoop.h"
#include "EMMCmd/IGetEbyHoopType.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace EMMCmd {

void CCmdEMMGetAndSetHoopType::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("HoopType", m_hoopType));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TimeoutMs", m_timeoutMs));
}

void CCmdEMMGetAndSetHoopType::forwardToChildren()
{
    fetchDetector();
}

// Without a creator the pointer stays as it was. doExecute calls this again while it is null, so a
// creator that appears after forwardToChildren is still found.
void CCmdEMMGetAndSetHoopType::fetchDetector()
{
    if (IModuleCmdCreator* creator = IModuleCmdCreator::findInstance(); creator != nullptr) {
        m_detector = creator->getHoopTypeDetector();
    }
}

void CCmdEMMGetAndSetHoopType::doExecute()
{
    if (m_detector == nullptr) {
        fetchDetector();
    }
    if (m_detector == nullptr) {
        traceText(IModuleCmdCreator::findInstance() == nullptr ? "no module command creator" : "no hoop-type detector",
                  TCSI::kError);
        notifyFailed();
        return;
    }
    // Checked before the detector starts, so that a refused command leaves no detection running.
    if (m_timeoutMs <= 0) {
        traceText("TimeoutMs must be greater than 0, not " + std::to_string(m_timeoutMs), TCSI::kError);
        notifyFailed();
        return;
    }
    m_detector->startGetHoopType();
    startTimeout(m_timeoutMs);
}

bool CCmdEMMGetAndSetHoopType::storeHoopType()
{
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (hoop == nullptr) {
        traceText("no embroidery hoop object", TCSI::kError);
        return false;
    }
    if (getSession() == nullptr) {
        return false;
    }
    getSession()->getVariableContext(true)->setVariable(m_hoopType, hoop->getHoopObjectId());
    return true;
}

void CCmdEMMGetAndSetHoopType::onHoopTypeDetected(bool successful)
{
    // A report that arrives when the command is not running, such as one after its end, is dropped
    // and leaves the variable alone.
    if (!isRunning()) {
        return;
    }
    if (successful && storeHoopType()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace EMMCmd
