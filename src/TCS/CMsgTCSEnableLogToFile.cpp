/*
 * Builds, sends and streams the message that carries the log-to-file on/off flag.
 */
#include "TCS/CMsgTCSEnableLogToFile.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TCS::CMsgTCSEnableLogToFile, "CMsgTCSEnableLogToFile", 8);

namespace TCS {

std::uint32_t CMsgTCSEnableLogToFile::CMsgTCSEnableLogToFileSender::sendMsgTCSEnableLogToFile(bool enable)
{
    // The raw pointer is handed to send; nothing here deletes it or uses it afterwards.
    auto* message = new CMsgTCSEnableLogToFile();
    message->m_enable = enable;
    return send(message);
}

void CMsgTCSEnableLogToFile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Enable", m_enable));
}

}  // namespace TCS
