#include "PFE/CZrgOutputPoint.h"

#include "IOPI/IUartDeviceCB.h"
#include "PFE/CExpressionNamespace.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/CMutex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace PFE {

namespace {

constexpr std::uint8_t kAckZrgOutputPoint = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kSetAddress = 0x40;
constexpr std::uint8_t kPageSizeZrgOutputPoint = 0x20;

std::vector<std::uint8_t> text(const char* characters)
{
    return std::vector<std::uint8_t>(characters, characters + std::strlen(characters));
}

void appendBigEndian16(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFU));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
}

// The largest increment a measurement frame (one signed byte) and a "Z"
// reply (a signed 16-bit number) can carry.
constexpr std::int32_t kMaxFrameCounts = 127;
constexpr std::int32_t kMaxReplyCounts = 32767;

// The increment of one axis in thousandths of the resolution's unit, as
// whole counts: the part of a count not yet reported stays in `rest` for the
// next report, so a slow movement adds up instead of vanishing; a movement
// larger than `limit` reports the limit (the sensor saturates and loses the
// excess, it never wraps).
std::int32_t increment(float position, float last, float resolution, double& rest, std::int32_t limit)
{
    const double counts = static_cast<double>(position - last) * 1000.0 / static_cast<double>(resolution) + rest;
    if (!std::isfinite(counts)) {
        rest = 0.0;
        return std::isnan(counts) ? 0 : (counts > 0.0 ? limit : -limit);
    }
    const double whole = std::trunc(counts);
    rest = counts - whole;
    return static_cast<std::int32_t>(std::clamp(whole, static_cast<double>(-limit), static_cast<double>(limit)));
}

}  // namespace

CZrgOutputPoint::CZrgOutputPoint()
{
    CMsgPFETick::CMsgPFETickReceiver::setSynchronous(true);
}

bool CZrgOutputPoint::close()
{
    OMResourceGuard guard(getStreamWriter().getLock());
    stopMeasurement();
    getStreamWriter().reset();
    getStreamReader().forgetPendingRead();
    return true;
}

void CZrgOutputPoint::onMsgPFETick(const CMsgPFETick& /*message*/)
{
    OMResourceGuard guard(getStreamWriter().getLock());
    if (!m_measuring.load()) {
        return;
    }
    if (!isConnected()) {
        stopMeasurement();
        return;
    }
    updateIncrements(kMaxFrameCounts);
    deliverReply({'s', static_cast<std::uint8_t>(static_cast<std::uint32_t>(m_dx) & 0xFFU),
                  static_cast<std::uint8_t>(static_cast<std::uint32_t>(m_dy) & 0xFFU)});
}

void CZrgOutputPoint::resolve()
{
    CUartOutputPoint::resolve();
    m_behavior = takeOperand("Behavior");
    m_connected = takeOperand("Connected");
    m_positionX = takeOperand("PositionX");
    m_positionY = takeOperand("PositionY");
    m_resolutionX = takeOperand("ResolutionX");
    m_resolutionY = takeOperand("ResolutionY");
}

double CZrgOutputPoint::evaluate()
{
    // Evaluated under the network lock, which comes after the writer's and
    // before the reader's: the callback is reached under the reader's lock.
    const bool present = isConnected();
    if (m_present.exchange(present) != present) {
        OMResourceGuard guard(getStreamReader().getLock());
        if (IOPI::IUartDeviceCB* callback = getCallback()) {
            callback->peerChanged();
        }
    }
    return m_led;
}

void CZrgOutputPoint::onWritten(std::int32_t /*count*/)
{
    const Bytes block = takeBlock();
    if (!isConnected()) {
        return;
    }
    const Bytes reply = answer(block);
    if (!reply.empty()) {
        deliverReply(reply);
    }
}

