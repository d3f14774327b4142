// The embroidery component's module check on the shipped scripts, against an attach line of the test's own: a machine
// started without its module finds it when it is attached later and starts the embroidery scripts then, as one started
// with it does at once.
#include "../commands/CTestDigitalInput.h"
#include "../commands/ScriptFilesFixture.h"
#include "support/CStepWaiter.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"
#include "CCVI/MessageCreators.h"
#include "EBY/CEbyControl.h"
#include "IOPI/BindingAndSerialCommandCreators.h"
#include "IOPI/CommandCreators.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PLA/CZIPFileHandler.h"
#include "SYMI/CConfirmationToken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

constexpr const char* kAttachLine = "diEbyModuleAttached";
constexpr const char* kNotPossible = "Embroidery is not possible: embroideryscripts.zip will not be loaded";

// A member of the archive that runs until it is ended, standing for the stitch loop's scripts.
const char* const kServingScript =
    "<root><CCmdComposite><Commands><Element v=\"CCmdWait\"><TimeoutMs>100000000</TimeoutMs></Element></Commands>"
    "</CCmdComposite></root>";
// A check that fails whatever the module does.
const char* const kFailingCheck =
    "<root><CCmdComposite><Commands><Element v=\"CCmdCheckVariable\"><TimeoutMs>0</TimeoutMs><Name>none</Name>"
    "<Value>1</Value></Element></Commands></CCmdComposite></root>";

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++found;
    }
    return found;
}

class EbyModuleCheck : public cmdtest::ScriptFilesFixture {
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        IOPI::registerCommandCreators();
        IOPI::registerBindingAndSerialCommandCreators();
        CCVI::registerMessageCreators();
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        IOPI::IIOPointMGR::getInstance()->registerIOPoint(kAttachLine, &m_attachLine);
        enterDataDirectory("/tmp/vxk_ebycheck_XXXXXX", "/embroideryscripts");
        m_zipFiles = std::make_unique<PLA::CZIPFileHandler>();
    }
    void TearDown() override
    {
        onScriptThread([this] { m_control.reset(); });
        CommandsFixture::TearDown();
        EXPECT_EQ(m_attachLine.callback.load(), nullptr) << "a watch of the attach line outlived the component";
        IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(kAttachLine);
        CCVI::CMsgCCVConditionItemStateChanged::resetTables();
        PLA::CZIPFileHandler::releaseContainer("");
        m_zipFiles.reset();
        leaveDataDirectory();
    }

    // The archive of the shipped check, module watch and attach follower, with "serving.xml"; `check` replaces the
    // shipped check when given.
    void packScripts(const std::string& check = "")
    {
        const std::filesystem::path shipped =
            std::filesystem::path(VXK_SOURCE_DIR) / "data" / "AppData" / "embroideryscripts.zip";
        const std::filesystem::path folder = m_root + "/bin/AppData/embroideryscripts";
        for (const char* name : {"_check_module_connection.xml", "_await_module.xml", "module_attached.xml"}) {
            std::filesystem::copy_file(shipped / name, folder / name);
        }
        if (!check.empty()) {
            writeFile("embroideryscripts/_check_module_connection.xml", check);
        }
        writeFile("embroideryscripts/serving.xml", kServingScript);
        zipScripts();
    }
    // The archive packed again from its folder, read afresh at its next use.
    void zipScripts()
    {
        const std::filesystem::path folder = m_root + "/bin/AppData/embroideryscripts";
        const std::string command =
            "cd '" + folder.string() + "' && rm -f ../embroideryscripts.zip && zip -q ../embroideryscripts.zip *.xml";
        ASSERT_EQ(std::system(command.c_str()), 0);
        onScriptThread([] { PLA::CZIPFileHandler::releaseContainer(""); });
    }
    // The component made and its module check started, as its calibrate step does, with the attach line as given.
    void calibrate(bool attached)
    {
        m_attachLine.value = attached ? 1 : 0;
        onScriptThread([this] {
            m_control = std::make_unique<EBY::CEbyControl>();
            m_started = m_control->checkModuleConnection(SYMI::CTokenRef(new SYMI::CConfirmationToken(&m_step)));
        });
        settle();
    }
    // The module put on or taken off.
    void setAttached(bool attached)
    {
        m_attachLine.change(attached ? 1 : 0);
        settle();
    }
    // The scripts of the component still running, by name.
    Names running()
    {
        Names names;
        onScriptThread([&] {
            for (const CMDI::CCmdExecuter* executer : m_control->getScripts().getExecuters()) {
                names.push_back(executer->getScriptName());
            }
        });
        std::sort(names.begin(), names.end());
        return names;
    }
    static bool moduleAttached()
    {
        return CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kAttachEmbroideryModule);
    }

    cmdtest::CTestDigitalInput m_attachLine;
    testsupport::CStepWaiter m_step;
    std::unique_ptr<EBY::CEbyControl> m_control;
    std::unique_ptr<PLA::CZIPFileHandler> m_zipFiles;
    bool m_started{false};
};

