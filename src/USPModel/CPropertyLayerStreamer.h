// Streams one value layer of the own parameters of every element of a tree that is not an action, as one collection.
#pragma once

#include "USPModel/AElement.h"
#include "PARI/EParamLayer.h"
#include "SERI/ICollectionAttribute.h"

#include <cstdint>
#include <string>

namespace USP {

// One item per combination, pattern and segment in depth-first order, each
// an object holding the "dummy" values of the element's own set (an empty
// set for an element without one). Reading fills the elements in order;
// items beyond the tree's elements are read and dropped.
class CPropertyLayerStreamer : public SERI::ICollectionAttribute {
public:
    // A missing root asserts; the count is then 0.
    CPropertyLayerStreamer(const std::string& name, CElementRef root, PARI::EParamLayer layer);

    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;

    // The elements of the tree that are not actions.
    static std::int32_t countStreamedElements(AElement* root);

private:
    CElementRef m_root;
    PARI::EParamLayer m_layer{PARI::kLayerDefault};
};

}  // namespace USP
