/*
 * Turns the start and stop calls of hammer mode into pulses on an output. Three pulsers count 10
 * ms timer ticks and write the level themselves; the fourth loads interval and weight into
 * hardware outputs during init and later just switches a mode output. init has to succeed first,
 * because it finds the outputs that start, tick and stop write to. The two pulsers with a
 * configured output also tell the drive when hammering begins and ends.
 */
#include "UMS/CHammerPulsers.h"

#include "IOPI/IDigitalOutput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace UMS {

namespace {

constexpr const char* kCHammerPulsersSource = "CHammerObserver";

// Opens, writes and closes one of the hardware pulser's setting outputs.
bool writeSetting(const char* name, std::uint32_t value)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (points == nullptr || !points->existsIOPoint(name)) {
        return false;
    }
    IOPI::IDigitalOutput* output = IOPI::toDigitalOutput(points->getIOPoint(name));
    if (output == nullptr) {
        return false;
    }
    output->open();
    output->write(value);
    output->close();
    return true;
}

}  // namespace

void IPulser::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("IntervalMs", m_intervalMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WeightMs", m_weightMs, false));
}

void IPulser::drive(IOPI::IDigitalOutput* output, bool on)
{
    output->write(static_cast<std::uint32_t>(on ? output->getMaxRange() : output->getMinRange()));
}

IOPI::IDigitalOutput* IPulser::findOutput(const std::string& name)
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    // An empty name, as left by an unset attribute, gives null like an unknown one, so init fails
    // and the pulser is not used.
    if (points == nullptr || name.empty() || !points->existsIOPoint(name.c_str())) {
        return nullptr;
    }
    return IOPI::toDigitalOutput(points->getIOPoint(name.c_str()));
}

void CSoftwarePulser::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    tick();
}

// Without a timer the failure is only traced: start still runs to its end, but tick is never
// called.
void CSoftwarePulser::startTicking()
{
    if (!startTimerPeriodic(kTickMs)) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault, "Hammer pulser: no timer, no pulses");
    }
}

bool CPulseByBrake::init()
{
    m_output = findOutput("doMainMotorBrake");
    return m_output != nullptr;
}

// Writes nothing itself; the first level goes out with the first tick, 10 ms later.
void CPulseByBrake::start()
{
    m_counter = 0;
    startTicking();
}

void CPulseByBrake::tick()
{
    // The counter advances before the test, and the interval is rounded up to whole ticks. With 43
    // and 15 the counter runs 10, 20, 30, 40, then 50 becomes 0: off at 0 and 10, on at 20, 30 and
    // 40, so 30 ms on in every 50 ms.
    m_counter += kTickMs;
    if (m_counter >= m_intervalMs) {
        m_counter = 0;
    }
    if (VXK_CHECK(m_output != nullptr, kCHammerPulsersSource, 232)) {
        drive(m_output, m_counter >= m_weightMs);
    }
}

void CPulseByBrake::stop()
{
    // The timer goes first, since a tick after the write below could switch the brake output on
    // again.
    stopTimer();
    if (VXK_CHECK(m_output != nullptr, kCHammerPulsersSource, 284)) {
        drive(m_output, false);
    }
}

void CPulseByDigitalOut::describe(SERI::ISerContext& context)
{
    IPulser::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DigitalOut", m_outputName, false));
}

bool CPulseByDigitalOut::init()
{
    VXK_CHECK(IOPI::IIOPointMGR::getInstance() != nullptr, kCHammerPulsersSource, 341);
    m_output = findOutput(m_outputName);
    return m_output != nullptr;
}

void CPulseByDigitalOut::start()
{
    // The drive enters its hammer state before the first pulse, and stop() releases it only after
    // the output is off.
    if (m_drive != nullptr) {
        m_drive->startHammer();
    }
    m_counter = 0;
    startTicking();
}

void CPulseByDigitalOut::tick()
{
    m_counter += kTickMs;
    if (m_counter >= m_intervalMs) {
        m_counter = 0;
    }
    if (VXK_CHECK(m_output != nullptr, kCHammerPulsersSource, 309)) {
        drive(m_output, m_counter >= m_weightMs);
    }
}

void CPulseByDigitalOut::stop()
{
    stopTimer();
    if (VXK_CHECK(m_output != nullptr, kCHammerPulsersSource, 375)) {
        drive(m_output, false);
    }
    if (m_drive != nullptr) {
        m_drive->stopHammer();
    }
}

