/*
 * Gives back one reference; the last one ends in destroySelf, after which no member is touched.
 */
#include "UEPI/IRCIterator.h"

#include "TCSI/Assert.h"

namespace UEPI {

void IRCIterator::release()
{
    if (!TCSI::check(m_refCount > 0, "IRCIterator", 1)) {
        return;
    }
    --m_refCount;
    if (m_refCount == 0) {
        destroySelf();
    }
}

}  // namespace UEPI
