/*
 * Moves the module through the base command and, once the XY positioning reports both positions,
 * broadcasts the changed offsets and ends the move. The receiver is attached for the time of a
 * run: doExecute() attaches it, and the final report, a time-out, a cancel or a base execution
 * that ended at once detaches it.
 */
#include "EMMCmdCorvel/CCmdEMMMoveModuleOffsetCorvel.h"

#include "EMMCmd/CDesignParameters.h"
#include "EMMCmdCorvel/CModuleCorvel.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

namespace EMMCmdCorvel {

CCmdEMMMoveModuleOffsetCorvel::CCmdEMMMoveModuleOffsetCorvel() : m_module(CModuleCorvel::getInstance())
{
    EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::detach();
}

void CCmdEMMMoveModuleOffsetCorvel::doExecute()
{
    // Attached before the base requests the move, so a report sent during the start is not missed.
    EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::attach();
    CCmdEMMMoveModuleOffset::doExecute();
    if (!isRunning()) {
        EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::detach();
    }
}

void CCmdEMMMoveModuleOffsetCorvel::onTimeout()
{
    EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::detach();
    CCmdEMMMoveModuleOffset::onTimeout();
}

void CCmdEMMMoveModuleOffsetCorvel::onCancel()
{
    EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::detach();
    CCmdEMMMoveModuleOffset::onCancel();
}

void CCmdEMMMoveModuleOffsetCorvel::onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message)
{
    if (!isRunning()) {
        return;
    }
    if (m_module == nullptr) {
        EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::detach();
        endMove(false);
        return;
    }
    // A report without both positions means the module still moves; the command stays attached and
    // waits for the next one.
    if (!message.isKnown()) {
        return;
    }
    publishChanged(EMMCmd::CDesignParameters::kModuleCorrectionOffsetXId, getOffsetX());
    publishChanged(EMMCmd::CDesignParameters::kModuleCorrectionOffsetYId, getOffsetY());
    EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver::detach();
    endMove(true);
}

void CCmdEMMMoveModuleOffsetCorvel::publishChanged(std::int32_t id, std::int32_t offset)
{
    std::int32_t current = 0;
    // With 5 stored, an offset of 8 is broadcast; with 8 already stored, or the parameter unset,
    // nothing is sent.
    if (!EMMCmd::CDesignParameters::readLong(id, current) || current == offset) {
        return;
    }
    const PARI::CVariantRef value(new PARI::CVariant(offset));
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value.get())));
}

}  // namespace EMMCmdCorvel
