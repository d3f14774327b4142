/*
 * Checks the reply's letter, decodes two displacements and hands them to the client.
 */
#include "ASL/CGetXYData.h"

#include "ASL/IZRGFootCB.h"

namespace ASL {

std::int32_t CGetXYData::decode(const std::uint8_t* bytes)
{
    // Bytes 0xFF 0xFE give 65534, which the signed 16-bit cast turns into -2 before widening.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((bytes[0] << 8U) | bytes[1]));
}

void CGetXYData::checkReply()
{
    if (reply()[0] != letter()) {
        failedOnFirstByte();
        return;
    }
    if (m_firstReadingDone) {
        m_x = decode(reply() + 1);
        m_y = decode(reply() + 3);
    } else {
        m_firstReadingDone = true;
        m_x = 0;
        m_y = 0;
    }
    if (client() != nullptr) {
        client()->xyDataIs(m_x, m_y);
    }
    finish();
}

}  // namespace ASL
