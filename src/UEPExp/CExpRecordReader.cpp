#include "UEPExp/CExpRecordReader.h"

namespace UEPExp {

bool CExpRecordReader::read(std::uint8_t& b0, std::uint8_t& b1)
{
    const std::size_t remaining = m_size - m_offset;
    if (remaining < 2) {
        if (remaining == 1) {
            m_cut = true;
            m_offset = m_size;
        }
        return false;
    }
    b0 = m_data[m_offset];
    b1 = m_data[m_offset + 1];
    m_offset += 2;
    return true;
}

}  // namespace UEPExp
