#include "USPModel/CPropertyLayerStreamer.h"

#include "USPModel/AElement.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/CPropertyLayerValues.h"
#include "PARI/CRwParamSet.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace USP {

namespace {

void streamItem(SERI::IStreamer& streamer, PARI::CRwParamSet& set, PARI::EParamLayer layer)
{
    SERI::ISerContext& context = streamer.beginObject();
    context.streamCollection(CPropertyLayerValues(set, layer));
    streamer.endObject(context);
}

PARI::CRwParamSet& setOf(AElement& element, PARI::CRwParamSet& scratch)
{
    PARI::CRwParamSet* own = element.getOwnParameters();
    return own != nullptr ? *own : scratch;
}

}  // namespace

CPropertyLayerStreamer::CPropertyLayerStreamer(const std::string& name, CElementRef root, PARI::EParamLayer layer)
    : SERI::ICollectionAttribute(name, countStreamedElements(root.get())), m_root(std::move(root)), m_layer(layer)
{
    VXK_CHECK(m_root, "CPropertyLayerStreamer", 1);
}

std::int32_t CPropertyLayerStreamer::countStreamedElements(AElement* root)
{
    if (root == nullptr) {
        return 0;
    }
    std::int32_t count = 0;
    CElementPointer pointer(root, false);
    for (AElement* element = pointer.next(); element != nullptr; element = pointer.next()) {
        if (element->getLevel() != kLevelAction) {
            ++count;
        }
    }
    return count;
}

SERI::IOutputStreamer& CPropertyLayerStreamer::write(SERI::IOutputStreamer& out)
{
    CElementPointer pointer(m_root.get(), false);
    PARI::CRwParamSet scratch;
    std::int32_t written = 0;
    for (AElement* element = pointer.next(); element != nullptr && written < getElementCount() && out.isGood();
         element = pointer.next()) {
        if (element->getLevel() == kLevelAction) {
            continue;
        }
        streamItem(out, setOf(*element, scratch), m_layer);
        ++written;
    }
    return out;
}

SERI::IInputStreamer& CPropertyLayerStreamer::read(SERI::IInputStreamer& in)
{
    CElementPointer pointer(m_root.get(), false);
    PARI::CRwParamSet scratch;
    std::int32_t read = 0;
    AElement* element = pointer.next();
    while (read < getElementCount() && canReadItem(in, read) && element != nullptr) {
        if (element->getLevel() != kLevelAction) {
            streamItem(in, setOf(*element, scratch), m_layer);
            ++read;
        }
        element = pointer.next();
    }
    // Items beyond the tree's elements are read and dropped.
    while (read < getElementCount() && canReadItem(in, read)) {
        scratch.clear();
        streamItem(in, scratch, m_layer);
        ++read;
    }
    return in;
}

}  // namespace USP
