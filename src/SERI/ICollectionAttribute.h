// An attribute bound to a container: its name and element count.
#pragma once

#include "SERI/ISerializable.h"

#include <cstdint>
#include <string>

namespace SERI {

class IStreamer;

// `describe` builds it with the container's current size; a reader replaces
// the count by the one found in the input before it calls `read`. The kinds
// read item by item while the streamer stays good and never size a container
// from a count they have not read items for, so a count taken from input
// cannot allocate beyond the input.
class ICollectionAttribute : public ISerializable {
public:
    // A negative count is reported through the assertion function and taken as 0.
    ICollectionAttribute(std::string name, std::int32_t elementCount);

    const char* getName() const override { return m_name.c_str(); }

    void accept(IStreamer& streamer);

    std::int32_t getElementCount() const { return m_elementCount; }
    void setElementCount(std::int32_t elementCount) { m_elementCount = elementCount; }

protected:
    // Whether item `index` may be read: the streamer is good. When input ran
    // out before the count was reached, the collection is shortened and that is
    // a format error.
    bool canReadItem(IStreamer& in, std::int32_t index);

private:
    std::string m_name;
    std::int32_t m_elementCount{0};
};

}  // namespace SERI
