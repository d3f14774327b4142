// Fuzz target: the stitch-regulator foot's movement telegrams while sewing, read by the regulation on a test UART point, on the manual clock.

#include "ZrgFuzzLink.h"

#include "ASL/CAslConfigurations.h"
#include "ASL/CGetSensorData.h"
#include "ASL/CZrgVersions.h"
#include "oxf/OMClock.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The regulation's settings as the shipped configuration gives them.
void configure(ASL::CAslConfigurations& configuration)
{
    configuration.values().stitchLengthMin = 1000;
    configuration.values().stitchLengthMax = 4000;
    configuration.values().onStreamErrorRetryCounterMax = 2;
    ASL::CGetSensorDataConfig::SValues& v = configuration.sensorDataValues();
    v.boostStartOffsetBaseMode1 = 15.0F;
    v.boostStartOffsetBaseMode2 = 15.0F;
    v.boostStartOffsetDyn = 1.0F;
    v.boostOffsetReduction = 0.5F;
    v.filterDefaultLenMode1 = 8;
    v.filterDefaultLenMode2 = 4;
    v.boostStartStopDetect = 3;
    v.baseResolution = 0.02F;
    v.machineDelayTimeQuad = 0.0F;
    v.speedSwitchToShotMode = 150;
    v.speedSwitchToContMode = 250;
    v.ssuSwitchOffSpeed = 0.1F;
    v.maxSpeedMainDrive = 1000;
    v.minSpeedMainDrive = 100;
    v.speedChangeHysteresis = 20;
    v.telegramValid = 1.75F;
}

// The link with the regulation on it, made once for the whole run.
struct SRegulation : zrgfuzz::SLink {
    SRegulation() : SLink(configure)
    {
        start([this] {
            sensor = new ASL::CGetSensorData(*reader, *writer);
            sensor->setStitchLengthLimits(&configuration);
            configuration.setSensorDataUser(sensor);
            sensor->setVersions(&versions);
        });
    }

    ASL::CZrgVersions versions;
    ASL::CGetSensorData* sensor{nullptr};
};

// What the regulation holds must stay a speed the main drive can take.
void checkState(const ASL::CGetSensorData& sensor)
{
    const float mean = sensor.getMeanSpeed();
    if (!std::isfinite(mean) || mean < 0.0F || !std::isfinite(sensor.getBoost())) {
        std::abort();
    }
    const std::uint32_t ceiling =
        std::max({sensor.getCurrentMaxSpeed(), sensor.getMinSpeed(), ASL::CGetSensorData::kSlowSpeed});
    if (sensor.getLastSpeedSent() > ceiling) {
        std::abort();
    }
}

}  // namespace

// The input: a settings byte (shot mode, switch-off, regulation on, the
// sensor resolutions), two bytes of stitch length in 10 µm; then steps, each
// a control byte: its low two bits 0 are a shaft window (the next byte's
// value modulo 3), otherwise one reading of a telegram whose bytes follow in
// as many pieces as the control byte's upper bits say; a reading the input
// cannot complete waits until it times out. Every reading must end with
// exactly one client callback, and nothing follows its end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SRegulation* const regulation = new SRegulation();
    if (size < 3) {
        return 0;
    }
    const std::uint8_t settings = data[0];
    const auto length = static_cast<std::uint32_t>((data[1] << 8U) | data[2]) * 10U;
    ASL::CGetSensorData& sensor = *regulation->sensor;
    regulation->runner->post([&] {
        static constexpr float kResolutions[] = {0.0F, 0.02F, 0.5F, 3.0F};
        regulation->versions.setSensorResolutionX(kResolutions[(settings >> 3U) % 4U]);
        regulation->versions.setSensorResolutionY(kResolutions[(settings >> 5U) % 4U]);
        sensor.setShotModeEnabled((settings & 1U) != 0);
        sensor.setSwitchOffEnabled((settings & 2U) != 0);
        sensor.setStitchLength(length);
        sensor.init();
        if ((settings & 4U) != 0) {
            sensor.enableRegulation();
        } else {
            sensor.disableRegulation();
        }
    });
    SRegulation::settle();

    std::size_t position = 3;
    // Bounded: every reading needs input or ends by a time-out.
    for (int step = 0; step < 2000 && position < size; ++step) {
        const std::uint8_t control = data[position++];
        if ((control & 3U) == 0) {
            const std::uint16_t window = position < size ? data[position++] % 3U : 0U;
            sensor.positionReached(window);
            continue;
        }
        regulation->client.m_ends = 0;
        regulation->runner->post([&] { regulation->commandRunner->addToCmdList(&sensor, &regulation->client); });
        SRegulation::settle();
        const std::size_t pieces = 1U + (control >> 2U) % 3U;
        for (int round = 0; round < 100 && regulation->client.m_ends == 0; ++round) {
            if (position < size) {
                const std::size_t piece = std::min<std::size_t>((3U + pieces - 1U) / pieces, size - position);
                regulation->point.deviceSends(std::string(reinterpret_cast<const char*>(data) + position, piece));
                position += piece;
            } else {
                OMClock::advance(ASL::CGetSensorData::kTelegramTimeoutMs + 100);
            }
            SRegulation::settle();
        }
        OMClock::advance(ASL::CGetSensorData::kTelegramTimeoutMs * 4);
        SRegulation::settle();
        if (regulation->client.m_ends != 1) {
            std::abort();
        }
        regulation->runner->post([&] { checkState(sensor); });
        SRegulation::settle();
    }
    // Nothing of this run is left for the next: stale bytes, the shaft's window.
    sensor.positionReached(0);
    regulation->runner->post([&] { regulation->point.close(); });
    SRegulation::settle();
    regulation->point.takeWritten();
    return 0;
}
