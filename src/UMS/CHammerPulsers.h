// The pulsers of hammer mode: they drive the brake, a digital output or the hardware pulse generator in short pulses.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace IOPI {
class IDigitalOutput;
}

namespace UMS {

// The drive's side of hammer mode: the digital-output pulsers put the drive
// into its hammer states (reference speed 0) while they pulse.
class IHammerDrive {
public:
    virtual ~IHammerDrive() = default;
    virtual void startHammer() = 0;
    virtual void stopHammer() = 0;

protected:
    IHammerDrive() = default;
    IHammerDrive(const IHammerDrive&) = default;
    IHammerDrive& operator=(const IHammerDrive&) = default;
};

// "IntervalMs" (default 43) and "WeightMs" (15). `init` binds the outputs
// and answers whether the pulser can work; `start` and `stop` are called by
// the hammer observer on the main drive's thread, only after a true `init`.
class IPulser : public SERI::IComplexType {
public:
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    void describe(SERI::ISerContext& context) override;

    virtual bool init() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

    void setDrive(IHammerDrive* drive) { m_drive = drive; }
    std::uint32_t getIntervalMs() const { return m_intervalMs; }
    std::uint32_t getWeightMs() const { return m_weightMs; }

protected:
    // "On" and "off" are the output's upper and lower levels.
    static void drive(IOPI::IDigitalOutput* output, bool on);
    static IOPI::IDigitalOutput* findOutput(const std::string& name);

    std::uint32_t m_intervalMs{43};
    std::uint32_t m_weightMs{15};
    IHammerDrive* m_drive{nullptr};
};

// A pulser with its own 10 ms tick and a counter in ms. Made on the thread
// that receives its ticks.
class CSoftwarePulser : public IPulser, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kTickMs = 10;

    ~CSoftwarePulser() override { stopTimer(); }
    void onTimer(const MSGI::CMsgTimer& message) override;
    std::uint32_t getCounter() const { return m_counter; }

protected:
    virtual void tick() = 0;
    void startTicking();

    std::uint32_t m_counter{0};
};

// Pulses "doMainMotorBrake": on from WeightMs in each IntervalMs.
class CPulseByBrake final : public CSoftwarePulser {
public:
    static constexpr const char* kClassName = "UMS_CPulseByBrake";
    const char* getClassName() const override { return kClassName; }
    bool init() override;
    void start() override;
    void stop() override;

private:
    void tick() override;
    IOPI::IDigitalOutput* m_output{nullptr};
};

// Pulses the output "DigitalOut" names, with the drive in its hammer states.
class CPulseByDigitalOut final : public CSoftwarePulser {
public:
    static constexpr const char* kClassName = "UMS_CPulseByDigitalOut";
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    bool init() override;
    void start() override;
    void stop() override;

private:
    void tick() override;
    std::string m_outputName;
    IOPI::IDigitalOutput* m_output{nullptr};
};

// As `CPulseByDigitalOut`, with an enable output switched on first and the
// pulses starting DelayMs later.
class CPulseByDigitalOutEnable final : public CSoftwarePulser {
public:
    static constexpr const char* kClassName = "UMS_CPulseByDigitalOutEnable";
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    bool init() override;
    void start() override;
    void stop() override;
    void onTimer(const MSGI::CMsgTimer& message) override;

private:
    void tick() override;
    std::string m_outputName;
    std::string m_enableName;
    std::int32_t m_delayMs{10};
    bool m_delaying{false};
    IOPI::IDigitalOutput* m_output{nullptr};
    IOPI::IDigitalOutput* m_enable{nullptr};
};

// The pulses come from the hardware: `init` writes interval and weight in
// units of 4096/66000 ms, `start` and `stop` switch "doPWMHammerMode5".
class CPulseByFpga final : public IPulser {
public:
    static constexpr const char* kClassName = "UMS_CPulseByFpga";
    const char* getClassName() const override { return kClassName; }
    bool init() override;
    void start() override;
    void stop() override;

    // The low and the high byte written for `ms`.
    static std::uint32_t lowByte(std::uint32_t ms) { return ((ms * 66000U) >> 12) & 0xFFU; }
    static std::uint32_t highByte(std::uint32_t ms) { return (ms * 66000U) >> 20; }

private:
    IOPI::IDigitalOutput* m_mode{nullptr};
};

}  // namespace UMS
