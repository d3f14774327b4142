// The embroidery module's test pages of the service page deck: "7c Check Embroidery X-Axis" and "7d Check Embroidery
// y-Axis" with the module's axis sensor, the three motor tests with the script's text in the middle, and the two belt
// tension pages; every test starts with the page's key.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CModelSensorDetected.h"
#include "UICEby/CUICEbyModelHoop.h"

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

#include <array>

namespace UIM43 {

namespace {

constexpr std::int16_t kSensorCardWidth = 441;
constexpr std::int16_t kSensorCardHeight = 58;

// One motor test page: its sub mode, title and test key looks.
struct SEmbroideryMotorPage {
    std::int32_t subMode;
    const char* title;
    const char* testKey;
};

constexpr std::array<SEmbroideryMotorPage, 3> kEmbroideryMotorPages{{
    {servicemode::kTestEbyStepperMotors, "styleTitle7eTestEmbroideryMotors", "styleStartStopKey7eTestEmbroideryMotors"},
    {servicemode::kTestEbyStepperMotorX, "styleTitle7fTestEmbroideryMotorX", "styleStartStopKey7fTestEmbroideryMotorX"},
    {servicemode::kTestEbyStepperMotorY, "styleTitle7gTestEmbroideryMotorY", "styleStartStopKey7gTestEmbroideryMotorY"},
}};

}  // namespace

UIF::CUIFValueModel* CServiceTreeBuild::axisSensorModel(bool yAxis)
{
    if (UICEby::CUICEbyModelHoop* const hoop = m_window.getModelHoop()) {
        UIF::CUIFValueModel* const sensor = yAxis ? static_cast<UIF::CUIFValueModel*>(hoop->getValueModelYSensor())
                                                  : static_cast<UIF::CUIFValueModel*>(hoop->getValueModelXSensor());
        if (sensor != nullptr) {
            return sensor;
        }
    }
    // Without the embroidery area's hoop model the deck follows the module's
    // sensor report itself.
    if (yAxis) {
        return new UICEby::CValueModelYSensorDetected();
    }
    return new UICEby::CValueModelXSensorDetected();
}

UIF::CUIFCardDeck* CServiceTreeBuild::axisSensorDeck(std::int16_t x, std::int16_t y, bool yAxis)
{
    auto* const deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, kSensorCardWidth, kSensorCardHeight, axisSensorModel(yAxis)),
                            applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(deck, 2);
    CTreeBuilder::attach(deck, panel(0, 0, kSensorCardWidth, kSensorCardHeight,
                                     yAxis ? "styleIndicatorYAxisPale" : "styleIndicatorXAxisPale"));
    CTreeBuilder::attach(deck, panel(0, 0, kSensorCardWidth, kSensorCardHeight,
                                     yAxis ? "styleIndicatorYAxisGreen" : "styleIndicatorXAxisGreen"));
    return deck;
}

UIF::CUIFPanel* CServiceTreeBuild::buildAxisSensorPage(bool yAxis)
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    if (!yAxis) {
        titleBar(page, "styleTitle7cCheckEmbroideryXAxis");
        okButton(page);
        pageEscButton(page);
        testButton(page, "styleStartStopKey7cCheckEmbroideryXAxis");
        CTreeBuilder::attach(page, axisSensorDeck(18, 130, false));
        statusBar(page);
        return page;
    }
    // The y page: its title 4 px higher, its key 3 px right and 5 px up,
    // the status bar before the key and the deck last.
    CTreeBuilder::attach(page, panel(15, 5, 450, 35, "styleTitle7dCheckEmbroideryYAxis"));
    okButton(page);
    pageEscButton(page);
    statusBar(page);
    testButtonAt(page, 201, 43, "styleStartStopKey7dCheckEmbroideryYAxis");
    CTreeBuilder::attach(page, axisSensorDeck(18, 130, true));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildEmbroideryMotorPage(std::int32_t subMode)
{
    const SEmbroideryMotorPage* motor = nullptr;
    for (const SEmbroideryMotorPage& one : kEmbroideryMotorPages) {
        if (one.subMode == subMode) {
            motor = &one;
        }
    }
    if (motor == nullptr) {
        return emptyCard();
    }
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, motor->title);
    okButton(page);
    pageEscButton(page);
    // No status bar: the script's text runs in the middle of the page.
    CTreeBuilder::attach(
        page, styled(new UIF::CUIFPanel(18, 130, 443, 58, m_window.getModelScriptRunner()), "styleTestInfoField"));
    testButton(page, motor->testKey);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildBeltTensionPage(bool yAxis)
{
    // Neither answer while the belt is driven.
    return axisTestPage(yAxis ? "styleTitle7nBeltTension" : "styleTitle7oBeltTension",
                        yAxis ? "styleStartStopKey7nBeltTensionY" : "styleStartStopKey7oBeltTensionX",
                        yAxis ? "styleCaptionBeltYTension" : "styleCaptionBeltXTension");
}

}  // namespace UIM43
