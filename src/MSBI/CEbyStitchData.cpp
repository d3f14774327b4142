/*
 * Counts holders from zero: a new object has no holder until the first addRef, and the release
 * that returns to zero deletes it.
 */
#include "MSBI/CEbyStitchData.h"

#include "OSSI/IOSServiceMGR.h"

namespace MSBI {

CEbyStitchData::CEbyStitchData()
{
    m_records.reserve(kInitialRoom);
}

CEbyStitchData::CEbyStitchData(std::size_t count) : m_records(count, CRecord{0, 0, 0})
{
}

void CEbyStitchData::addRef()
{
    OSSI::increment16(m_refCount);
}

void CEbyStitchData::release()
{
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

}  // namespace MSBI
