#include "PFE/CEmbroideryModuleANSOutputPoint.h"

#include "UMSI/CMsgUMSDriveState.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace PFE {

namespace {

constexpr std::uint8_t kAckEmbroideryModuleANSOutputPoint = 0x06;
constexpr std::array<std::int32_t, 6> kHoopCodes{5, 7, 9, 11, 13, 15};

std::vector<std::uint8_t> text(const char* characters)
{
    return std::vector<std::uint8_t>(characters, characters + std::strlen(characters));
}

}  // namespace

void CEmbroideryModuleANSOutputPoint::receive(const MSGI::IMessage& message)
{
    OMResourceGuard guard(getStreamWriter().getLock());
    CMsgTimerReceiver::receive(message);
}

void CEmbroideryModuleANSOutputPoint::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    if (readValue(m_connected) != 0.0) {
        deliverReply({kAckEmbroideryModuleANSOutputPoint});
    }
}

void CEmbroideryModuleANSOutputPoint::resolve()
{
    CUartOutputPoint::resolve();
    m_connected = takeOperand("Connected");
    m_freearmAttached = takeOperand("FreearmAttached");
    m_hoopType = takeOperand("HoopType");
    m_efControl = takeOperand("EFControl");
}

void CEmbroideryModuleANSOutputPoint::onWritten(std::int32_t /*count*/)
{
    const Bytes block = takeBlock();
    if (readValue(m_connected) == 0.0) {
        m_ready = false;
        return;
    }
    if (block.empty()) {
        return;
    }
    const Bytes reply = answer(block);
    if (!reply.empty()) {
        deliverReply(reply);
    }
}

CEmbroideryModuleANSOutputPoint::Bytes CEmbroideryModuleANSOutputPoint::answer(const Bytes& block)
{
    switch (block[0]) {
    case '4':
        m_ready = true;
        return {kAckEmbroideryModuleANSOutputPoint};
    case 'A':
        return m_ready ? hoopReply() : Bytes{};
    case 'C':
    case 'F':
        m_lastHoopCode = hoopCode();
        return hoopReply();
    case '(':
        return informationReply('A');
    case 'D':
        if (UMSI::CMsgUMSDriveState::getLastDriveState() == 0 && !isTimerRunning()) {
            startTimerOnce(kSecondAckPauseMs);
        }
        return {kAckEmbroideryModuleANSOutputPoint};
    case 'E':
        if (block.size() < 2) {
            return {};
        }
        return block[1] == 'B' ? Bytes{'O'} : informationReply(block[1]);
    case 'H':
        return {'O'};
    case 'P':
        if (block.size() == 1) {
            return {kAckEmbroideryModuleANSOutputPoint};
        }
        return block.size() == 4 && std::memcmp(block.data(), "PB20", 4) == 0 ? text("PB20OE") : Bytes{};
    case 'S':
        return text("SBOS");
    case 'V':
        return text("V15");
    case 'X':
    case 'Y':
    case 'Z':
    case 'q':
    case 'x':
    case 'y':
        return {kAckEmbroideryModuleANSOutputPoint};
    default:
        return {};
    }
}

CEmbroideryModuleANSOutputPoint::Bytes CEmbroideryModuleANSOutputPoint::hoopReply()
{
    std::uint32_t reply = m_lastHoopCode | 0x40U;
    if (readValue(m_freearmAttached) != 0.0) {
        reply |= 0x80U;
    }
    return {static_cast<std::uint8_t>(reply)};
}

CEmbroideryModuleANSOutputPoint::Bytes CEmbroideryModuleANSOutputPoint::informationReply(std::uint8_t code) const
{
    Bytes reply;
    switch (code) {
    case '1':
        reply = text("0123498765");
        break;
    case '2':
    case '3':
        reply = text("08.03.1966");
        break;
    case '6':
    case '7':
        reply = text("01.00");
        break;
    case '8':
    case '9':
        reply = {0, 0, 0, 0};
        break;
    case 'A':
    case 'B':
        reply = {0};
        break;
    default:
        return {};
    }
    reply.push_back('O');
    return reply;
}

std::uint8_t CEmbroideryModuleANSOutputPoint::hoopCode()
{
    const std::int32_t type = toInt32(readValue(m_hoopType));
    const bool known = std::find(kHoopCodes.begin(), kHoopCodes.end(), type) != kHoopCodes.end();
    return static_cast<std::uint8_t>(known ? type : 0);
}

}  // namespace PFE
