/*
 * Answers a script's question for a hoop position at once, without moving anything or waiting.
 * `doExecute` picks a coordinate pair by `m_cmdId`, turns it into zeros when the id is unknown or
 * the hoop is not defined, stores it in the script variables that the command's attributes name,
 * and reports the outcome last.
 */
#include "EBYI/CCmdEBYGetHoopPosition.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/IEbyHoop.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace EBYI {

namespace {

constexpr std::int32_t kReserveId = 5;

}  // namespace

void CCmdEBYGetHoopPosition::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("CmdId", m_cmdId));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionX", m_positionX));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PositionY", m_positionY));
}

void CCmdEBYGetHoopPosition::doExecute()
{
    IEbyHoop* hoop = IEbyHoop::getInstance();
    if (hoop == nullptr) {
        notifyFailed();
        return;
    }
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool known = true;
    switch (m_cmdId) {
    case 0: {
        x = hoop->getHoopCentreSecondX();
        // Before the first hoop status the cast gives null, and the hoop's second centre supplies
        // Y as well. `last` has to stay in scope while `status` points into its message.
        const MSGI::CMsgRef last = CMsgEBYHoopStatus::getLastMessage();
        const auto* status = dynamic_cast<const CMsgEBYHoopStatus*>(last.get());
        y = status != nullptr ? status->getPosInHoopY() : hoop->getHoopCentreSecondY();
        break;
    }
    case 1:
        x = hoop->getBobbinChangeX();
        y = hoop->getBobbinChangeY();
        break;
    case 2:
        x = hoop->getHoopCentreX();
        y = hoop->getHoopCentreY();
        break;
    case 3:
        x = hoop->getStartPointX();
        y = hoop->getStartPointY();
        break;
    case 4:
        x = hoop->getPositionX();
        y = hoop->getPositionY();
        break;
    case kReserveId:
        x = hoop->getReserveX();
        y = hoop->getReserveY();
        break;
    default:
        known = false;
        break;
    }
    // With no hoop defined, id 2 is known but not defined, so it yields 0/0 and fails, while id 5
    // still succeeds.
    const bool defined = m_cmdId == kReserveId || hoop->isHoopDefined();
    if (!known || !defined) {
        x = 0;
        y = 0;
    }
    // Without a session or variable context the values are dropped, but the outcome stays the
    // same.
    CMDI::CCmdSession* session = getSession();
    if (CMDI::CCmdSession::CVariableContext* context =
            session != nullptr ? session->getVariableContext(true) : nullptr) {
        context->setVariable(m_positionX, x);
        context->setVariable(m_positionY, y);
    }
    if (known && defined) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

}  // namespace EBYI
