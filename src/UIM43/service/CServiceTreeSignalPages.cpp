// The eleven sensor pages of one family in the service page deck: the title, one picture (or, on "3h Light Barrier
// Console Motor", the test key), the always-shown OK and ESC, and the readings bound to the machine's parameters;
// most of them start the sensor test of their sub mode each time they show.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

// `SRC_VALUE`, `VXK_PRESSER_FOOT_IS_UP`, `VXK_BOBBIN_WINDER_IS_ACTIVATED`,
// `VXK_THREADER_IS_ACTIVATED`, `VXK_PRESSER_FOOT_POSITION`,
// `VXK_UPPER_FEED_IS_ACTIVATED` and `VXK_PFP_SENSOR_RESOLUTION`.
constexpr std::int32_t kSignalValueId = 175;
constexpr std::int32_t kFootUpId = 54;
constexpr std::int32_t kBobbinWinderOnId = 181;
constexpr std::int32_t kThreaderOnId = 184;
constexpr std::int32_t kFootPositionId = 313;
constexpr std::int32_t kDualFeedOnId = 325;
constexpr std::int32_t kFootResolutionId = 500;
// The components whose sensors pages 61 (the console motor's light barrier)
// and 63 (the presser foot pressure motor's overlift switch) read.
constexpr const char* kConsoleMotorComponent = "CNS";
constexpr const char* kFootPressureComponent = "PFP";

// One reading of a sensor page: its place, look and parameter.
struct SReading {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;
    const char* look;
    std::int32_t parameterId;
};

// One sensor page: its sub mode, title, picture panel (null: none; page 61
// has its test key instead, after the readings), whether it starts its test
// as it shows, and its readings in their order.
struct SSignalPage {
    std::int32_t subMode;
    const char* title;
    const char* picture;
    bool startOnShow;
    std::array<SReading, 3> readings;
    std::size_t readingCount;
};

constexpr SReading kSignal{18, 128, 441, 58, "styleValueSignal", kSignalValueId};

constexpr std::array<SSignalPage, 11> kSignalPages{{
    {servicemode::kSensorTTAPosition,
     "styleTitle3cLightBarrierThreadTension",
     "styleTile3cLightBarrier",
     true,
     {kSignal},
     1},
    {servicemode::kSensorCNSPosition, "styleTitle3hLightBarrierConsoleMotor", nullptr, false, {kSignal}, 1},
    {servicemode::kSensorKneeLever, "styleTitle3hKneeLeverSwitch", "styleTile3hKneeLever", true, {kSignal}, 1},
    {servicemode::kSensorPFPOverlift,
     "styleTitle3bOverliftPresserFootSwitch",
     "styleTile3bOverliftFoot",
     true,
     {{{18, 113, 441, 46, "styleValueSignal", kSignalValueId},
       {18, 164, 210, 46, "styleValueMm", kFootPositionId},
       {249, 164, 210, 46, "styleValueResolution", kFootResolutionId}}},
     3},
    {servicemode::kSensorLowerSwivelPosition,
     "styleTitle3eLowerSwivelPosition",
     "styleTile3eLowerSwivel",
     true,
     {kSignal},
     1},
    {servicemode::kSensorBobbinWinderSwitch,
     "styleTitle3gBobbinWinderSwitch",
     "styleTile3gBobbinWinder",
     true,
     {{{179, 128, 119, 58, "styleIndicatorBobbinWinder", kBobbinWinderOnId}}},
     1},
    {servicemode::kSensorPFPPosition,
     "styleTitlePresserFootPosition",
     "styleTilePresserFootPosition",
     false,
     {{{18, 128, 441, 58, "styleValueSignalPresserFoot", kFootUpId}}},
     1},
    {servicemode::kSensorThreader,
     "styleTitle3aThreaderSwitch",
     "styleTile3aThreader",
     true,
     {{{18, 128, 441, 58, "styleValueSignal", kThreaderOnId}}},
     1},
    {servicemode::kSensorBobbinCaseCoverPosition,
     "styleTitle3lBobbinCaseCoverPosition",
     "styleTile3lBobbinCaseCover",
     true,
     {kSignal},
     1},
    {servicemode::kSensorHookSwingPosition,
     "styleTitle3jHookSwingPosition",
     "styleTile3jHookSwing",
     true,
     {kSignal},
     1},
    {servicemode::kSensorUFYSwitch,
     "styleTitle3eDualFeedSwitch",
     "styleTile3eDualFeed",
     false,
     {{{18, 114, 441, 58, "styleIndicatorDualFeedDetection", kDualFeedOnId},
       {18, 177, 441, 43, "styleValueMmFootPicture", kFootPositionId}}},
     2},
}};

// The optional part a page's readings belong to; null: the machine's own.
const char* sensorPart(std::int32_t subMode)
{
    if (subMode == servicemode::kSensorCNSPosition) {
        return kConsoleMotorComponent;
    }
    return subMode == servicemode::kSensorPFPOverlift ? kFootPressureComponent : nullptr;
}

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildSignalPage(std::int32_t subMode)
{
    const SSignalPage* sensor = nullptr;
    for (const SSignalPage& one : kSignalPages) {
        if (one.subMode == subMode) {
            sensor = &one;
        }
    }
    if (sensor == nullptr) {
        return emptyCard();
    }
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    if (sensor->startOnShow) {
        autoStart(page);
    }
    titleBar(page, sensor->title);
    if (sensor->picture != nullptr) {
        picturePanel(page, sensor->picture);
    }
    okButton(page);
    pageEscButton(page);
    const char* const part = sensorPart(sensor->subMode);
    for (std::size_t k = 0; k < sensor->readingCount; ++k) {
        const SReading& reading = sensor->readings[k];
        if (part == nullptr) {
            CTreeBuilder::attach(page, parameterPanel(reading.x, reading.y, reading.width, reading.height, reading.look,
                                                      reading.parameterId));
            continue;
        }
        // The readings of a part show only on a machine that has it; without
        // it each field stays without a reading (no other test's value shows
        // there), and the test says why.
        auto* const present = new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(part));
        auto* const deck = CTreeBuilder::shape(
            new UIF::CUIFCardDeck(reading.x, reading.y, reading.width, reading.height, present), nullptr, true);
        CTreeBuilder::rangeDeck(deck, 2);
        CTreeBuilder::attach(deck, panel(0, 0, reading.width, reading.height, reading.look));
        CTreeBuilder::attach(deck,
                             parameterPanel(0, 0, reading.width, reading.height, reading.look, reading.parameterId));
        CTreeBuilder::attach(page, deck);
    }
    if (sensor->subMode == servicemode::kSensorPFPOverlift) {
        // Its test ends by itself on this machine: the status line says why.
        statusBar(page);
    }
    if (sensor->subMode == servicemode::kSensorCNSPosition) {
        // The light barrier's test is started and stopped by its key alone.
        statusBar(page);
        testButton(page, "styleStartStopKey3hLightBarrierConsoleMotor");
    }
    return page;
}

}  // namespace UIM43
