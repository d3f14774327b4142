/*
 * Asks the user to shift the hoop and waits for the answer. doExecute() writes the relocation
 * offset to the session, looks the wanted hoop up in a table of names, resets the matching
 * condition item and requests the check of its condition set. The command then stays open until a
 * handler sees the awaited item id. m_awaitedItem links request and answer; 0 means that no answer
 * is awaited.
 */
#include "EMMCmdCorvel/CCmdEMMRelocateEbyHoopCorvel.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/IEbyHoop.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "MSGI/CMsgRef.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/TraceTypes.h"

#include <string>

namespace EMMCmdCorvel {

namespace {

struct SReposition {
    const char* hoopName;
    std::int32_t item;
    const char* conditionSet;
};

constexpr SReposition kRepositions[] = {
    {"GrandorLower", CCmdEMMRelocateEbyHoopCorvel::kRepositionToGrandorHoopLower,
     "EBY_RepositionToGrandorHoopLowerFootRaised"},
    {"GrandorMiddle", CCmdEMMRelocateEbyHoopCorvel::kRepositionToGrandorHoopMiddle,
     "EBY_RepositionToGrandorHoopMiddleFootRaised"},
    {"GrandorUpper", CCmdEMMRelocateEbyHoopCorvel::kRepositionToGrandorHoopUpper,
     "EBY_RepositionToGrandorHoopUpperFootRaised"},
};

}  // namespace

void CCmdEMMRelocateEbyHoopCorvel::fail(const char* reason)
{
    traceText(reason, TCSI::kError);
    notifyFailed();
}

void CCmdEMMRelocateEbyHoopCorvel::doExecute()
{
    // An item left from an earlier run must not match an answer before this run has sent its own
    // request.
    m_awaitedItem = 0;
    CMDI::CCmdSession* session = getSession();
    CMDI::CCmdSession::CVariableContext* variables = session != nullptr ? session->getVariableContext(true) : nullptr;
    // The status pointer refers to the message held by this reference, so the reference has to
    // outlive its use.
    const MSGI::CMsgRef last = EBYI::CMsgEBYHoopStatus::getLastMessage();
    const auto* status = dynamic_cast<const EBYI::CMsgEBYHoopStatus*>(last.get());
    EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
    if (status == nullptr || hoop == nullptr) {
        fail(status == nullptr ? "no hoop status yet" : "no embroidery hoop object");
        return;
    }
    // The offset is written before the target hoop is checked, so a run that fails below has
    // already changed the variable. Without a session the step is skipped and the command goes on.
    if (variables != nullptr) {
        variables->setVariable(getRepositionOffset(), hoop->getRelocationOffset(getHoopType(), status->getHoopType()));
    }
    const HGD::CHoop* target = HGD::CHoopMgr::getInstance().getHoop(getHoopType());
    if (target == nullptr) {
        fail("no hoop of the hoop type");
        return;
    }
    for (const SReposition& reposition : kRepositions) {
        if (target->isNamed(reposition.hoopName)) {
            // The item is cleared only when its check goes too.
            if (!getMessageDoor().admit(CCVI::CMsgCCVConditionItemStateChanged::getClassPool()) ||
                !getMessageDoor().admit(CCVI::CMsgCCVCheckConditionSet::getClassPool())) {
                fail("no room for the check");
                return;
            }
            // Set ahead of both messages, so an answer that arrives while they are being sent
            // already finds its item.
            m_awaitedItem = reposition.item;
            sendMsgCCVConditionItemStateChanged(reposition.item, false, true);
            sendMsgCCVCheckConditionSet(reposition.conditionSet, false);
            return;
        }
    }
    fail("the hoop type is no position of the three-position hoop");
}

void CCmdEMMRelocateEbyHoopCorvel::onMsgCCVConditionItemUserConfirmed(
    const CCVI::CMsgCCVConditionItemUserConfirmed& message)
{
    // While the middle position (26) is awaited, a confirmation of item 25 is ignored and the
    // command keeps waiting.
    if (isRunning() && m_awaitedItem != 0 && message.getItemId() == m_awaitedItem) {
        notifySuccessful();
    }
}

void CCmdEMMRelocateEbyHoopCorvel::onMsgCCVConditionItemUserCancelled(
    const CCVI::CMsgCCVConditionItemUserCancelled& message)
{
    if (isRunning() && m_awaitedItem != 0 && message.getItemId() == m_awaitedItem) {
        notifyFailed();
    }
}

}  // namespace EMMCmdCorvel
