/*
 * Builds, sends and streams the message that names a log-to-file target by prefix and file name.
 */
#include "TCS/CMsgTCSWriteLogToFile.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(TCS::CMsgTCSWriteLogToFile, "CMsgTCSWriteLogToFile", 8);

namespace TCS {

std::uint32_t CMsgTCSWriteLogToFile::CMsgTCSWriteLogToFileSender::sendMsgTCSWriteLogToFile(
    const std::string& filePrefix, const std::string& fileName)
{
    auto* message = new CMsgTCSWriteLogToFile();
    // Both strings are copied into the message, so the caller's own may change or go once this
    // returns.
    message->m_filePrefix = filePrefix;
    message->m_fileName = fileName;
    return send(message);
}

void CMsgTCSWriteLogToFile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("FilePrefix", m_filePrefix));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("FileName", m_fileName));
}

}  // namespace TCS
