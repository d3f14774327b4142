#include "PFE/CEmbroideryModuleNGOutputPoint.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace PFE {

namespace {

constexpr std::uint8_t kAckEmbroideryModuleNGOutputPoint = 0x06;
constexpr std::array<std::int32_t, 7> kHoopCodes{2, 4, 5, 9, 10, 13, 15};

std::uint8_t xorOf(const std::vector<std::uint8_t>& bytes, std::size_t from = 0)
{
    std::uint8_t result = 0;
    for (std::size_t index = from; index < bytes.size(); ++index) {
        result = static_cast<std::uint8_t>(result ^ bytes[index]);
    }
    return result;
}

void append(std::vector<std::uint8_t>& bytes, const char* text)
{
    bytes.insert(bytes.end(), text, text + std::strlen(text));
}

bool startsWith(const std::vector<std::uint8_t>& block, const char* text)
{
    const std::size_t length = std::strlen(text);
    return block.size() >= length && std::memcmp(block.data(), text, length) == 0;
}

}  // namespace

void CEmbroideryModuleNGOutputPoint::receive(const MSGI::IMessage& message)
{
    OMResourceGuard guard(getStreamWriter().getLock());
    CMsgTimerReceiver::receive(message);
}

void CEmbroideryModuleNGOutputPoint::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    const bool released = readValue(m_efControl) == 0.0;
    m_countdownMs -= static_cast<std::int32_t>(kTickMs);
    switch (m_stage) {
    case Stage::AckDue:
        if (m_countdownMs <= 0) {
            for (; m_acksDue > 0; --m_acksDue) {
                deliverReply({kAckEmbroideryModuleNGOutputPoint});
            }
            m_stage = Stage::ReplyDue;
            m_countdownMs = kReplyPauseMs;
        }
        break;
    case Stage::ReplyDue:
        if (!released) {
            // Held: once released, the reply follows after the shorter pause.
            m_countdownMs = kReleasePauseMs;
        } else if (m_countdownMs <= 0) {
            const Bytes reply = std::exchange(m_heldReply, {});
            if (readValue(m_connected) != 0.0) {
                deliverReply(reply);
            }
            stopTicking();
        }
        break;
    case Stage::Idle:
        stopTicking();
        break;
    }
}

void CEmbroideryModuleNGOutputPoint::resolve()
{
    CUartOutputPoint::resolve();
    m_connected = takeOperand("Connected");
    m_hoopType = takeOperand("HoopType");
    m_efControl = takeOperand("EFControl");
}

double CEmbroideryModuleNGOutputPoint::evaluate()
{
    return m_efControl != nullptr ? m_efControl->getValue() : 0.0;
}

void CEmbroideryModuleNGOutputPoint::onWritten(std::int32_t /*count*/)
{
    const Bytes block = takeBlock();
    if (block.empty() || readValue(m_connected) == 0.0) {
        return;
    }
    const Bytes reply = answer(block);
    if (!reply.empty()) {
        deliverReply(reply);
    }
}

CEmbroideryModuleNGOutputPoint::Bytes CEmbroideryModuleNGOutputPoint::answer(const Bytes& block)
{
    switch (block[0]) {
    case 'C':
    case 'H':
        m_x = kHomeX;
        m_y = kHomeY;
        return {kAckEmbroideryModuleNGOutputPoint, static_cast<std::uint8_t>(block[0] == 'C' ? 'c' : 'h'), 0, 0};
    case 'P':
        return {kAckEmbroideryModuleNGOutputPoint, 'p', 0, 0};
    case 'D':
    case 'M':
        startMove(block);
        return {};
    case 'F':
        return {'f', hoopCode()};
    case 'G':
        return {'g', 0, 0, 0, 0, 0};
    case 'I': {
        Bytes reply;
        append(reply, "i010011");
        reply.push_back(xorOf(reply));
        return reply;
    }
    case 'S':
        return {'s', kAckEmbroideryModuleNGOutputPoint, 'G'};
    case 'L':
        return block.size() >= 2 ? informationReply(block[1]) : Bytes{};
    case 'V':
        return positionReply('v', m_x);
    case 'W':
        return positionReply('w', m_y);
    case 'U':
        if (startsWith(block, "U1X") || startsWith(block, "U1Y")) {
            Bytes reply{kAckEmbroideryModuleNGOutputPoint, 'u', 0, 0};
            const Bytes position = positionReply('v', m_x);
            reply.insert(reply.end(), position.begin(), position.end());
            return reply;
        }
        if (startsWith(block, "U5X") || startsWith(block, "U5Y") || startsWith(block, "U5s")) {
            Bytes reply{kAckEmbroideryModuleNGOutputPoint};
            const Bytes position = positionReply('v', m_x);
            reply.insert(reply.end(), position.begin(), position.end());
            return reply;
        }
        return {};
    case 'X':
    case 'Y':
    case 'Z':
        return {kAckEmbroideryModuleNGOutputPoint};
    default:
        return {};
    }
}

void CEmbroideryModuleNGOutputPoint::startMove(const Bytes& block)
{
    if (block.size() < 5) {
        return;
    }
    m_x = block[1] * 256 + block[2];
    m_y = block[3] * 256 + block[4];
    Bytes reply{static_cast<std::uint8_t>(block[0] == 'D' ? 'd' : 'm'), block[1], block[2], block[3], block[4], 0, 0};
    if (block[0] == 'M') {
        reply.push_back(0);
    }
    reply.push_back(xorOf(reply));
    m_heldReply = reply;
    // A move while the previous one waits for its acknowledgement still gets
    // its own.
    m_acksDue = m_stage == Stage::AckDue ? m_acksDue + 1 : 1;
    m_stage = Stage::AckDue;
    m_countdownMs = kAckPauseMs;
    if (!isTimerRunning()) {
        startTimerPeriodic(kTickMs);
    }
}

CEmbroideryModuleNGOutputPoint::Bytes CEmbroideryModuleNGOutputPoint::positionReply(std::uint8_t letter,
                                                                                    std::int32_t value) const
{
    const auto high = static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> 8) & 0xFFU);
    const auto low = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFU);
    return {letter, high, low, static_cast<std::uint8_t>(letter ^ high)};
}

CEmbroideryModuleNGOutputPoint::Bytes CEmbroideryModuleNGOutputPoint::informationReply(std::uint8_t code) const
{
    Bytes data;
    switch (code) {
    case 1:
        append(data, "0123456789");
        break;
    case 2:
    case 8:
        append(data, "01234567");
        break;
    case 3:
        append(data, "1966.03.08");
        break;
    case 4:
        append(data, "0123456789abcd");
        break;
    case 5:
        append(data, "01.23");
        break;
    case 6:
    case 7:
    case 9:
    case 10:
        data = {0, 0};
        break;
    default:
        return {};
    }
    Bytes reply{kAckEmbroideryModuleNGOutputPoint, 'l', code};
    reply.insert(reply.end(), data.begin(), data.end());
    reply.push_back(xorOf(data));
    return reply;
}

std::uint8_t CEmbroideryModuleNGOutputPoint::hoopCode()
{
    const std::int32_t type = toInt32(readValue(m_hoopType));
    const bool known = std::find(kHoopCodes.begin(), kHoopCodes.end(), type) != kHoopCodes.end();
    return static_cast<std::uint8_t>(known ? type : 0);
}

void CEmbroideryModuleNGOutputPoint::stopTicking()
{
    m_stage = Stage::Idle;
    m_acksDue = 0;
    stopTimer();
}

}  // namespace PFE