void CPulseByDigitalOutEnable::describe(SERI::ISerContext& context)
{
    IPulser::describe(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DigitalOut", m_outputName, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Enable", m_enableName, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("DelayMs", m_delayMs, false));
}

bool CPulseByDigitalOutEnable::init()
{
    VXK_CHECK(IOPI::IIOPointMGR::getInstance() != nullptr, kCHammerPulsersSource, 461);
    m_output = findOutput(m_outputName);
    m_enable = findOutput(m_enableName);
    // The enable output must be found, available and opened, while the pulse output only has to
    // exist. The order of the tests keeps a null enable from being used.
    return m_output != nullptr && m_enable != nullptr && m_enable->isAvailable() && m_enable->open();
}

// Switches the enable output on first, then arms the delay, and holds the pulse output on until
// ticks take over. With a delay of 10 ms the first tick comes about 20 ms after the start.
void CPulseByDigitalOutEnable::start()
{
    if (!VXK_CHECK(m_output != nullptr, kCHammerPulsersSource, 495)) {
        return;
    }
    if (m_enable != nullptr) {
        drive(m_enable, true);
    }
    m_delaying = true;
    // A negative configured delay counts as 0; cast unclamped, it would become a huge unsigned
    // wait.
    if (!startTimerOnce(static_cast<std::uint32_t>(std::max(m_delayMs, 0)))) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault, "Hammer pulser: no timer, no pulses");
    }
    if (m_drive != nullptr) {
        m_drive->startHammer();
    }
    drive(m_output, true);
}

// One callback serves two timers, and m_delaying tells them apart: the first call ends the delay
// and starts the periodic ticks, later calls go on to tick().
void CPulseByDigitalOutEnable::onTimer(const MSGI::CMsgTimer& message)
{
    if (!m_delaying) {
        CSoftwarePulser::onTimer(message);
        return;
    }
    m_delaying = false;
    stopTimer();
    m_counter = 0;
    startTicking();
}

void CPulseByDigitalOutEnable::tick()
{
    // Here the pulse leads the interval, unlike in the other two pulsers, and the counter advances
    // after the write. With 43 and 15 it is on at 0 and 10, off at 20, 30 and 40, so 20 ms on in
    // every 50 ms.
    if (m_counter >= m_intervalMs) {
        m_counter = 0;
    }
    drive(m_output, m_counter <= m_weightMs);
    m_counter += kTickMs;
}

void CPulseByDigitalOutEnable::stop()
{
    stopTimer();
    m_delaying = false;
    if (!VXK_CHECK(m_output != nullptr, kCHammerPulsersSource, 518)) {
        return;
    }
    // Undoes start() from the inside out: pulse output off, drive released, enable output off
    // last.
    drive(m_output, false);
    if (m_drive != nullptr) {
        m_drive->stopHammer();
    }
    if (m_enable != nullptr) {
        drive(m_enable, false);
    }
}

bool CPulseByFpga::init()
{
    if (!VXK_CHECK(IOPI::IIOPointMGR::getInstance() != nullptr, kCHammerPulsersSource, 109)) {
        return false;
    }
    m_mode = findOutput("doPWMHammerMode5");
    if (m_mode != nullptr && m_mode->isAvailable()) {
        m_mode->open();
    }
    // Every setting is written, whichever is missing.
    const bool intervalLow = writeSetting("doPWMHammerIntervalL", lowByte(m_intervalMs));
    // 43 ms gives 43 * 66000 / 4096 = 692, written as low byte 180 and high byte 2; 15 ms gives
    // 241, written as 241 and 0.
    const bool intervalHigh = writeSetting("doPWMHammerIntervalH", highByte(m_intervalMs));
    const bool weightLow = writeSetting("doPWMHammerWeightL", lowByte(m_weightMs));
    const bool weightHigh = writeSetting("doPWMHammerWeightH", highByte(m_weightMs));
    return m_mode != nullptr && intervalLow && intervalHigh && weightLow && weightHigh;
}

// Interval and weight were written by init, so a change to them afterwards has no effect until
// init runs again.
void CPulseByFpga::start()
{
    if (VXK_CHECK(m_mode != nullptr, kCHammerPulsersSource, 200)) {
        m_mode->write(1);
    }
}

void CPulseByFpga::stop()
{
    if (VXK_CHECK(m_mode != nullptr, kCHammerPulsersSource, 207)) {
        m_mode->write(0);
    }
}

}  // namespace UMS
