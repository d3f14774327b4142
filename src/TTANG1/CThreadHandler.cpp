/*
 * Loads the parameter set belonging to a thread name and broadcasts its contents. Both the change
 * request and the calibrate step go through loadThreadParameters, but only the request also
 * broadcasts the thread parameter itself.
 */
#include "TTANG1/CThreadHandler.h"

#include "TTANG1/TensionParameters.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace TTANG1 {

CThreadHandler::CThreadHandler()
{
    setServing(kParamCurrentThread, true);
}

CThreadHandler::~CThreadHandler() = default;

bool CThreadHandler::loadThreadParameters(const std::string& threadName)
{
    // A fresh packer for each load keeps the previous set in m_loaded when this one fails. Name
    // "A" asks for set "TTA_THREAD_A".
    auto packer = std::make_unique<PARI::CParamSetPacker>(kSetPrefix + threadName);
    packer->setObjectId(1);
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(packer.get())) {
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault,
                    "Parameter set \"" + packer->getSetName() + "\" could not be read");
        return false;
    }
    // Has to come before the move, which leaves `packer` null.
    sendMsgPARParameterChanged(packer->getSet());
    m_loaded = std::move(packer);
    return true;
}

void CThreadHandler::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    const PARI::CParameterRef& requested = message.getParameter();
    if (!PARI::isParameterValueSet(requested) || !requested.get()->getValue()->isString()) {
        return;
    }
    const std::string threadName = requested.get()->getValue()->getString();
    if (!loadThreadParameters(threadName)) {
        return;
    }
    // Receivers get a clone rather than the requester's own object, and only after the set's
    // parameters have gone out.
    PARI::CParameterRef changed(requested.get()->clone());
    sendMsgPARParameterChanged(changed);
}

void CThreadHandler::doCalibrate(SYMI::CTokenRef token)
{
    std::string threadName;
    if (readParameter(kParamCurrentThread, threadName)) {
        loadThreadParameters(threadName);
    }
    // Released on every path: a missing thread name or a failed load must not hold up the
    // calibrate step.
    token.reset();
}

}  // namespace TTANG1
