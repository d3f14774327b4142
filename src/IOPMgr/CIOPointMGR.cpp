#include "IOPMgr/CIOPointMGR.h"

#include "IOPI/IGraphicScreen.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>

namespace IOPMgr {

namespace {

constexpr const char* kCIOPointMGRSource = "CIOPointMGR";

void traceIOPointMGR(std::int32_t level, const std::string& text)
{
    TCSI::trace(TCSI::Channel::IOPMgr, level, TCSI::kDefault, text);
}

// The names the deprecated getters serve, by index (spelled as the points
// are registered).
constexpr std::array<const char*, 8> kAnalogInputs{"aiFootControl",    "aiSsuSlider",
                                                   "aiMainMotorSpeed", "aiMainMotorCurrent",
                                                   "aiTemperature",    "eAI_PresserFootPressureSensor",
                                                   "aiTouchX",         "aiTouchY"};
constexpr std::array<const char*, 6> kAnalogOutputs{"eAO_MainMotorSpeed",
                                                    "aoBobbinWinder",
                                                    "eAO_BacklightBrightness",
                                                    "eAO_DisplayContrast",
                                                    "eAO_LengthMeasurementSystemChannelA",
                                                    "eAO_LengthMeasurementSystemChannelB"};
constexpr std::array<const char*, 2> kAsyncSerialIOs{"eASIO_Monitor", "eASIO_EmbroideryModule"};
constexpr std::array<const char*, 2> kHardwareTimers{"eHT_FfyStepper", "eHT_NpxStepper"};
constexpr std::array<const char*, 3> kSteppers{"eST_FabricFeedY", "eST_NeedlePositionX", "eST_ThreadTension"};
constexpr std::array<const char*, 4> kUartDevices{"eUART_Embroidery", "eUART_StitchRegulator", "eUART_Monitor",
                                                  "eUART_HID"};
constexpr std::array<const char*, 40> kDigitalInputs{"eDI_AbsoluteMaschinePosition",
                                                     "eDI_MaschinePositionABSignals",
                                                     "eDI_SecurityCircuit",
                                                     "eDI_PresserFootLowering",
                                                     "eDI_FeedDogLowering",
                                                     "eDI_FootControlSensorConnected",
                                                     "eDI_UpperThreadObserver",
                                                     "eDI_ManualIncrementEncoderStitchWidth",
                                                     "eDI_ManualIncrementEncoderStitchLength",
                                                     "eDI_StartStopBotton",
                                                     "eDI_BobbinWinderSwitch",
                                                     "eDI_KeyInput",
                                                     "eDI_TouchPressed",
                                                     "eDI_LengthMeasurementSystem",
                                                     "eDI_PcCardDetect",
                                                     "eDI_LengthMeasurementSignalAB",
                                                     "eDI_NeedleThreaderSensor",
                                                     "eDI_SCMotorStopCtrl",
                                                     "eDI_SCFootControlActive",
                                                     "eDI_SCKeySenseActive",
                                                     "eDI_OM3Detect",
                                                     "eDI_MainDriveSpeed",
                                                     "eDI_MainDriveDirection",
                                                     "eDI_PowerDownDetection",
                                                     "eDI_DriveSpeedTimeout",
                                                     "eDI_LowerThreadObserverCounter",
                                                     "eDI_LowerThreadObserverSignal",
                                                     "eDI_KeyInput2",
                                                     "eDI_PresserFootPositionEncoder",
                                                     "eDI_PresserFoot10_5mm",
                                                     "eDI_CalibrationPosTTS",
                                                     "eDI_ThreadTakingSignal",
                                                     "eDI_CalibrationPosCNS",
                                                     "eDI_HookSwingPosition",
                                                     "eDI_BobbinCaseSwivel",
                                                     "eDI_UpperThreadObserverCounter",
                                                     "eDI_UpperThreadObserverCounterMin",
                                                     "eDI_UpperThreadObserverCounterMax",
                                                     "eDI_PresserFootPositionCounter",
                                                     "eDI_LowerSwivelSensor"};
constexpr std::array<const char*, 28> kDigitalOutputs{"eDO_FfyStepper",
                                                      "eDO_NpxStepper",
                                                      "eDO_TTAStepper",
                                                      "eDO_FlipFlop",
                                                      "eDO_Brake",
                                                      "eDO_LcdOn",
                                                      "eDO_TouchControls",
                                                      "eDO_SewingLightOn",
                                                      "eDO_BeeperOn",
                                                      "eDO_SCFlipFlop",
                                                      "eDO_SCMonoFlop",
                                                      "eDO_NpxCurrent",
                                                      "eDO_MainMachineDirection",
                                                      "eDO_UpperThreadClamp",
                                                      "eDO_TestPoint9",
                                                      "eDO_TestPoint14",
                                                      "eDO_TestPoint15",
                                                      "eDO_NbcPower",
                                                      "eDO_NbcDirection",
                                                      "eDO_NbcCurrent",
                                                      "eDO_LengthMeasurementFilter",
                                                      "eDO_USBSlaveDetect",
                                                      "eDO_RotaryHookSelect",
                                                      "eDO_SecurityCircuitActivate",
                                                      "eDO_UpperThreadObserverEncoderReset",
                                                      "eDO_EFControlEnable",
                                                      "eDO_EFControlREPosition",
                                                      "eDO_EFControlFEPosition"};

template <std::size_t N> std::int32_t sizeOf(const std::array<const char*, N>& /*table*/)
{
    return static_cast<std::int32_t>(N);
}

}  // namespace

CIOPointMGR::~CIOPointMGR() = default;

IOPI::IIOPoint* CIOPointMGR::getByIndex(const char* getter, const char* const* table, std::int32_t size,
                                        std::int32_t index, std::int32_t assertionId, bool deprecationLine)
{
    if (!VXK_CHECK(index >= 0 && index < size, kCIOPointMGRSource, assertionId)) {
        return nullptr;
    }
    const char* name = table[index];
    if (deprecationLine) {
        traceIOPointMGR(TCSI::kError, std::string("Deprecated Method ") + getter + ": " + name);
    }
    return getIOPoint(name);
}

IOPI::IIOPoint* CIOPointMGR::getDeprecated(const char* getter, const char* name, bool lookUpFirst)
{
    IOPI::IIOPoint* point = nullptr;
    if (lookUpFirst) {
        point = getIOPoint(name);
    }
    traceIOPointMGR(TCSI::kError, std::string("Deprecated Method ") + getter + ": " + name);
    if (!lookUpFirst) {
        point = getIOPoint(name);
    }
    return point;
}

IOPI::IAnalogInput* CIOPointMGR::getAnalogInput(std::int32_t index)
{
    return IOPI::toAnalogInput(
        getByIndex("getAnalogInput", kAnalogInputs.data(), sizeOf(kAnalogInputs), index, 301, true));
}

IOPI::IAnalogOutput* CIOPointMGR::getAnalogOutput(std::int32_t index)
{
    return IOPI::toAnalogOutput(
        getByIndex("getAnalogOutput", kAnalogOutputs.data(), sizeOf(kAnalogOutputs), index, 302, true));
}

IOPI::IAsyncSerialInputOutput* CIOPointMGR::getAsyncSerialIO(std::int32_t index)
{
    return IOPI::toAsyncSerialIO(
        getByIndex("getAsyncSerialIO", kAsyncSerialIOs.data(), sizeOf(kAsyncSerialIOs), index, 303, false));
}

IOPI::IDigitalInput* CIOPointMGR::getDigitalInput(std::int32_t index)
{
    return IOPI::toDigitalInput(
        getByIndex("getDigitalInput", kDigitalInputs.data(), sizeOf(kDigitalInputs), index, 304, true));
}

IOPI::IDigitalOutput* CIOPointMGR::getDigitalOutput(std::int32_t index)
{
    return IOPI::toDigitalOutput(
        getByIndex("getDigitalOutput", kDigitalOutputs.data(), sizeOf(kDigitalOutputs), index, 305, true));
}

std::string CIOPointMGR::getFirstIOPointName()
{
    {
        BTI::CMutexGuard lock(m_mutex);
        m_cursors[std::this_thread::get_id()].reset();
    }
    return getNextIOPointName();
}

IOPI::IHardwareTimer* CIOPointMGR::getHardwareTimer(std::int32_t index)
{
    return IOPI::toHardwareTimer(
        getByIndex("getHardwareTimer", kHardwareTimers.data(), sizeOf(kHardwareTimers), index, 306, true));
}

IOPI::IIOPoint* CIOPointMGR::getIOPoint(const std::string& name)
{
    SEntry entry;
    {
        BTI::CMutexGuard lock(m_mutex);
        const auto found = m_points.find(name);
        if (found != m_points.end()) {
            entry = found->second;
        }
    }
    if (entry.point == nullptr) {
        traceIOPointMGR(TCSI::kWarning, "Unregistred IO-Point '" + name + "' requested!");
        return nullptr;
    }
    if (entry.legacy) {
        traceIOPointMGR(TCSI::kError, "Use of Legacy IO-Point '" + name + "'");
    }
    return entry.point;
}

IOPI::IIicDevice* CIOPointMGR::getIicDevice()
{
    return IOPI::toIicDevice(getDeprecated("getIicDevice", "IO_IicDevice", true));
}

IOPI::IMachinePosition* CIOPointMGR::getMachinePosition()
{
    return IOPI::toMachinePosition(getDeprecated("getMachinePosition", "IO_MachinePosition", true));
}

std::string CIOPointMGR::getNextIOPointName()
{
    BTI::CMutexGuard lock(m_mutex);
    const auto cursor = m_cursors.find(std::this_thread::get_id());
    if (cursor == m_cursors.end()) {
        return {};
    }
    auto entry = cursor->second ? m_points.upper_bound(*cursor->second) : m_points.begin();
    while (entry != m_points.end() && entry->second.legacy) {
        ++entry;
    }
    if (entry == m_points.end()) {
        m_cursors.erase(cursor);
        return {};
    }
    cursor->second = entry->first;
    return entry->first;
}

IOPI::ISpeedMeasuring* CIOPointMGR::getSpeedMeasuring()
{
    return IOPI::toSpeedMeasuring(getDeprecated("getSpeedMeasuring", "IO_SpeedMeasuring", true));
}

IOPI::IStepper* CIOPointMGR::getStepper(std::int32_t index)
{
    return IOPI::toStepper(getByIndex("getStepper", kSteppers.data(), sizeOf(kSteppers), index, 307, true));
}

IOPI::ITouch* CIOPointMGR::getTouch()
{
    return IOPI::toTouch(getDeprecated("getTouch", "IO_Touch", false));
}

IOPI::IUartDevice* CIOPointMGR::getUartDevice(std::int32_t index)
{
    return IOPI::toUartDevice(getByIndex("getUartDevice", kUartDevices.data(), sizeOf(kUartDevices), index, 308, true));
}

IOPI::IWatchDog* CIOPointMGR::getWatchDog()
{
    return IOPI::toWatchDog(getDeprecated("getWatchDog", "IO_WatchDog", true));
}

bool CIOPointMGR::existsIOPoint(const std::string& name)
{
    BTI::CMutexGuard lock(m_mutex);
    return m_points.find(name) != m_points.end();
}

void CIOPointMGR::registerIOPoint(const std::string& name, IOPI::IIOPoint* point, bool legacy)
{
    bool inserted = false;
    {
        BTI::CMutexGuard lock(m_mutex);
        inserted = m_points.emplace(name, SEntry{legacy, point}).second;
    }
    VXK_CHECK(inserted, kCIOPointMGRSource, 212);
}

void CIOPointMGR::registerIOPoint(const std::string& name, IOPI::IIOPoint* point)
{
    registerIOPoint(name, point, false);
}

bool CIOPointMGR::unregisterIOPoint(const std::string& name)
{
    BTI::CMutexGuard lock(m_mutex);
    return m_points.erase(name) == 1;
}

IOPI::IGraphicScreen* CIOPointMGR::getGraphicScreen()
{
    return IOPI::toGraphicScreen(getDeprecated("getGraphicScreen", IOPI::IGraphicScreen::kPointName, false));
}

}  // namespace IOPMgr
