#include "EBYI/CMsgEBYEmbroideryTimes.h"

#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYEmbroideryTimes, "CMsgEBYEmbroideryTimes", 8);

namespace EBYI {

void CMsgEBYEmbroideryTimes::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CSimpleCollection<std::vector<double>>("DesignLayerTimes", m_designLayerTimes));
    context.streamCollection(SERI::CSimpleCollection<std::vector<double>>("DraftLayerTimes", m_draftLayerTimes));
}

}  // namespace EBYI
