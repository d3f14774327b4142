/*
 * Handles a read that found fewer than two bytes: a lone byte marks the data as cut and counts as
 * consumed.
 */
#include "UEPExp/CExpRecordReader.h"

namespace UEPExp {

bool CExpRecordReader::endOfData(std::size_t remaining)
{
    if (remaining == 1) {
        m_cut = true;
        m_offset = m_size;
    }
    return false;
}

}  // namespace UEPExp
