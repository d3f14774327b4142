// A named position window of the main shaft as the window encoder manager keeps it: its bounds, its test and its times.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace IOPI {
class IDigitalOutput;
}

namespace UMS {

class CMinTimeCB;
class CWindowCB;
class CWindowEncoderManager;

// Positions are encoder increments below the encoder size N; a window holds
// Start..Stop, both ends included, wrapping over 0 when Start > Stop.
class CManager2Encoder : public SERI::IComplexType {
public:
    static constexpr std::int32_t kUnlimitedSpeed = 2147483647;
    static constexpr std::uint32_t kUnlimitedTimeUs = 0x7FFFFFFF;
    // The encoder size taken without a manager.
    static constexpr std::uint32_t kDefaultEncoderSize = 144;

    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Binds the window to its manager under its name and computes its length.
    virtual void init(CWindowEncoderManager* manager, const std::string& name);
    virtual bool isInWindow() const { return m_inWindow; }
    virtual std::int32_t getMaxSpeed() const { return kUnlimitedSpeed; }
    // The expected time in µs in the window at `rpm`.
    virtual std::uint32_t windowTimeAtSpeed(std::int32_t rpm) const;
    virtual void setMaxSpeed(std::int32_t /*rpm*/, bool /*useBrake*/) {}
    virtual void setMinWindowTime(std::uint32_t /*us*/, bool /*useBrake*/, bool /*absolute*/) {}
    bool getUseBrake() const { return m_useBrake; }
    // The shaft crossed the edge at `position` (on the drive's thread).
    virtual void onEdge(std::uint32_t /*position*/, bool /*positive*/) {}
    // Crossings were lost: the next edge takes the shaft's position afresh,
    // whatever the window held.
    virtual void forgetState() {}
    // The first receiver hooks the window to its edges; with `notifyNow`
    // the state is sent at once (to every receiver) when it is known.
    virtual void addReceiver(CWindowCB* receiver, bool notifyNow);
    // The last receiver unhooks it. False when `receiver` was not there.
    virtual bool removeReceiver(CWindowCB* receiver);
    // Drives the probe (when the window has one) to `inWindow`, then tells
    // every receiver.
    void notifyReceivers(bool inWindow, std::int32_t direction);
    void setProbe(IOPI::IDigitalOutput* probe) { m_probe = probe; }
    void setClientData(const void* clientData) { m_clientData = clientData; }
    std::size_t getReceiverCount() const { return m_receivers.size(); }

    // The window test of `position`.
    bool contains(std::uint32_t position) const;
    std::uint32_t getStart() const { return m_start; }
    std::uint32_t getStop() const { return m_stop; }
    std::uint32_t getLength() const { return m_length; }
    const std::string& getWindowName() const { return m_name; }
    std::uint32_t getMinWindowTimeUs() const { return m_minWindowTimeUs; }
    std::uint32_t getEncoderSize() const;
    // The position an edge at `position` reports: the one the shaft has just
    // entered (backward: the one below, N - 1 below 0).
    static std::uint32_t enteredPosition(std::uint32_t position, bool positive, std::uint32_t encoderSize);
    // length * 6000000 / (N * value) * 10, truncated; the rule both of the
    // window time at a speed and of the speed limit of a minimal time.
    static std::uint32_t timeOrSpeed(std::uint32_t length, std::uint32_t encoderSize, std::uint32_t value);

protected:
    CManager2Encoder() = default;
    // False (with an Error line) when Start or Stop is not below N.
    bool computeLength();
    // The manager's minimal-time callback, null without one.
    CMinTimeCB* getMinTimeCallback() const;

    bool m_inWindow{false};
    std::int32_t m_speedLimit{-1};
    std::uint32_t m_minWindowTimeUs{0};
    std::uint32_t m_windowTimeUs{0};
    bool m_active{false};
    std::uint32_t m_start{0};
    std::uint32_t m_stop{0};
    bool m_useBrake{false};
    std::string m_name;
    std::uint32_t m_length{0};
    CWindowEncoderManager* m_manager{nullptr};
    const void* m_clientData{nullptr};
    std::vector<CWindowCB*> m_receivers;
    IOPI::IDigitalOutput* m_probe{nullptr};
};

}  // namespace UMS
