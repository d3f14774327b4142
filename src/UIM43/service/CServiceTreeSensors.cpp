// The sensor menus "3 Sensors" and "3g Sensors" with the card not made yet, the motor menu "5 Motors" and the test
// sewing menu "6a Test Sewing": buttons on the machine's picture that request the sensor and motor pages, present as
// the machine's components are, and the two thread monitors' switches.
#include "UIM43/service/CServiceTreeBuild.h"
#include "UIM43/service/ServiceSubModes.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using namespace servicemode;

constexpr std::int16_t kEscX = 410;
constexpr std::int16_t kEscY = 228;
// The sensor buttons and the motor buttons.
constexpr std::int16_t kSensorWidth = 60;
constexpr std::int16_t kSensorHeight = 48;
constexpr std::int16_t kMotorWidth = 83;
constexpr std::int16_t kMotorHeight = 52;
// The thread monitors' parameters, their rows and switches.
constexpr std::int32_t kLowerThreadMonitorId = 89;
constexpr std::int16_t kRowWidth = 216;
constexpr std::int16_t kRowHeight = 61;
constexpr std::int32_t kPictureTicks = 20;

// A motor button of "5 Motors": present always, or only with its component.
struct SMotor {
    const char* component;
    std::int16_t x;
    std::int16_t y;
    const char* look;
    std::int32_t subMode;
};

constexpr SMotor kMotors[] = {
    {"NPX", 12, 32, "styleKey5aStitchWidthMotor", kTestSteppingMotorNPX},
    {"PFP", 101, 32, "styleKey5bPFPMotor", kTestSteppingMotorPFP},
    {"TTA", 190, 32, "styleKey5cThreadTensionMotor", kTestSteppingMotorTTA},
    {nullptr, 280, 89, "styleKey5fBobbinWinderMotor", kTestBobbinWinderMotor},
    // The dual feed's motor test needs the sideways motion's component too.
    {"FFX", 280, 32, "styleKey5dDualFeedMotor", kTestSteppingMotorUFY},
    {nullptr, 152, 112, "styleKey5eAllMotorsPinning", kTestSteppingMotorAllPinningPosition},
    {"FFY", 280, 146, "styleKey5gStitchLengthMotor", kTestSteppingMotorFFY},
    {"FFX", 280, 204, "styleKey5iSidewaysMotionMotor", kTestSteppingMotorFFX},
};

}  // namespace

UIF::CUIFCardDeck* CServiceTreeBuild::componentDeck(std::int16_t x, std::int16_t y, std::int16_t width,
                                                    std::int16_t height, const char* component)
{
    auto* present = new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(component));
    auto* deck = styled(new UIF::CUIFCardDeck(x, y, width, height, present), "styleOptionalEntryDeck", true);
    CTreeBuilder::rangeDeck(deck, 2);
    return deck;
}

UIF::CUIFPanel* CServiceTreeBuild::holder(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                          UIF::CUIFWidget* held)
{
    UIF::CUIFPanel* const made = panel(x, y, width, height, "styleFramedPanel", held != nullptr);
    if (held != nullptr) {
        CTreeBuilder::attach(made, held);
    }
    return made;
}

UIF::CUIFActionButton* CServiceTreeBuild::pageRequestButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                            std::int16_t height, const char* look, std::int32_t subMode,
                                                            UIF::CUIFPresentationModel* model)
{
    UIF::CUIFActionButton* const made = button(nullptr, x, y, width, height, look, model);
    made->addClickAction(requestSubMode(subMode));
    return made;
}

