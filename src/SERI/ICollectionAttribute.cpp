/*
 * Base behaviour of container attributes: it passes the attribute to the streamer's collection
 * entry point and gives reading loops one test to make before each item.
 */
#include "SERI/ICollectionAttribute.h"

#include "SERI/IStreamer.h"
#include "SERI/SerialTrace.h"
#include "TCSI/Assert.h"

#include <string>
#include <utility>

namespace SERI {

ICollectionAttribute::ICollectionAttribute(std::string name, std::int32_t elementCount)
    : m_name(std::move(name)), m_elementCount(elementCount)
{
    if (!VXK_CHECK(elementCount >= 0, "ICollectionAttribute", 15)) {
        m_elementCount = 0;
    }
}

void ICollectionAttribute::accept(IStreamer& streamer)
{
    streamer.streamCollection(*this);
}

// A streamer that is not good while its state is still `kStateGood` has run out of input; only
// then is the format error set here. An error recorded earlier just ends the loop.
bool ICollectionAttribute::canReadItem(IStreamer& in, std::int32_t index)
{
    if (in.isGood()) {
        return true;
    }
    if (in.getState() == kStateGood) {
        traceSerialError("Input ended inside the collection ", m_name + " after " + std::to_string(index) + " of " +
                                                                   std::to_string(m_elementCount) + " items");
        in.setFormatError(m_name.c_str());
    }
    return false;
}

}  // namespace SERI
