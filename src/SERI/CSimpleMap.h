// A map of float keys to float values, each entry written as "Key" and "Value".
#pragma once

#include "SERI/CSimpleAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

#include <cstdint>
#include <string>
#include <utility>

namespace SERI {

// Map: iterates its entries in ascending key order as pairs (`first` the
// key, `second` the value, both float), and offers `size`, `clear` and
// `emplace(key, value)`, which appends the pair read (a sorted vector map) or
// enters it (`std::map`).
template <typename Map> class CSimpleMap : public ICollectionAttribute {
public:
    CSimpleMap(std::string name, Map& map)
        : ICollectionAttribute(std::move(name), static_cast<std::int32_t>(map.size())), m_map(&map)
    {
    }

    IOutputStreamer& write(IOutputStreamer& out) override
    {
        for (const auto& entry : *m_map) {
            ISerContext& context = out.beginObject();
            const bool wrap = context.getDialect() == kDialectFileWriter;
            if (wrap) {
                out.writeRaw("<e>", 3);
            }
            float key = entry.first;
            float value = entry.second;
            context.streamSimpleAttribute(CSimpleAttribute<float>("Key", key, true));
            context.streamSimpleAttribute(CSimpleAttribute<float>("Value", value, true));
            if (wrap) {
                out.writeRaw("</e>\r\n", 6);
            }
            out.endObject(context);
        }
        return out;
    }

    IInputStreamer& read(IInputStreamer& in) override
    {
        m_map->clear();
        for (std::int32_t i = 0; i < getElementCount(); ++i) {
            if (!canReadItem(in, i)) {
                break;
            }
            float key = 0.0F;
            float value = 0.0F;
            ISerContext& context = in.beginObject();
            context.streamSimpleAttribute(CSimpleAttribute<float>("Key", key, true));
            context.streamSimpleAttribute(CSimpleAttribute<float>("Value", value, true));
            in.endObject(context);
            if (in.getState() != kStateGood) {
                break;
            }
            m_map->emplace(key, value);
        }
        setElementCount(static_cast<std::int32_t>(m_map->size()));
        return in;
    }

private:
    Map* m_map{nullptr};
};

}  // namespace SERI
