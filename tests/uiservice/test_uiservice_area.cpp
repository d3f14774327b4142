// The service screen area in the main application: a test command in a test sub mode runs its script, the operator's confirmation hands back to the idle service mode, and the window adapter reaches the area's models.
#include "ServiceFixture.h"
#include "UiAppFixture.h"

#include "UICSrc/CTestModeHandler.h"
#include "UICSrc/CUIActionSrcCommand.h"
#include "UICSrc/CUICSrcModelState.h"
#include "UICSrc/CUICSrcModelTTACalibration.h"
#include "UICSrc/CUICSrcModelZRGDirection.h"
#include "UICSrc/CUICSrcPTUserConfirmationFactory.h"
#include "UICSrc/CUICSrcScriptRunner.h"
#include "UICUtil/CUIActionInvokeSYMMode.h"
#include "UICUtil/CUIModelFileContainer.h"
#include "UICUtil/CUITraceLog.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/service/CUIWinService.h"

#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "SYMI/RunModes.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/IUIFTextProvider.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace uiservicetest {
namespace {

using Lines = std::vector<std::string>;

class CRunnerTexts : public UIF::CUIFModelCB {
public:
    explicit CRunnerTexts(UIF::CUIFPresentationModel& model) : m_model(model) {}
    void modelChanged() override
    {
        const char* text = m_model.textProvider()->text();
        texts.add(text != nullptr ? text : "");
    }
    testsupport::CLineLog texts;

private:
    UIF::CUIFPresentationModel& m_model;
};

class UiServiceArea : public uiapptest::UiAppFixture {
protected:
    void SetUp() override
    {
        // A copy of the built data directory whose standard scripts archive
        // holds the runner's fixture scripts.
        const std::filesystem::path data = m_folder.path() + "/bin/AppData";
        std::filesystem::create_directories(data.parent_path());
        std::filesystem::copy(VXK_BUILT_DATA_DIR, data, std::filesystem::copy_options::recursive);
        ASSERT_TRUE(plantRunnerFixture(data));
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        CMDI::registerCommandCreators();
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        UiAppFixture::SetUp();
        m_peerThread = makeOwnerThread("Peer", 14);
        m_peer = makeOn<CServicePeer>(m_peerThread, std::vector<std::int32_t>{});
        m_service = m_app->service();
        m_window = m_service->window();
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_peer);
        UiAppFixture::TearDown();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
    }
    // The mode controller announces the pair, then the system enters it.
    void enterMode(std::int32_t runMode, std::int32_t subMode)
    {
        MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender().sendMsgMACSystemModeChanged(runMode, subMode);
        settle();
        enter(runMode, subMode);
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    OMThread* m_peerThread{nullptr};
    std::unique_ptr<CServicePeer> m_peer;
    UIM43::CUISubAppService* m_service{nullptr};
    UIM43::CUIWinService* m_window{nullptr};
};

TEST_F(UiServiceArea, testCommandInATestSubMode_runsItsScript_andShowsRunningOutputAndSuccess)
{
    enterMode(2, 1);
    enterMode(2, SYMI::findSubModeId("TestBobbinWinderMotor"));
    UIF::CUIFPresentationModel* model = m_window->getModelScriptRunner();
    ASSERT_NE(model, nullptr);
    CRunnerTexts texts(*model);
    runOn(m_thread, [&] { model->addObserver(&texts); });
    m_peer->log.take();
    SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender().sendMsgSRCTestCommand(0);
    settle();
    advance(400);
    settle();
    // The command and the responses travel on channels of their own.
    Lines responses = m_peer->log.take();
    std::erase(responses, "Command 0");
    EXPECT_EQ(responses, (Lines{"Response 1", "Response 3"}));
    EXPECT_EQ(texts.texts.take(), (Lines{"Running...", "Bobbin winder motor: turning", "Successful!"}));
    EXPECT_EQ(m_window->getModelState()->value(), 3.0f);
    EXPECT_TRUE(m_window->getModelPTUserOKConfirmation()->isVisible());
    // A change of the sub mode resets the test state, the buttons and the text.
    enterMode(2, 1);
    EXPECT_EQ(m_window->getModelState()->value(), 0.0f);
    EXPECT_FALSE(m_window->getModelPTUserOKConfirmation()->isVisible());
    EXPECT_TRUE(m_window->getModelPTUserCancelConfirmation()->isVisible());
    EXPECT_EQ(texts.texts.take().back(), "");
    runOn(m_thread, [&] { model->removeObserver(&texts); });
}

TEST_F(UiServiceArea, idleSubModeEntry_stopsTheRunningScript)
{
    enterMode(2, 1);
    enterMode(2, SYMI::findSubModeId("TestBobbinWinderMotor"));
    SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender().sendMsgSRCTestCommand(0);
    settle();
    enterMode(2, 1);
    settle();
    EXPECT_FALSE(m_service->scriptRunner()->isRunning());
    EXPECT_EQ(m_peer->log.take().back(), "Response 4");
}

TEST_F(UiServiceArea, confirmation_withoutModeRequest_bringsTheMachineBackToIdleService)
{
    enterMode(2, 1);
    enterMode(2, SYMI::findSubModeId("TestBobbinWinderMotor"));
    m_peer->log.take();
    runOn(m_thread, [&] { m_window->getActionPTUserCancelConfirmation()->run(0.0f); });
    advance(200);
    settle();
    EXPECT_EQ(m_peer->log.take(), Lines{"Mode 2,1"});
}

TEST_F(UiServiceArea, windowAdapter_reachesTheAreasObjects)
{
    EXPECT_EQ(m_window->serviceApp(), m_service);
    EXPECT_NE(m_window->traceLog(), nullptr);
    EXPECT_NE(m_window->getModelStartStop(), nullptr);
    EXPECT_NE(m_window->getModelStartStep(), nullptr);
    EXPECT_NE(m_window->getModelState(), nullptr);
    EXPECT_NE(m_window->getModelTTACalibration(), nullptr);
    EXPECT_NE(m_window->getModelSYMSubMode(), nullptr);
    EXPECT_NE(m_window->getModelCalibrateReferencePoint(), nullptr);
    EXPECT_NE(m_window->getModelFootControlKickBack(), nullptr);
    EXPECT_NE(m_window->getModelFootControlPosition(), nullptr);
    EXPECT_NE(m_window->getActionAlterParameterFactory(), nullptr);
    EXPECT_NE(m_window->getActionParamApplyAndSave(), nullptr);
    EXPECT_NE(m_window->getActionParamClearSettings(), nullptr);
    EXPECT_NE(m_window->getActionSaveRestoreParams(), nullptr);
    EXPECT_NE(m_window->getActionResetAllToFactory16(), m_window->getActionResetAllToFactory12());
    EXPECT_EQ(m_window->getModelZRGDirection(0)->parameterId(), 247);
    EXPECT_EQ(m_window->getModelZRGDirection(3)->parameterId(), 680);
    EXPECT_EQ(m_window->getModelSewCatalog(), nullptr);
    EXPECT_EQ(m_window->parameterAdapter(141), m_service->parameters().adapter(141));
    runOn(m_thread, [&] {
        UICUtil::CUIModelFileContainer* scripts = m_window->getModelServiceScripts();
        EXPECT_EQ(m_window->getModelServiceScripts(), scripts);
        EXPECT_EQ(scripts->fileCount(), 2u);
        UICUtil::CUIModelFileContainer* first = m_window->createModelFileContainer("servicescriptsstandard.zip");
        UICUtil::CUIModelFileContainer* second = m_window->createModelFileContainer("servicescriptsstandard.zip");
        EXPECT_NE(first, second);
        // Its scripts: every shipped file of the archive but the read-me.
        std::size_t shipped = 0;
        for (const auto& entry : std::filesystem::directory_iterator(VXK_STANDARD_SCRIPTS_DIR)) {
            shipped += entry.path().extension() == ".xml" ? 1u : 0u;
        }
        EXPECT_GE(shipped, 14u);
        EXPECT_EQ(first->fileCount(), shipped);
        first->retain();
        first->release();
        second->retain();
        second->release();
        UICSrc::CUIActionSrcCommand* command = m_window->createActionSrcCommand(1);
        EXPECT_EQ(command->command(), 1);
        command->retain();
        command->release();
        UICUtil::CUIActionInvokeSYMMode* change = m_window->createActionChangeSystemMode(98);
        ASSERT_NE(change, nullptr);
        change->retain();
        change->release();
        // A function without a key in the key-code map gives a disabled key-state model.
        UIF::CUIFPresentationModel* key = m_window->getModelKeyState(9999);
        ASSERT_NE(key, nullptr);
        key->retain();
        EXPECT_FALSE(key->isEnabled());
        EXPECT_FALSE(key->isSelected());
        key->release();
    });
}

}  // namespace
}  // namespace uiservicetest
