#include "EMMCmd/CCmdEMMModuleMoveParametersToVariable.h"

#include "CMDI/CCmdSession.h"
#include "EMMCmd/IModuleCmdCreator.h"
#include "EMMCmd/IModuleMoveParameters.h"
#include "EMMCmd/ScriptCmdSupport.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <sstream>

namespace EMMCmd {

CCmdEMMModuleMoveParametersToVariable::CCmdEMMModuleMoveParametersToVariable() = default;

CCmdEMMModuleMoveParametersToVariable::~CCmdEMMModuleMoveParametersToVariable() = default;

void CCmdEMMModuleMoveParametersToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DriveSpeed", m_driveSpeed));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("EfRelease", m_efRelease));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UseExtMoveCmd", m_useExtMoveCmd));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RampSetId", m_rampSetId));
}

void CCmdEMMModuleMoveParametersToVariable::forwardToChildren()
{
    if (m_parameters == nullptr) {
        if (IModuleCmdCreator* creator = IModuleCmdCreator::findInstance()) {
            m_parameters.reset(creator->createModuleMoveParameters());
        }
    }
}

void CCmdEMMModuleMoveParametersToVariable::onCancel()
{
    m_parameters.reset();
}

void CCmdEMMModuleMoveParametersToVariable::doExecute()
{
    EBYI::IEbyDesign* design = findDesign();
    if (design != nullptr) {
        design->updateBuffer();
    }
    CMDI::CCmdSession* session = getSession();
    const EBYI::IEbyDesign::IDriveSpeedItem* item = design != nullptr ? design->getFirstBufferItem() : nullptr;
    if (session == nullptr || session->getVariableContext(true) == nullptr || m_parameters == nullptr ||
        item == nullptr) {
        notifyFailed();
        return;
    }
    // The front item is queue position 0.
    const double release = m_parameters->getEfRelease(0);
    writeVariable(*this, m_efRelease, release);
    writeVariable(*this, m_driveSpeed, item->getSpeed());
    writeVariable(*this, m_useExtMoveCmd, item->getUseExtMoveCmd() ? 1.0 : 0.0);
    writeVariable(*this, m_rampSetId, item->getRampSetId());
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::EMMCmd, TCSI::kInfo)) {
        std::ostringstream text;
        text << kClassName << ": SpeedItemId: " << item->getId() << " ReleaseAngle: " << release
             << " Speed: " << item->getSpeed() << " release: " << item->getRelease();
        TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kInfo, TCSI::kDefault, text.str());
    }
    notifySuccessful();
}

}  // namespace EMMCmd
