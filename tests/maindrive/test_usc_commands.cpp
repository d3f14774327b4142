// The upper-shaft control's script commands take, condition, kick back and release the controller of the script's thread.
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"
#include "CMDI/CommandCreators.h"
#include "USC/CUpperShaftControlMGR.h"
#include "USCI/CommandCreators.h"
#include "USCI/IUpperShaftControl.h"
#include "USCI/IUpperShaftControlMGR.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes down what the commands ask of it.
class CRecordingControl : public USCI::IUpperShaftControl {
public:
    explicit CRecordingControl(std::vector<std::string>& calls) : m_calls(calls) {}
    void disableStart() override {}
    void enableStart() override {}
    void setStartCondition(const std::string& name) override { m_calls.push_back("start[" + name + "]"); }
    void setRunCondition(const std::string& name) override { m_calls.push_back("run[" + name + "]"); }
    void startKickback() override { m_calls.push_back("kickback"); }

private:
    // Refers to the manager's own list, so the factory's "make" line and the control's lines end
    // up in one sequence that outlives the control.
    std::vector<std::string>& m_calls;
};

class CRecordingMGR : public USC::CUpperShaftControlMGR {
public:
    std::vector<std::string> calls;

protected:
    // Returns a control for whatever type it is asked for, so the failure expected for type 4
    // below has to come from the code around this factory, not from here.
    std::unique_ptr<USCI::IUpperShaftControl> makeController(std::uint32_t type, OMThread* /*thread*/) override
    {
        calls.push_back("make " + std::to_string(type));
        return std::make_unique<CRecordingControl>(calls);
    }
};

class USCScriptCommands : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        USCI::registerCommandCreators();
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_otherThread = makeOwnerThread("OTHER", 10);
    }
    void TearDown() override
    {
        // Ends the running script first: its commands reach the manager through the global
        // instance, which is cleared next.
        finish();
        // The test's manager goes with the test: the next one (a repeat in
        // this process too) starts without a manager again.
        if (m_manager != nullptr) {
            USCI::IUpperShaftControlMGR::clearInstance();
        }
        MessageThreadsFixture::TearDown();
        // Clearing the instance dropped only the global pointer. The object itself stays until the
        // fixture is torn down.
        m_manager.reset();
    }
    // Installs the test's manager, as the start-up does.
    CRecordingMGR& install()
    {
        m_manager = std::make_unique<CRecordingMGR>();
        // Hands over a raw pointer. `m_manager` keeps the ownership, which is why the instance has
        // to be cleared before the reset.
        USCI::IUpperShaftControlMGR::setInstance(m_manager.get());
        return *m_manager;
    }

    // Runs the commands as one script on `thread`; how it ended.
    std::string run(const std::string& commands, OMThread* thread = nullptr)
    {
        // The previous script must be finished before `m_executerThread` changes: the lambda in
        // `m_script` reads that member when work arrives, so leftover work would run on the new
        // thread.
        finish();
        m_executerThread = thread != nullptr ? thread : m_scriptThread;
        if (!m_script.start(testsupport::CThreadScript::composite(commands))) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }
    void finish() { m_script.finish(); }
    static std::string getControl(int type)
    {
        // Type -1 gives the controller back; a type from 0 upwards asks for one.
        return "<Element v=\"CCmdUSCGetControl\"><ControlType>" + std::to_string(type) + "</ControlType></Element>";
    }

    OMThread* m_scriptThread{nullptr};
    OMThread* m_otherThread{nullptr};
    OMThread* m_executerThread{nullptr};
    std::unique_ptr<CRecordingMGR> m_manager;
    // Declared before `m_script`, whose initialiser uses it: members are initialised in the order
    // of declaration.
    testsupport::CScriptClient m_client;
    // Runs on the thread of the current run.
    testsupport::CThreadScript m_script{
        m_client, [this](std::function<void()> work) { runOn(m_executerThread, std::move(work)); }};
};

TEST_F(USCScriptCommands, withoutAManagerEveryCommandFails_withOneTheControllerServesOnlyTheScriptThreadThatTookIt)
{
    // Holds only if no earlier test left its manager behind, which is what TearDown takes care of.
    ASSERT_EQ(USCI::IUpperShaftControlMGR::getInstance(), nullptr);
    const std::string commands[] = {getControl(0), getControl(-1), "<Element v=\"CCmdUSCStartKickback\"/>",
                                    "<Element v=\"CCmdUSCSetStartRunConditions\"/>"};
    for (const std::string& command : commands) {
        EXPECT_EQ(run(command), "failed") << command;
    }

    CRecordingMGR& manager = install();

    // Nothing to condition, kick back or release before a controller is taken.
    EXPECT_EQ(run("<Element v=\"CCmdUSCStartKickback\"/>"), "failed");
    EXPECT_EQ(run(getControl(-1)), "failed");

    // Only this request creates a controller. The same thread cannot take a second one, and the
    // other thread can neither take, use nor release it.
    EXPECT_EQ(run(getControl(0)), "successful");
    EXPECT_EQ(run(getControl(0)), "failed");
    EXPECT_EQ(run(getControl(0), m_otherThread), "failed");
    EXPECT_EQ(run("<Element v=\"CCmdUSCStartKickback\"/>", m_otherThread), "failed");
    EXPECT_EQ(run(getControl(-1), m_otherThread), "failed");

    // Three commands in one script. The second names no conditions, and both setters are then
    // called with an empty name.
    EXPECT_EQ(run("<Element v=\"CCmdUSCSetStartRunConditions\"><StartCondition>USC_Default</StartCondition>"
                  "<RunCondition>SWC_SewingMode</RunCondition></Element>"
                  "<Element v=\"CCmdUSCSetStartRunConditions\"/>"
                  "<Element v=\"CCmdUSCStartKickback\"/>"),
              "successful");
    // Checks the refusals as well: a refused take would show as a second "make 0", a refused
    // kickback as an extra "kickback" before the conditions.
    EXPECT_EQ(manager.calls, (std::vector<std::string>{"make 0", "start[USC_Default]", "run[SWC_SewingMode]", "start[]",
                                                       "run[]", "kickback"}));

    EXPECT_EQ(run(getControl(-1)), "successful");
    // Type 4 is refused although the controller is free again, and the refusal does not occupy the
    // manager: type 2 is granted to the same thread right after.
    EXPECT_EQ(run(getControl(4), m_otherThread), "failed");
    EXPECT_EQ(run(getControl(2), m_otherThread), "successful");
    EXPECT_EQ(run(getControl(-1), m_otherThread), "successful");
}

}  // namespace
