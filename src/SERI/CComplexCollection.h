// A collection of objects of one class, held through pointers, each item written as "Element".
#pragma once

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "SERI/SerialTrace.h"
#include "TCSI/Assert.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace SERI {

class IComplexTypeFactory;

// Container: a vector of `T*` or of `std::unique_ptr<T>`, T an `IComplexType`.
// Items are created by class name through the factory; an item of another
// class (or one that could not be created or read) is reported and left out,
// and the others keep their order.
template <typename Container> class CComplexCollection : public ICollectionAttribute {
public:
    using Element = typename std::pointer_traits<typename Container::value_type>::element_type;

    CComplexCollection(std::string name, Container& container, IComplexTypeFactory* factory)
        : ICollectionAttribute(std::move(name), static_cast<std::int32_t>(container.size())),
          m_container(&container),
          m_factory(factory)
    {
    }

    IOutputStreamer& write(IOutputStreamer& out) override
    {
        for (auto& item : *m_container) {
            ISerContext& context = out.beginObject();
            if (item != nullptr) {
                context.streamComplexAttribute(CComplexAttribute(kElementName, *item));
            } else {
                // Keeps the written count true; reading drops the item.
                IComplexType* none = nullptr;
                context.streamComplexAttribute(CComplexAttribute(kElementName, none, nullptr));
            }
            out.endObject(context);
        }
        return out;
    }

    // The container must be empty: the collection does not own what a
    // non-empty one holds.
    IInputStreamer& read(IInputStreamer& in) override
    {
        VXK_CHECK(m_container->empty(), "CComplexCollection", 56);
        std::int32_t appended = 0;
        for (std::int32_t i = 0; i < getElementCount(); ++i) {
            if (!canReadItem(in, i)) {
                break;
            }
            IComplexType* created = nullptr;
            const std::size_t registered = in.getObjectCount();
            ISerContext& context = in.beginObject();
            context.streamComplexAttribute(CComplexAttribute(kElementName, created, m_factory));
            in.endObject(context);
            Element* item = dynamic_cast<Element*>(created);
            if (item != nullptr && in.getState() == kStateGood) {
                m_container->emplace_back(item);
                ++appended;
            } else {
                in.forgetObjectsFrom(registered);
                delete created;
                traceSerialError("Failed to read a ComplexCollection-Item of ", getName());
            }
        }
        if (!in.isGood() && !in.isAtEnd()) {
            traceSerialError("Failed to read in ComplextCollection ", getName());
        }
        setElementCount(appended);
        return in;
    }

private:
    static constexpr const char* kElementName = "Element";

    Container* m_container{nullptr};
    IComplexTypeFactory* m_factory{nullptr};
};

}  // namespace SERI
