#include "EMMCmdCorvel/CCmdEMMGetAndSetHoopTypeCorvel.h"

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
    if (CGetHoopTypeCorvel* detector = asCorvelDetector(getDetector()); detector != nullptr) {
        detector->setCallback(this);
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
    if (result == kSucceeded) {
        onHoopTypeDetected(true);
    } else if (result == kFailed) {
        onHoopTypeDetected(false);
    }
}

void CCmdEMMGetAndSetHoopTypeCorvel::unbind()
{
    if (CGetHoopTypeCorvel* detector = asCorvelDetector(getDetector()); detector != nullptr) {
        detector->removeCallback(this);
    }
}

}  // namespace EMMCmdCorvel
