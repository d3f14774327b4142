// An ordered map from a simple key to objects of one class, each entry written as "Key" and "Value".
#pragma once

#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "SERI/SerialTrace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace SERI {

class IComplexTypeFactory;

// Map: an ordered map (`std::map`) from a key of one of the simple types
// (string, 16- or 32-bit unsigned in use) to `T*` or `std::unique_ptr<T>`.
// When the map holds raw pointers it owns them for the read: reading deletes
// every object it held.
template <typename Map> class CComplexMap : public ICollectionAttribute {
public:
    using Key = typename Map::key_type;
    using Value = typename std::pointer_traits<typename Map::mapped_type>::element_type;

    CComplexMap(std::string name, Map& map, IComplexTypeFactory* factory)
        : ICollectionAttribute(std::move(name), static_cast<std::int32_t>(map.size())), m_map(&map), m_factory(factory)
    {
    }

    // In ascending key order; the file-dialect writer wraps each entry in "e".
    IOutputStreamer& write(IOutputStreamer& out) override
    {
        for (auto& [storedKey, value] : *m_map) {
            ISerContext& context = out.beginObject();
            const bool wrap = context.getDialect() == kDialectFileWriter;
            if (wrap) {
                out.writeRaw("<e>", 3);
            }
            Key key = storedKey;
            context.streamSimpleAttribute(CSimpleAttribute<Key>("Key", key, true));
            if (value != nullptr) {
                context.streamComplexAttribute(CComplexAttribute("Value", *value));
            } else {
                IComplexType* none = nullptr;
                context.streamComplexAttribute(CComplexAttribute("Value", none, nullptr));
            }
            if (wrap) {
                out.writeRaw("</e>\r\n", 6);
            }
            out.endObject(context);
        }
        return out;
    }

    // A value that is not of the value class is reported and not entered; of
    // two entries with the same key the first stays.
    IInputStreamer& read(IInputStreamer& in) override
    {
        clearMap();
        for (std::int32_t i = 0; i < getElementCount(); ++i) {
            if (!canReadItem(in, i)) {
                break;
            }
            Key key{};
            IComplexType* created = nullptr;
            const std::size_t registered = in.getObjectCount();
            ISerContext& context = in.beginObject();
            context.streamSimpleAttribute(CSimpleAttribute<Key>("Key", key, true));
            context.streamComplexAttribute(CComplexAttribute("Value", created, m_factory));
            in.endObject(context);
            Value* value = dynamic_cast<Value*>(created);
            if (value == nullptr || in.getState() != kStateGood) {
                in.forgetObjectsFrom(registered);
                delete created;
                traceSerialError("Failed to read a ComplexMap-Value of ", getName());
                continue;
            }
            if (m_map->find(key) != m_map->end()) {
                in.forgetObjectsFrom(registered);
                delete value;
                continue;
            }
            m_map->emplace(key, value);
        }
        setElementCount(static_cast<std::int32_t>(m_map->size()));
        return in;
    }

private:
    void clearMap()
    {
        if constexpr (std::is_pointer_v<typename Map::mapped_type>) {
            for (auto& entry : *m_map) {
                delete entry.second;
            }
        }
        m_map->clear();
    }

    Map* m_map{nullptr};
    IComplexTypeFactory* m_factory{nullptr};
};

}  // namespace SERI