CZrgOutputPoint::Bytes CZrgOutputPoint::answer(const Bytes& block)
{
    // One-letter commands compare with the block up to its first zero byte.
    std::string command;
    for (std::uint8_t byte : block) {
        if (byte == 0) {
            break;
        }
        command.push_back(static_cast<char>(byte));
    }
    bool handled = false;
    Bytes reply = answerInBothModes(command, handled);
    if (handled) {
        return reply;
    }
    return m_mode == Mode::Bootloader ? answerBootloader(block, command) : answerApplication(block, command);
}

CZrgOutputPoint::Bytes CZrgOutputPoint::answerInBothModes(const std::string& command, bool& handled)
{
    handled = true;
    if (command == "J") {
        setLed(0.0, true);
        stopMeasurement();
        return {static_cast<std::uint8_t>(m_mode == Mode::Application ? 'a' : 'p')};
    }
    if (command == "H") {
        return text("H0030");
    }
    if (command == "E") {
        // After a download the new firmware reports its version: the file's first four bytes.
        const bool loaded =
            m_download.size() >= 4 && std::all_of(m_download.begin(), m_download.begin() + 4,
                                                  [](std::uint8_t byte) { return byte >= '0' && byte <= '9'; });
        return loaded ? Bytes{'E', m_download[0], m_download[1], m_download[2], m_download[3]} : text("E0033");
    }
    if (command == "B") {
        return text("B0027");
    }
    handled = false;
    return {};
}

CZrgOutputPoint::Bytes CZrgOutputPoint::answerBootloader(const Bytes& block, const std::string& command)
{
    if (!block.empty() && block[0] == kSetAddress && block.size() >= 3) {
        m_address = static_cast<std::uint16_t>(block[1] * 256U + block[2]);
        // The data are kept in download order from the first address on; the
        // read-back starts at the word given.
        if (m_download.empty()) {
            m_firstAddress = m_address;
        }
        m_readPosition = m_address >= m_firstAddress ? (m_address - m_firstAddress) * 2U : 0U;
        return {kAckZrgOutputPoint};
    }
    if (!block.empty() && block[0] == 'M') {
        return fillBuffer(block);
    }
    if (command == "Z") {
        m_mode = Mode::Application;
        return {kAckZrgOutputPoint};
    }
    if (command == "S") {
        return {'S', kPageSizeZrgOutputPoint};
    }
    if (command == "m") {
        m_readPosition = 0;
        return {kAckZrgOutputPoint};
    }
    if (command == "R") {
        return readProgramMemory();
    }
    if (command == "e") {
        m_download.clear();
        m_readPosition = 0;
        return {kAckZrgOutputPoint};
    }
    // Every command without a meaning of its own.
    return {kAckZrgOutputPoint};
}

CZrgOutputPoint::Bytes CZrgOutputPoint::answerApplication(const Bytes& block, const std::string& command)
{
    if (!block.empty() && block[0] == 'l') {
        if (block.size() >= 2 && (block[1] == 0 || block[1] == 1)) {
            setLed(block[1] == 1 ? 1.0 : 0.0, false);
        }
        return {kAckZrgOutputPoint};
    }
    if (command == "P") {
        m_mode = Mode::Bootloader;
        return {kAckZrgOutputPoint};
    }
    if (command == "K") {
        return resolutionReply('K', m_resolutionX);
    }
    if (command == "Y") {
        return resolutionReply('Y', m_resolutionY);
    }
    if (command == "1") {
        setLed(1.0, false);
        startMeasurement();
        return {};
    }
    if (command == "0") {
        setLed(0.0, false);
        stopMeasurement();
        return {kAckZrgOutputPoint};
    }
    if (command == "Q") {
        return text("Q0");
    }
    if (command == "N") {
        return text("N0314317100");
    }
    if (command == "C") {
        return text("C06333355");
    }
    if (command == "D") {
        return text("D06122006");
    }
    if (command == "L") {
        return {'L', static_cast<std::uint8_t>(m_led != 0.0 ? 1 : 0)};
    }
    if (command == "Z") {
        updateIncrements(kMaxReplyCounts);
        Bytes reply{'Z'};
        appendBigEndian16(reply, static_cast<std::uint32_t>(m_dx));
        appendBigEndian16(reply, static_cast<std::uint32_t>(m_dy));
        return reply;
    }
    return {kNak};
}

