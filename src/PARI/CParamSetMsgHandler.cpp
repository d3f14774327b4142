/*
 * Passes each incoming parameter message on to the published set, unpacking just the part that the
 * set's method needs. It keeps no state except the pointer to that set, which it does not delete.
 */
#include "PARI/CParamSetMsgHandler.h"

#include "TCSI/Assert.h"

namespace PARI {

CPublicParamSetPacker::CParamSetMsgHandler::CParamSetMsgHandler(CPublicParamSetPacker* published)
    : m_published(published)
{
    // The result is not used here, so each handler method tests the pointer again before calling
    // through it.
    VXK_CHECK(published != nullptr, "CParamSetMsgHandler", 10);
}

void CPublicParamSetPacker::CParamSetMsgHandler::onMsgPARChangeParameter(const CMsgPARChangeParameter& message)
{
    if (m_published != nullptr) {
        m_published->handleChangeRequest(message.getParameter());
    }
}

void CPublicParamSetPacker::CParamSetMsgHandler::onMsgPARResetParameterToFactory(
    const CMsgPARResetParameterToFactory& message)
{
    if (m_published != nullptr) {
        m_published->handleResetToFactory(static_cast<std::uint32_t>(message.getAppScope()));
    }
}

void CPublicParamSetPacker::CParamSetMsgHandler::onMsgPARClearParameterLayer(const CMsgPARClearParameterLayer& message)
{
    if (m_published != nullptr) {
        m_published->handleClearLayer(message.getLayer());
    }
}

void CPublicParamSetPacker::CParamSetMsgHandler::onMsgPARSaveParameterSettings(
    const CMsgPARSaveParameterSettings& /*message*/)
{
    if (m_published != nullptr) {
        m_published->save();
    }
}

}  // namespace PARI
