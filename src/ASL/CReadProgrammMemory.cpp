#include "ASL/CReadProgrammMemory.h"

#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/IZRGFootCB.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace ASL {

void CReadProgrammMemory::setPage(std::span<const std::uint8_t> page, std::size_t offset)
{
    m_inPage = offset + 1 < page.size();
    m_first = m_inPage ? page[offset + 1] : 0;
    m_second = m_inPage ? page[offset] : 0;
}

void CReadProgrammMemory::checkReply()
{
    if (m_inPage && reply()[0] == m_first && reply()[1] == m_second) {
        succeed();
        return;
    }
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::ASL, TCSI::kError)) {
        std::string line = "ZRG-Command execution command CReadProgrammMemory failed. First character:";
        if (reply()[0] != 0) {
            line += firstCharacter();
        }
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, line);
    }
    reader().resetUartDevice();
    writer().onStreamSent();
    if (client() != nullptr) {
        client()->commandFailed();
    }
    finish();
}

}  // namespace ASL
