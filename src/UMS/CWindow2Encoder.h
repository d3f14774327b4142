// The ordinary position window ("UMS_Window2Encoder": Start, Stop) with its minimal window time and speed limit.
#pragma once

#include "UMS/CManager2Encoder.h"

#include <optional>

namespace UMS {

class CEncoder2Window;

class CWindow2Encoder : public CManager2Encoder {
public:
    static constexpr const char* kClassName = "UMS_Window2Encoder";

    CWindow2Encoder() = default;
    // For tests and the manager's own windows.
    CWindow2Encoder(std::uint32_t start, std::uint32_t stop);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    // Also takes the edges at Start and at Stop + 1 (not for a full turn).
    void init(CWindowEncoderManager* manager, const std::string& name) override;
    void addReceiver(CWindowCB* receiver, bool notifyNow) override;
    bool removeReceiver(CWindowCB* receiver) override;
    // Tests the position the shaft entered and tells the receivers.
    void onEdge(std::uint32_t position, bool positive) override;
    void forgetState() override { m_synchronized = false; }

    // True for a window of the whole revolution: always in-window, never
    // hooked to an edge.
    bool isFullTurn() const { return m_length == getEncoderSize(); }
    std::int32_t getMaxSpeed() const override { return m_speedLimit; }
    std::uint32_t windowTimeAtSpeed(std::int32_t rpm) const override;
    // `absolute` false adds the manager's reaction time to a time other than 0.
    // An active window takes it at once, an inactive one keeps it for later.
    void setMinWindowTime(std::uint32_t us, bool useBrake, bool absolute) override;
    void setMaxSpeed(std::int32_t rpm, bool useBrake) override;
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The window time at the commanded speed, 0 without a minimal time.
    std::uint32_t getWindowTimeUs(std::int32_t commandedRpm) const;

private:
    // Reads the shaft's position and how many crossings were kept before
    // it (`CEncoderCrossings`): the position holds those already.
    bool readPositionBehindCrossings(std::uint32_t& position, std::uint64_t& keptBefore) const;
    void applyMinWindowTime();

    std::uint32_t m_pendingMinWindowTimeUs{0};
    // The state held is the shaft's (the manager was synchronised when the
    // window took it): an edge that leaves it unchanged is an Error line.
    bool m_synchronized{true};
    // The shaft's position a registration took the state from. The position's
    // producer publishes a new position before it keeps the crossing that
    // led there: an edge just armed by the registration may still be kept
    // for that very position, a crossing the state already holds.
    std::optional<std::uint32_t> m_positionTaken;
    // The crossings kept (by number) before a registration read the
    // position: between its arming of the edges and its reading, the shaft
    // may have crossed them and gone on. The position holds them, so they
    // do not reach this window.
    std::uint64_t m_keptBeforeRead{0};
    CEncoder2Window* m_startEdge{nullptr};
    CEncoder2Window* m_stopEdge{nullptr};
};

}  // namespace UMS
