#include "BTIT/CMsgBTITPerformancetest.h"

MSGI_DEFINE_MESSAGE_CLASS(BTIT::CMsgBTITPerformancetest, "CMsgBTITPerformancetest", 8);

namespace BTIT {

std::uint32_t CMsgBTITPerformancetest::CMsgBTITPerformancetestSender::sendMsgBTITPerformancetest(
    std::int32_t resolution)
{
    auto* message = new CMsgBTITPerformancetest();
    message->m_resolution = resolution;
    return send(message);
}

}  // namespace BTIT
