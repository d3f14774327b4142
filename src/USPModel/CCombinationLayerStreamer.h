// Reads the stored property layers of a combination and writes them back without one parameter.
#pragma once

#include "SERI/ICollectionAttribute.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace PARI {
class CRwParamSet;
}

namespace USP {

// The collection "Properties": one item per element with properties, each
// the "dummy" values of a parameter set, read and written as DEFAULT values
// so that whatever layer was stored comes back unchanged.
class CCombinationLayerStreamer : public SERI::ICollectionAttribute {
public:
    explicit CCombinationLayerStreamer(std::int32_t droppedId);
    ~CCombinationLayerStreamer() override;

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

    std::size_t getSetCount() const { return m_sets.size(); }

private:
    std::int32_t m_droppedId{-1};
    std::vector<std::unique_ptr<PARI::CRwParamSet>> m_sets;
};

}  // namespace USP
