#include "UMSI/CMsgUMSPositionWindowReached.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSPositionWindowReached, "CMsgUMSPositionWindowReached", 288);

namespace UMSI {

namespace {

// A notification taken later than this after its send is reported.
constexpr std::int32_t kDelayReportUs = 10000;

}  // namespace

std::uint32_t CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender::sendMsgUMSPositionWindowReached(
    const std::string& windowName, bool inWindow, std::int32_t direction, std::int32_t windowTimeUs)
{
    auto* message = new CMsgUMSPositionWindowReached();
    message->m_windowName = windowName;
    message->m_inWindow = inWindow;
    message->m_direction = direction;
    message->m_windowTimeUs = windowTimeUs;
    return send(message);
}

CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::~CMsgUMSPositionWindowReachedReceiver()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_windows.clear();
}

void CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::receive(const MSGI::IMessage& message)
{
    const auto* reached = dynamic_cast<const CMsgUMSPositionWindowReached*>(&message);
    if (reached == nullptr || !isRegistered(reached->getWindowName())) {
        return;
    }
    const std::int32_t ageUs = message.getAge();
    if (ageUs > kDelayReportUs && TCSI::isTraceLevelEnabled(TCSI::Channel::UMSI, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UMSI, TCSI::kInfo, TCSI::kDefault,
                    "CMsgUMSPositionWindowReached: " + reached->getWindowName() +
                        " delayed: " + std::to_string(ageUs / 1000) + " ms");
    }
    message.accept(*this);
}

void CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::registerWindow(const std::string& windowName,
                                                                                        std::int32_t minWindowTimeUs)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_windows.insert(windowName);
    }
    if (minWindowTimeUs != 0) {
        sendMsgUMSPositionSetMinWindowTime(minWindowTimeUs, windowName);
    }
}

void CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::unregisterWindow(const std::string& windowName)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_windows.erase(windowName);
}

bool CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver::isRegistered(
    const std::string& windowName) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_windows.count(windowName) != 0;
}

void CMsgUMSPositionWindowReached::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("InWindow", m_inWindow));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Direction", m_direction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowTimeUs", m_windowTimeUs));
}

}  // namespace UMSI
