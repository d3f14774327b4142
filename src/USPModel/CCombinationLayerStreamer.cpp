#include "USPModel/CCombinationLayerStreamer.h"

#include "USPModel/CPropertyLayerValues.h"
#include "PARI/CRwParamSet.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/Assert.h"

namespace USP {

CCombinationLayerStreamer::CCombinationLayerStreamer(std::int32_t droppedId)
    : SERI::ICollectionAttribute("Properties", 0), m_droppedId(droppedId)
{
}

CCombinationLayerStreamer::~CCombinationLayerStreamer() = default;

SERI::IInputStreamer& CCombinationLayerStreamer::read(SERI::IInputStreamer& in)
{
    m_sets.clear();
    for (std::int32_t i = 0; i < getElementCount() && canReadItem(in, i); ++i) {
        m_sets.push_back(std::make_unique<PARI::CRwParamSet>());
        SERI::ISerContext& context = in.beginObject();
        context.streamCollection(CPropertyLayerValues(*m_sets.back(), PARI::kLayerDefault));
        in.endObject(context);
    }
    setElementCount(static_cast<std::int32_t>(m_sets.size()));
    return in;
}

SERI::IOutputStreamer& CCombinationLayerStreamer::write(SERI::IOutputStreamer& out)
{
    VXK_CHECK(static_cast<std::int32_t>(m_sets.size()) == getElementCount(), "CCombinationLayerStreamer", 77);
    for (const std::unique_ptr<PARI::CRwParamSet>& set : m_sets) {
        set->remove(m_droppedId);
        SERI::ISerContext& context = out.beginObject();
        context.streamCollection(CPropertyLayerValues(*set, PARI::kLayerDefault));
        out.endObject(context);
    }
    return out;
}

}  // namespace USP
