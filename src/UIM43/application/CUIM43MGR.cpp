#include "UIM43/application/CUIM43MGR.h"

#include "EXMI/ErrorCodes.h"

namespace UIM43 {

CUIM43MGR::CUIM43MGR() = default;

CUIM43MGR::~CUIM43MGR() = default;

void CUIM43MGR::doCreateSubSystem()
{
    if (m_mainApp == nullptr) {
        m_mainApp = std::make_unique<CUIMainApp>();
        m_mainApp->isReady();
    }
}

void CUIM43MGR::onFatalError()
{
    sendMsgEXMThrowException(kFatalErrorId, EXMI::kSeverityFatal, kFatalErrorInfo);
}

}  // namespace UIM43
