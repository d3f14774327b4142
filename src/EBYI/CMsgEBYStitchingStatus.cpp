#include "EBYI/CMsgEBYStitchingStatus.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

MSGI_DEFINE_MESSAGE_CLASS(EBYI::CMsgEBYStitchingStatus, "CMsgEBYStitchingStatus", 100);

namespace EBYI {

std::uint32_t CMsgEBYStitchingStatus::CMsgEBYStitchingStatusSender::sendMsgEBYStitchingStatus(std::uint32_t stitchIndex,
                                                                                              std::uint32_t layerIndex,
                                                                                              std::int32_t layerTime,
                                                                                              std::int32_t totalTime)
{
    auto* message = new CMsgEBYStitchingStatus();
    message->m_stitchIndex = stitchIndex;
    message->m_layerIndex = layerIndex;
    message->m_layerTime = layerTime;
    message->m_totalTime = totalTime;
    return send(message);
}

void CMsgEBYStitchingStatus::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("StitchIndex", m_stitchIndex));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint32_t>("LayerIndex", m_layerIndex));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("LayerTime", m_layerTime));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("TotalTime", m_totalTime));
}

}  // namespace EBYI
