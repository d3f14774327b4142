/*
 * Runs the hoop-type detection and turns the detector's result code into the outcome of the
 * command. The callback is set before the base execution starts, so a detection that finishes at
 * once still reports here. m_bound tells whether that callback is still set; the result itself or
 * unbind() clears it.
 */
#include "EMMCmdCorvel/CCmdEMMGetAndSetHoopTypeCorvel.h"

#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmdCorvel/CGetHoopTypeCorvel.h"

namespace EMMCmdCorvel {

namespace {

CGetHoopTypeCorvel* asCorvelDetector(EMMCmd::IGetEbyHoopType* detector)
{
    return dynamic_cast<CGetHoopTypeCorvel*>(detector);
}

}  // namespace

CCmdEMMGetAndSetHoopTypeCorvel::~CCmdEMMGetAndSetHoopTypeCorvel()
{
    unbind();
}

void CCmdEMMGetAndSetHoopTypeCorvel::doExecute()
{
    if (getDetector() == nullptr) {
        forwardToChildren();
    }
    // The detector is read again, so one supplied while the children ran is bound too.
    if (CGetHoopTypeCorvel* detector = asCorvelDetector(getDetector()); detector != nullptr) {
        detector->setCallback(this);
        m_bound = true;
    }
    CCmdEMMGetAndSetHoopType::doExecute();
    if (!isRunning()) {
        unbind();
    }
}

void CCmdEMMGetAndSetHoopTypeCorvel::onTimeout()
{
    unbind();
    CCmdEMMGetAndSetHoopType::onTimeout();
}

void CCmdEMMGetAndSetHoopTypeCorvel::onCommandDone(std::int32_t result)
{
    // The detector clears its callback before it calls it.
    m_bound = false;
    if (result == kSucceeded) {
        onHoopTypeDetected(true);
    } else if (result == kFailed) {
        onHoopTypeDetected(false);
    }
}

void CCmdEMMGetAndSetHoopTypeCorvel::unbind()
{
    // The exchange lets one call through: a time-out followed by the destructor removes the
    // callback once.
    if (!m_bound.exchange(false)) {
        return;
    }
    if (EMMCmd::IModuleCmdCreator::findInstance() == nullptr) {
        return;
    }
    if (CGetHoopTypeCorvel* detector = asCorvelDetector(getDetector()); detector != nullptr) {
        detector->removeCallback(this);
    }
}

}  // namespace EMMCmdCorvel