const Names kServing{"embroideryscripts.zip|module_attached.xml", "embroideryscripts.zip|serving.xml"};
const Names kAwaiting{"embroideryscripts.zip|_await_module.xml"};

TEST_F(EbyModuleCheck, startedWithTheModule_theScriptsRunAtOnce_andNothingWaitsForIt)
{
    packScripts();
    beginTrace();
    calibrate(true);
    const std::string trace = takeTrace();
    EXPECT_TRUE(m_started);
    EXPECT_EQ(m_step.done, 1);
    EXPECT_EQ(m_step.failed, 0);
    EXPECT_TRUE(moduleAttached());
    EXPECT_EQ(running(), kServing);
    EXPECT_EQ(count(trace, kNotPossible), 0U) << trace;
}

TEST_F(EbyModuleCheck, startedWithoutTheModule_theStepEnds_andTheModuleAttachedLaterStartsTheScripts)
{
    packScripts();
    beginTrace();
    calibrate(false);
    // The start goes on without the module: its step is done, nothing of the archive serves, the module is awaited.
    EXPECT_TRUE(m_started);
    EXPECT_EQ(m_step.done, 1);
    EXPECT_EQ(m_step.failed, 0);
    EXPECT_FALSE(moduleAttached());
    EXPECT_EQ(running(), kAwaiting);
    advance(60000);
    settle();
    EXPECT_EQ(running(), kAwaiting);

    // Put on: the check passes, the scripts start and the item says so; the start's step is not told again.
    setAttached(true);
    EXPECT_TRUE(moduleAttached());
    EXPECT_EQ(running(), kServing);
    EXPECT_EQ(m_step.done, 1);
    EXPECT_EQ(m_step.failed, 0);

    // From then on the item follows the module as after a start with it; nothing checks again.
    setAttached(false);
    EXPECT_FALSE(moduleAttached());
    setAttached(true);
    EXPECT_TRUE(moduleAttached());
    EXPECT_EQ(running(), kServing);
    const std::string trace = takeTrace();
    EXPECT_EQ(count(trace, kNotPossible), 1U) << trace;
}

TEST_F(EbyModuleCheck, aCheckFailingWithTheModuleOn_runsAgainOnlyWhenTheModuleIsPutOnAgain)
{
    packScripts(kFailingCheck);
    beginTrace();
    calibrate(true);
    advance(60000);
    settle();
    EXPECT_EQ(m_step.done, 1);
    EXPECT_EQ(running(), kAwaiting);
    setAttached(false);
    EXPECT_EQ(running(), kAwaiting);
    setAttached(true);
    EXPECT_EQ(running(), kAwaiting);
    const std::string trace = takeTrace();
    EXPECT_EQ(count(trace, kNotPossible), 2U) << trace;
}

// The archive's check spoilt while the module is awaited: the attach finds no check to run and the module is awaited
// again, so that the attach after the check is mended starts the scripts.
TEST_F(EbyModuleCheck, aCheckThatCannotBeReadAfterTheAttach_leavesTheModuleAwaited)
{
    packScripts();
    calibrate(false);
    ASSERT_EQ(running(), kAwaiting);
    writeFile("embroideryscripts/_check_module_connection.xml", "<root><CCmdNoSuchCommand></CCmdNoSuchCommand></root>");
    zipScripts();
    beginTrace();
    setAttached(true);
    const std::string trace = takeTrace();
    EXPECT_EQ(count(trace, "could not load script _check_module_connection.xml"), 1U) << trace;
    EXPECT_EQ(running(), kAwaiting);

    std::filesystem::copy_file(std::filesystem::path(VXK_SOURCE_DIR) / "data" / "AppData" / "embroideryscripts.zip" /
                                   "_check_module_connection.xml",
                               m_root + "/bin/AppData/embroideryscripts/_check_module_connection.xml",
                               std::filesystem::copy_options::overwrite_existing);
    zipScripts();
    setAttached(false);
    setAttached(true);
    EXPECT_TRUE(moduleAttached());
    EXPECT_EQ(running(), kServing);
}

// A user who puts a module on and takes it off again and again while its check fails: each ended check and wait goes,
// only the wait under way is kept.
TEST_F(EbyModuleCheck, manyAttachesWithAFailingCheck_keepOnlyTheWaitUnderWay)
{
    packScripts(kFailingCheck);
    calibrate(true);
    for (int cycle = 0; cycle < 50; ++cycle) {
        setAttached(false);
        setAttached(true);
        ASSERT_EQ(running(), kAwaiting) << "cycle " << cycle;
    }
}

TEST_F(EbyModuleCheck, endedWhileItAwaitsTheModule_leavesNoWatchBehind_andAnAttachStartsNothing)
{
    packScripts();
    calibrate(false);
    ASSERT_EQ(running(), kAwaiting);
    onScriptThread([this] { m_control->endScripts(); });
    settle();
    EXPECT_EQ(running(), Names{});
    EXPECT_EQ(m_attachLine.callback.load(), nullptr);
    setAttached(true);
    EXPECT_EQ(running(), Names{});
    EXPECT_FALSE(moduleAttached());
}

}  // namespace
