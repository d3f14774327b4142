// The simulated stitch-regulator foot: a UART point that answers the foot's byte protocol (bootloader and application mode) and streams sensor increments every 10 ms.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PFE/CUartOutputPoint.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace PFE {

// "ZrgOutputPoint". Its operands "Behavior", "Connected", "PositionX",
// "PositionY", "ResolutionX" and "ResolutionY" are the foot as the network
// sees it: the position is the fabric's, in the units of the resolutions,
// and the foot reports thousandths of a unit as counts. Its value is the LED
// state (1 while the LED or the measurement is on).
//
// Every written block is one command, answered before `write` returns; while
// "Connected" is 0 nothing is answered. The line tells whether the foot is
// connected (`getPeer`), and the callback hears `peerChanged` at each change
// of "Connected", under the reader's lock. The foot starts in bootloader mode.
// "1" starts the 10 ms measurement stream of "s" frames (a timer on the
// thread that made the point), "0", "J", `close` or a disconnection end it.
// The download data of "M" is kept up to 64 KiB; an "M" with a negative
// count, fewer data bytes than it announces or data beyond that size is
// answered NAK and stores nothing.
class CZrgOutputPoint : public CUartOutputPoint, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kMeasurementPeriodMs = 10;
    static constexpr std::size_t kMaxDownloadBytes = 65536;

    enum class Mode { Bootloader, Application };

    CZrgOutputPoint() = default;

    const char* getClassName() const override { return "ZrgOutputPoint"; }
    // Stops the measurement and frees the transmit buffer; the received
    // bytes stay, a pending read is forgotten.
    bool close() override;

    // Timer expiries are taken under the writer's lock, which guards the
    // foot's state and its timer.
    void receive(const MSGI::IMessage& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    // Under the network lock: never called under the reader's.
    Peer getPeer() override { return isConnected() ? Peer::Present : Peer::Absent; }

    Mode getMode() const { return m_mode; }
    double getLedState() const { return m_led; }
    bool isMeasuring() const { return isTimerRunning(); }
    const std::vector<std::uint8_t>& getDownloadData() const { return m_download; }

protected:
    void resolve() override;
    // Also follows "Connected" (see `getPeer`).
    double evaluate() override;
    void onWritten(std::int32_t count) override;

private:
    using Bytes = std::vector<std::uint8_t>;

    Bytes answer(const Bytes& block);
    Bytes answerInBothModes(const std::string& text, bool& handled);
    Bytes answerBootloader(const Bytes& block, const std::string& text);
    Bytes answerApplication(const Bytes& block, const std::string& text);
    Bytes fillBuffer(const Bytes& block);
    Bytes readProgramMemory();
    Bytes resolutionReply(char letter, CExpression* resolution);
    // `limit`: the largest count the report can carry.
    void updateIncrements(std::int32_t limit);
    void setLed(double state, bool onlyWhenChanged);
    bool isConnected();

    CExpression* m_behavior{nullptr};
    CExpression* m_connected{nullptr};
    CExpression* m_positionX{nullptr};
    CExpression* m_positionY{nullptr};
    CExpression* m_resolutionX{nullptr};
    CExpression* m_resolutionY{nullptr};
    std::int32_t m_dx{0};
    std::int32_t m_dy{0};
    float m_lastX{0.0F};
    float m_lastY{0.0F};
    // The parts of a count moved but not reported yet.
    double m_restX{0.0};
    double m_restY{0.0};
    Bytes m_download;
    double m_led{0.0};
    // "Connected" as last evaluated: a change is told to the callback.
    std::atomic<bool> m_present{false};
    Mode m_mode{Mode::Bootloader};
    std::uint16_t m_address{0};
    // The word address of the first downloaded byte.
    std::uint16_t m_firstAddress{0};
    std::size_t m_readPosition{0};
};

}  // namespace PFE
