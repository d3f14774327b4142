// A collection of simple values: a vector or deque of one of the simple member types.
#pragma once

#include "SERI/ICollectionAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ValueStreaming.h"

#include <cstdint>
#include <string>
#include <utility>

namespace SERI {

// Container: a sequence with `size`, `clear`, `push_back` and iteration whose
// value type is one of the types of `ValueStreaming.h`.
template <typename Container> class CSimpleCollection : public ICollectionAttribute {
public:
    CSimpleCollection(std::string name, Container& container)
        : ICollectionAttribute(std::move(name), static_cast<std::int32_t>(container.size())), m_container(&container)
    {
    }

    IOutputStreamer& write(IOutputStreamer& out) override
    {
        for (const auto& value : *m_container) {
            writeValue(out, value);
        }
        return out;
    }

    // Clears the container and appends every item read; an item whose read
    // failed is not appended. The count becomes the number of items appended.
    IInputStreamer& read(IInputStreamer& in) override
    {
        m_container->clear();
        for (std::int32_t i = 0; i < getElementCount(); ++i) {
            if (!canReadItem(in, i)) {
                break;
            }
            typename Container::value_type value{};
            readValue(in, value);
            if (in.getState() != kStateGood) {
                break;
            }
            m_container->push_back(value);
        }
        setElementCount(static_cast<std::int32_t>(m_container->size()));
        return in;
    }

private:
    Container* m_container{nullptr};
};

}  // namespace SERI
