// The simulated stitch-regulator foot: a UART point that answers the foot's byte protocol (bootloader and application mode) and streams sensor increments every 10 ms of the simulated machine's time.
#pragma once

#include "PFE/CMsgPFETick.h"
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
// "1" starts the measurement stream of "s" frames, one at every tick of the
// emulator (10 ms of the simulated machine, the clock that moves the fabric
// and the shafts), each with the movement of that tick; "0", "J", `close` or
// a disconnection end it. A foot has a clock of its own and sends a frame
// every 10 ms however late its reader handles them: so each frame here covers
// one tick, never the time a loaded emulator thread took to come round to it
// (a frame without a tick reads as a still fabric, and three of them give the
// next frame the regulation's start boost; a frame of two ticks reads as a
// drag twice as fast).
// The download data of "M" is kept up to 64 KiB; an "M" with a negative
// count, fewer data bytes than it announces or data beyond that size is
// answered NAK and stores nothing.
class CZrgOutputPoint : public CUartOutputPoint, public CMsgPFETick::CMsgPFETickReceiver {
public:
    static constexpr std::size_t kMaxDownloadBytes = 65536;

    enum class Mode { Bootloader, Application };

    CZrgOutputPoint();

    const char* getClassName() const override { return "ZrgOutputPoint"; }
    // Stops the measurement and frees the transmit buffer; the received
    // bytes stay, a pending read is forgotten.
    bool close() override;

    // One frame while the measurement runs, under the writer's lock, which
    // guards the foot's state (synchronous, on the emulator's thread).
    void onMsgPFETick(const CMsgPFETick& message) override;
    bool isTimeDriven() const override { return true; }
    // While the measurement runs.
    bool needsTicks() override { return m_measuring.load(); }

    // Under the network lock: never called under the reader's.
    Peer getPeer() override { return isConnected() ? Peer::Present : Peer::Absent; }

    Mode getMode() const { return m_mode; }
    double getLedState() const { return m_led; }
    bool isMeasuring() const { return m_measuring.load(); }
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
    // Under the writer's lock.
    void startMeasurement();
    void stopMeasurement();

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
    // Written under the writer's lock; the emulator asks it after each tick.
    std::atomic<bool> m_measuring{false};
    Mode m_mode{Mode::Bootloader};
    std::uint16_t m_address{0};
    // The word address of the first downloaded byte.
    std::uint16_t m_firstAddress{0};
    std::size_t m_readPosition{0};
};

}  // namespace PFE
