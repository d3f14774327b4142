#include "SWC/CSewingControllerMGR.h"

#include "USPI/IUniversalSewingProcessor.h"
#include "USPI/IUniversalSewingProcessorMGR.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

CSewingControllerMGR::~CSewingControllerMGR()
{
    // The processor outlives this manager: it must not call into members that are gone.
    if (m_processor != nullptr) {
        m_processor->unregisterUserCB(&m_userCallback);
        m_processor->registerErrorHandler(nullptr);
    }
}

void CSewingControllerMGR::doCreateSubSystem()
{
    USPI::IUniversalSewingProcessorMGR* manager = USPI::IUniversalSewingProcessorMGR::getInstance();
    if (manager == nullptr) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    "USPI::IUniversalSewingProcessorMGR* pUSPMgr = USPI::IUniversalSewingProcessorMGR::getInstance();  "
                    "failed...");
        ::assertionFailed("CSewingControllerMGR", 31);
        return;
    }
    m_processor = manager->getUniversalSewingProcessor();
    m_processor->registerUserCB(&m_userCallback);
    m_processor->registerErrorHandler(&m_errorHandler);
    m_processor->prepareLinks(false);
}

}  // namespace SWC