UIF::CUIFPanel* CServiceTreeBuild::buildSensorsMenu()
{
    UIF::CUIFPanel* const card = panel(0, 0, kWidth, kHeight, "stylePageMachinePicture", true);
    escButton(card, kEscX, kEscY, "styleKeyEscMenuPages", m_menuDeck, kStartMenu);
    // The knee lever's button shows the picture its look names.
    CTreeBuilder::attach(
        card, pageRequestButton(205, 215, kSensorWidth, kSensorHeight, "styleKey3hKneeLever", kSensorKneeLever));
    CTreeBuilder::attach(card, holder(10, 25, kSensorWidth, kSensorHeight,
                                      pageRequestButton(0, 0, kSensorWidth, kSensorHeight, "styleKey3eDualFeedSwitch",
                                                        kSensorUFYSwitch)));
    // "b" tests the foot's position, or its overlift where the presser
    // foot's motor is.
    UIF::CUIFCardDeck* const foot = componentDeck(10, 147, kSensorWidth, kSensorHeight, "PFP");
    CTreeBuilder::attach(foot, holder(0, 0, kSensorWidth, kSensorHeight,
                                      pageRequestButton(0, 0, kSensorWidth, kSensorHeight, "styleKey3bPresserFoot",
                                                        kSensorPFPPosition)));
    CTreeBuilder::attach(foot, holder(0, 0, kSensorWidth, kSensorHeight,
                                      holder(0, 0, kSensorWidth, kSensorHeight,
                                             pageRequestButton(0, 0, kSensorWidth, kSensorHeight,
                                                               "styleKey3bPresserFoot", kSensorPFPOverlift))));
    CTreeBuilder::attach(card, foot);
    CTreeBuilder::attach(card, panel(15, 2, 450, 20, "styleTitle3Sensors"));
    UIF::CUIFCardDeck* const bobbin = componentDeck(10, 201, kSensorWidth, kSensorHeight, "LTO");
    CTreeBuilder::attach(bobbin, holder(0, 0, kSensorWidth, kSensorHeight, nullptr));
    CTreeBuilder::attach(
        bobbin, holder(0, 0, kSensorWidth, kSensorHeight,
                       pageRequestButton(0, 0, kSensorWidth, kSensorHeight, "styleKey3cLowerBobbin", kSensorLowerBobbin,
                                         new UICUtil::CUIModelIsSubSystemRegistered("LTO"))));
    CTreeBuilder::attach(card, bobbin);
    CTreeBuilder::attach(card, pageRequestButton(278, 35, kSensorWidth, kSensorHeight, "styleKey3gBobbinWinder",
                                                 kSensorBobbinWinderSwitch));
    CTreeBuilder::attach(card,
                         pageRequestButton(10, 94, kSensorWidth, kSensorHeight, "styleKey3aThreader", kSensorThreader));
    UIF::CUIFCardDeck* const feedDog = componentDeck(80, 201, kSensorWidth, kSensorHeight, "FFY");
    CTreeBuilder::attach(feedDog, holder(0, 0, kSensorWidth, kSensorHeight, nullptr));
    CTreeBuilder::attach(feedDog, holder(0, 0, kSensorWidth, kSensorHeight,
                                         pageRequestButton(0, 0, kSensorWidth, kSensorHeight, "styleKey3dFeedDogDrop",
                                                           kSensorFeedDogPosition)));
    CTreeBuilder::attach(card, feedDog);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildSensorsPictureMenu()
{
    UIF::CUIFPanel* const card = panel(0, 0, kWidth, kHeight, "stylePageSensorPicture", true);
    escButton(card, kEscX, kEscY, "styleKeyEscMenuPages", m_menuDeck, kStartMenu);
    UIF::CUIFActionButton* const zoomOut =
        button(nullptr, 154, 107, kMotorWidth, kMotorHeight, "styleKeyZoomOut3gSensors");
    m_builder.selectCard(zoomOut, CTreeBuilder::EWhen::kClick, m_menuDeck, kSensorsMenu);
    CTreeBuilder::attach(card, zoomOut);
    CTreeBuilder::attach(card, panel(15, 2, 450, 20, "styleTitle3gSensors"));
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildNotYetImplemented()
{
    UIF::CUIFPanel* const card = panel(0, 0, kWidth, kHeight, "stylePageNotYetImplemented", true);
    escButton(card, kEscX, kEscY, "styleKeyEscMenuPages", m_menuDeck, kStartMenu);
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildMotorsMenu()
{
    UIF::CUIFPanel* const card = panel(0, 0, kWidth, kHeight, "stylePageMachinePicture", true);
    escButton(card, kEscX, kEscY, "styleKeyEscMenuPages", m_menuDeck, kStartMenu);
    for (const SMotor& motor : kMotors) {
        if (motor.component == nullptr) {
            CTreeBuilder::attach(
                card, pageRequestButton(motor.x, motor.y, kMotorWidth, kMotorHeight, motor.look, motor.subMode));
            continue;
        }
        UIF::CUIFCardDeck* const deck = componentDeck(motor.x, motor.y, kMotorWidth, kMotorHeight, motor.component);
        CTreeBuilder::attach(deck, holder(0, 0, kMotorWidth, kMotorHeight, nullptr));
        CTreeBuilder::attach(deck,
                             holder(0, 0, kMotorWidth, kMotorHeight,
                                    pageRequestButton(0, 0, kMotorWidth, kMotorHeight, motor.look, motor.subMode)));
        CTreeBuilder::attach(card, deck);
    }
    CTreeBuilder::attach(card, panel(15, 2, 450, 20, "styleTitle5Motors"));
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::buildTestSewingMenu()
{
    UIF::CUIFPanel* const card = flatPanel(0, 0, kWidth, kHeight, true);
    CTreeBuilder::attach(card, pageRequestButton(90, 90, kTileWidth, kTileHeight, "styleKey6aUserSewing", kUserSewing));
    escButton(card, kEscX, kEscY, "styleKeyEscCyan", m_menuDeck, kAdjustmentsMenu);
    UIF::CUIFPanel* const monitors = panel(190, 90, 220, 135, "styleFramedPanel", true);
    // The lower thread's row only where its monitor is.
    UIF::CUIFCardDeck* const lower = componentDeck(0, 70, 220, kRowHeight, "LTO");
    CTreeBuilder::attach(lower, holder(0, 0, kRowWidth, kRowHeight, nullptr));
    CTreeBuilder::attach(lower, monitorRow(kLowerThreadMonitorId, "stylePictureBobbin", "stylePictureBobbin"));
    CTreeBuilder::attach(monitors, lower);
    CTreeBuilder::attach(
        monitors, monitorRow(kUpperThreadMonitorId, "stylePictureThreadBreakage1", "stylePictureThreadBreakage2"));
    CTreeBuilder::attach(card, monitors);
    CTreeBuilder::attach(card, panel(15, 9, 450, 35, "styleTitle6aTestSewing"));
    return card;
}

UIF::CUIFPanel* CServiceTreeBuild::monitorRow(std::int32_t parameterId, const char* firstPicture,
                                              const char* secondPicture)
{
    // The row shows "ON" while the monitor is on; the eye switches it.
    auto* row = styled(new UIF::CUIFPanel(0, 0, kRowWidth, kRowHeight, m_window.parameterAdapter(parameterId)),
                       "stylePictureOffOn", true);
    CTreeBuilder::attach(
        row, styled(new UIF::CUIFValueButton(134, 7, 72, 46, m_window.parameterAdapter(parameterId)), "styleValueEye"));
    UIF::CUIFCardDeck* const pictures = ownDeck(50, 7, 72, 46, nullptr, 2);
    pictures->setAutoAdvance(kPictureTicks);
    CTreeBuilder::attach(pictures, panel(0, 0, 72, 46, firstPicture));
    CTreeBuilder::attach(pictures, panel(0, 0, 72, 46, secondPicture));
    CTreeBuilder::attach(row, pictures);
    return row;
}

}  // namespace UIM43