CZrgOutputPoint::Bytes CZrgOutputPoint::fillBuffer(const Bytes& block)
{
    if (block.size() < 2) {
        return {kNak};
    }
    const auto words = static_cast<std::int8_t>(block[1]);
    const std::size_t dataBytes = words < 0 ? 0 : static_cast<std::size_t>(words) * 2U;
    if (words < 0 || block.size() < 2 + dataBytes || m_download.size() + dataBytes > kMaxDownloadBytes) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    getPoint().PointId + ": fillBuffer refused, " + std::to_string(words) + " words with " +
                        std::to_string(block.size() - 2) + " data bytes");
        return {kNak};
    }
    m_download.insert(m_download.end(), block.begin() + 2, block.begin() + 2 + static_cast<std::ptrdiff_t>(dataBytes));
    Bytes reply{static_cast<std::uint8_t>(words)};
    appendBigEndian16(reply, m_address);
    appendBigEndian16(reply, static_cast<std::uint16_t>(m_address + static_cast<std::uint16_t>(words)));
    return reply;
}

CZrgOutputPoint::Bytes CZrgOutputPoint::readProgramMemory()
{
    // Beyond the stored data the memory reads as erased.
    auto byteAt = [this](std::size_t index) -> std::uint8_t {
        return index < m_download.size() ? m_download[index] : 0xFF;
    };
    Bytes reply{byteAt(m_readPosition + 1), byteAt(m_readPosition)};
    if (m_readPosition < m_download.size()) {
        m_readPosition += 2;
    }
    return reply;
}

CZrgOutputPoint::Bytes CZrgOutputPoint::resolutionReply(char letter, CExpression* resolution)
{
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(readValue(resolution)));
    return {static_cast<std::uint8_t>(letter), static_cast<std::uint8_t>(bits >> 24),
            static_cast<std::uint8_t>((bits >> 16) & 0xFFU), static_cast<std::uint8_t>((bits >> 8) & 0xFFU),
            static_cast<std::uint8_t>(bits & 0xFFU)};
}

void CZrgOutputPoint::updateIncrements(std::int32_t limit)
{
    const auto x = static_cast<float>(readValue(m_positionX));
    const auto y = static_cast<float>(readValue(m_positionY));
    m_dx = increment(x, m_lastX, static_cast<float>(readValue(m_resolutionX)), m_restX, limit);
    m_dy = increment(y, m_lastY, static_cast<float>(readValue(m_resolutionY)), m_restY, limit);
    m_lastX = x;
    m_lastY = y;
}

void CZrgOutputPoint::setLed(double state, bool onlyWhenChanged)
{
    if (onlyWhenChanged && m_led == state) {
        return;
    }
    // The network reads the state as this point's value under its lock.
    CExpressionNamespace* network = getNamespace();
    if (network == nullptr) {
        m_led = state;
        return;
    }
    BTI::CMutexGuard guard(network->getNetworkLock());
    m_led = state;
    forceUpdate();
}

void CZrgOutputPoint::startMeasurement()
{
    if (m_measuring.exchange(true)) {
        return;
    }
    // The emulator's ticker rests while nothing of the network moves: a
    // still fabric is measured too, so the ticks are wanted from now on.
    CExpressionNamespace* network = getNamespace();
    if (network != nullptr) {
        BTI::CMutexGuard guard(network->getNetworkLock());
        demandTicks();
    }
}

void CZrgOutputPoint::stopMeasurement()
{
    m_measuring.store(false);
}

bool CZrgOutputPoint::isConnected()
{
    return readValue(m_connected) != 0.0;
}

}  // namespace PFE
