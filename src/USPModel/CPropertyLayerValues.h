// The values of one layer of an element's own parameter set as the collection "dummy": an "Id" and a "Value" per parameter.
#pragma once

#include "PARI/CVariant.h"
#include "PARI/EParamLayer.h"
#include "SERI/ICollectionAttribute.h"

#include <cstdint>

namespace PARI {
class CRwParamSet;
}

namespace SERI {
class ISerContext;
class IStreamer;
}  // namespace SERI

namespace USP {

// Every parameter of the set that holds the layer (no fall-through) is
// written. Reading: USER replaces the USER value, TEMP the TEMP value (of
// parameters the set holds), DEFAULT adds a new parameter of the id; ids
// outside the key table and values that cannot be of the id's type are
// dropped.
class CPropertyLayerValues : public SERI::ICollectionAttribute {
public:
    CPropertyLayerValues(PARI::CRwParamSet& set, PARI::EParamLayer layer);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

private:
    void streamItem(SERI::IStreamer& streamer, SERI::ISerContext& context);
    void applyItem();

    PARI::CRwParamSet* m_set{nullptr};
    PARI::EParamLayer m_layer{PARI::kLayerDefault};
    std::int16_t m_id{-1};
    PARI::CVariantRef m_value;
};

}  // namespace USP
