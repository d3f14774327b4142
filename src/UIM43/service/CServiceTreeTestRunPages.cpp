// The actuator test-run pages of the service page deck: "6m Start/Stop Unit" (the main motor, started as the page
// shows, with its power and speed) and the six pages of one form for the stepping motors, the basting solenoid and
// the bobbin winder.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"

#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

// `SRC_MAIN_MOTOR_POWER` and `VXK_CURRENT_SPEED`.
constexpr std::int32_t kMotorPowerId = 152;
constexpr std::int32_t kCurrentSpeedId = 158;

// One test-run page: its sub mode, title, test key and label looks, and the
// label's left edge.
struct STestRun {
    std::int32_t subMode;
    const char* title;
    const char* testKey;
    const char* label;
    std::int16_t labelX;
};

constexpr std::array<STestRun, 6> kTestRuns = {{
    {servicemode::kTestSteppingMotorAllPinningPosition, "styleTitle5eMotoric", "styleStartStopKey5eMotoricWinkel",
     "styleCaptionAllSteppingMotorsPinning", 18},
    {servicemode::kTestSteppingMotorFFY, "styleTitle5gMotoric", "styleStartStopKey5gMotoricSL",
     "styleCaptionStitchLengthMotor", 20},
    {servicemode::kTestSteppingMotorNPX, "styleTitle5aMotoric", "styleStartStopKey5aMotoricSB",
     "styleCaptionStitchWidthMotor", 18},
    {servicemode::kTestBastingSolenoid, "styleTitle4kMagnet", "styleValueKey4kMagnet",
     "styleCaptionToggleBastingSolenoid", 18},
    {servicemode::kTestSteppingMotorTTA, "styleTitle5cMotoric", "styleStartStopKey5cMotoricTT",
     "styleCaptionThreadTensionMotor", 18},
    {servicemode::kTestBobbinWinderMotor, "styleTitle5fMotoric", "styleValueKey5fBobbinWinder",
     "styleCaptionBobbinWinder", 18},
}};

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildStartStopUnitPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    // The main motor's test starts each time the page shows.
    autoStart(page);
    titleAndPicture(page, "styleTitle6mStartStopUnit", "styleTile6mStartStopUnit");
    pageEscButton(page);
    answerOkButton(page);
    statusBar(page);
    CTreeBuilder::attach(page, panel(18, 112, 441, 40, "stylePromptMoveSSUButton"));
    CTreeBuilder::attach(page,
                         parameterPanel(78, 160, kTileWidth, kTileHeight, "styleValueWattStartStop", kMotorPowerId));
    CTreeBuilder::attach(page,
                         parameterPanel(311, 160, kTileWidth, kTileHeight, "styleValueSpmStartStop", kCurrentSpeedId));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildTestRunPage(std::int32_t subMode)
{
    const STestRun* run = nullptr;
    for (const STestRun& one : kTestRuns) {
        if (one.subMode == subMode) {
            run = &one;
        }
    }
    if (run == nullptr) {
        return emptyCard();
    }
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, run->title);
    answerOkButton(page);
    answerEscButton(page);
    statusBar(page);
    testButton(page, run->testKey);
    CTreeBuilder::attach(page, panel(run->labelX, 131, 441, 58, run->label));
    return page;
}

}  // namespace UIM43
