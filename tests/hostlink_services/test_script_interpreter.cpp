// The command-script interpreter: frames on channel 2, the response, one script at a time, and the variables on channel 22.
#include "CFakeProtocol.h"

#include "support/CStateRecorder.h"
#include "support/ListedExecuters.h"
#include "support/MessageThreadsFixture.h"

#include "CSI/CCommandFrame.h"
#include "CSI/CCommandScriptInterpreter.h"
#include "CSI/CScriptVariableHandler.h"
#include "CMDI/CommandCreators.h"
#include "MSGI/MessageCreators.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/MessageCreators.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace servicestest {
namespace {

const std::string kSaveScript =
    "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element TYPE=\"CCmdMsg\"><Message TYPE = "
    "\"CMsgPARSaveParameterSettings\"></Message></Element></Commands></CCmdComposite></OBJECT>";

// Sets a = 1 and b = 2.5, then waits until the host sets go to 1.
const std::string kWaitingScript =
    "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"4\">"
    "<Element TYPE=\"CCmdSetVariable\"><Name>a</Name><Value>1</Value></Element>"
    "<Element TYPE=\"CCmdSetVariable\"><Name>b</Name><Value>2.5</Value></Element>"
    "<Element TYPE=\"CCmdSetVariable\"><Name>go</Name><Value>0</Value></Element>"
    "<Element TYPE=\"CCmdCheckVariable\"><TimeoutMs>-1</TimeoutMs><Name>go</Name><Value>1</Value></Element>"
    "</Commands></CCmdComposite></OBJECT>";

// Stands for the parameter store, which takes the save request.
class CSaveReceiver : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { ++m_count; }
    int getCount() const { return m_count.load(); }

private:
    std::atomic<int> m_count{0};
};

std::string frame(const std::string& object, const std::string& lengthField = "")
{
    char field[16] = {};
    std::snprintf(field, sizeof(field), "%10d", static_cast<int>(object.size()));
    return "<CSI_Command>" + (lengthField.empty() ? std::string(field) : lengthField) + object + "</CSI_Command>";
}

// The result text of a response frame; fails the test when the framing is wrong.
std::string resultOf(const std::string& response)
{
    const std::string start = "<Response_CSI>";
    const std::string end = "</Response_CSI>";
    EXPECT_EQ(response.substr(0, start.size()), start);
    EXPECT_GE(response.size(), start.size() + 10 + end.size());
    if (response.size() < start.size() + 10 + end.size()) {
        return {};
    }
    EXPECT_EQ(response.substr(response.size() - end.size()), end);
    const std::string result = response.substr(start.size() + 10, response.size() - start.size() - 10 - end.size());
    char field[16] = {};
    std::snprintf(field, sizeof(field), "%10d", static_cast<int>(result.size()));
    EXPECT_EQ(response.substr(start.size(), 10), field) << "the length field counts the result text";
    return result;
}

class ScriptInterpreter : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        MSGI::registerMessageCreators();
        PARI::registerMessageCreators();
        m_recorder = std::make_unique<CStateRecorder>();
        m_recorder->setLabeller([](const OMReactive&) { return std::string(); });
        m_recorder->ignoreDrops();
        m_thread = makeOwnerThread("CSI", 19);
        m_parameters = makeOwnerThread("PAR", 10);
        m_saves = makeOn<CSaveReceiver>(m_parameters);
        startInterpreter();
    }

    void TearDown() override
    {
        runOn(m_thread, [this] { deleteInterpreter(); });
        settle();
        destroyOn(m_parameters, m_saves);
        m_recorder.reset();
        for (const auto& assertion : assertions()) {
            ADD_FAILURE() << "assertion " << assertion.first << ":" << assertion.second;
        }
        MessageThreadsFixture::TearDown();
    }

    // A new interpreter with its channels registered and both machines started.
    void startInterpreter()
    {
        m_interpreter = makeOn<CSI::CCommandScriptInterpreter>(m_thread, m_thread);
        m_recorder->watch(*m_interpreter, "CSI");
        m_recorder->watch(m_interpreter->getVariableHandler(), "Vars");
        runOn(m_thread, [this] {
            ASSERT_TRUE(m_interpreter->registerChannels(&m_protocol));
            m_interpreter->initialize(SYMI::CTokenRef());
        });
        m_script = m_protocol.port(2);
        m_variables = m_protocol.port(22);
        ASSERT_NE(m_script, nullptr);
        ASSERT_NE(m_variables, nullptr);
    }

    // On the interpreter's thread.
    void deleteInterpreter()
    {
        if (m_interpreter != nullptr) {
            m_interpreter->unregisterChannels();
            m_interpreter.reset();
        }
    }

    void hostSendsScript(const std::string& message)
    {
        m_script->hostSends(message);
        settle();
    }

    std::vector<std::string> askVariables(const std::string& request)
    {
        m_variables->hostSends(encodeText(request));
        settle();
        std::vector<std::string> answers;
        for (const std::string& message : m_variables->takeSent()) {
            std::string joined;
            for (const std::string& text : decodeTexts(message)) {
                joined += joined.empty() ? text : "|" + text;
            }
            answers.push_back(joined);
        }
        return answers;
    }

    CFakeProtocol m_protocol;
    OMThread* m_thread{nullptr};
    OMThread* m_parameters{nullptr};
    std::unique_ptr<CSaveReceiver> m_saves;
    std::unique_ptr<CStateRecorder> m_recorder;
    std::unique_ptr<CSI::CCommandScriptInterpreter> m_interpreter;
    CFakePort* m_script{nullptr};
    CFakePort* m_variables{nullptr};
};

TEST_F(ScriptInterpreter, theSaveScriptOf225BytesGetsExactlyOneSuccessfulResponse)
{
    const std::string message = frame(kSaveScript);
    ASSERT_EQ(message.size(), 225U);

    hostSendsScript(message);

    const std::vector<std::string> sent = m_script->takeSent();
    ASSERT_EQ(sent.size(), 1U);
    const std::string result = resultOf(sent[0]);
    EXPECT_NE(result.find("<Result ID="), std::string::npos) << result;
    EXPECT_NE(result.find("onCmdExecuterSuccessful"), std::string::npos) << result;
    EXPECT_EQ(m_interpreter->getExecuter(), nullptr) << "the executer is forgotten";
    EXPECT_EQ(m_saves->getCount(), 1);
}

TEST_F(ScriptInterpreter, framesAreReadWhateverTheirPaddingAndTrailingBytes)
{
    const std::string withTrailer = kSaveScript + "\r\n  ";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"leading zeros", frame(kSaveScript, "0000000188")},
        {"junk in front", "xx<CSI<<" + frame(kSaveScript)},
        {"bytes behind </OBJECT>", frame(withTrailer)},
    };
    for (const auto& [what, message] : cases) {
        hostSendsScript(message);
        const std::vector<std::string> sent = m_script->takeSent();
        ASSERT_EQ(sent.size(), 1U) << what;
        EXPECT_NE(resultOf(sent[0]).find("onCmdExecuterSuccessful"), std::string::npos) << what;
    }
}

TEST_F(ScriptInterpreter, framesThatCannotRunAreAnsweredFailedWithoutAScript)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"length beyond the message", frame(kSaveScript, "      9999")},
        {"length beyond the bound", frame(kSaveScript, "4000000000")},
        {"no length", frame(kSaveScript, "      abcd")},
        {"script that does not load", frame("<OBJECT><CCmdNoSuchCommand/></OBJECT>")},
    };
    for (const auto& [what, message] : cases) {
        hostSendsScript(message);
        const std::vector<std::string> sent = m_script->takeSent();
        ASSERT_EQ(sent.size(), 1U) << what;
        EXPECT_NE(resultOf(sent[0]).find("onCmdExecuterFailed"), std::string::npos) << what;
        EXPECT_EQ(m_interpreter->getExecuter(), nullptr) << what;
    }
    hostSendsScript("no frame at all");
    EXPECT_TRUE(m_script->takeSent().empty()) << "a message without a start tag is no frame";
}

TEST_F(ScriptInterpreter, aSecondFrameWhileAScriptRunsAbortsItAndOnlyTheFirstIsAnswered)
{
    hostSendsScript(frame(kWaitingScript));
    ASSERT_NE(m_interpreter->getExecuter(), nullptr);
    EXPECT_TRUE(m_script->takeSent().empty());

    hostSendsScript(frame(kSaveScript));

    const std::vector<std::string> sent = m_script->takeSent();
    ASSERT_EQ(sent.size(), 1U);
    const std::string result = resultOf(sent[0]);
    EXPECT_NE(result.find("onCmdExecuterFailed"), std::string::npos) << result;
    EXPECT_NE(result.find("<Key>\"a\"</Key>"), std::string::npos) << "the variables are listed: " << result;
    EXPECT_EQ(m_interpreter->getExecuter(), nullptr);
}

TEST_F(ScriptInterpreter, channel22ListsReadsAndSetsTheRunningScriptsVariables)
{
    hostSendsScript(frame(kWaitingScript));

    EXPECT_EQ(askVariables("?"), (std::vector<std::string>{"a 1.000000", "b 2.500000", "go 0.000000"}));
    EXPECT_EQ(askVariables("b ?"), std::vector<std::string>{"b 2.500000"});
    EXPECT_EQ(askVariables("c ?"), std::vector<std::string>{"c| ---"});
    EXPECT_EQ(askVariables("a 7"), std::vector<std::string>{});
    EXPECT_EQ(askVariables("a ?"), std::vector<std::string>{"a 7.000000"});
    EXPECT_TRUE(m_script->takeSent().empty()) << "the script still runs";

    EXPECT_EQ(askVariables("go 1"), std::vector<std::string>{});

    const std::vector<std::string> sent = m_script->takeSent();
    ASSERT_EQ(sent.size(), 1U);
    const std::string result = resultOf(sent[0]);
    EXPECT_NE(result.find("onCmdExecuterSuccessful"), std::string::npos) << result;
    EXPECT_NE(result.find("<Key>\"go\"</Key>"), std::string::npos) << result;
}

TEST_F(ScriptInterpreter, variableRequestsWithoutAScriptAnswerOnlyQueries)
{
    EXPECT_EQ(askVariables("?"), std::vector<std::string>{});
    EXPECT_EQ(askVariables("x ?"), std::vector<std::string>{"x| ---"});
    EXPECT_EQ(askVariables("x 3"), std::vector<std::string>{});
    EXPECT_TRUE(m_script->takeSent().empty());
}

TEST_F(ScriptInterpreter, aLostLinkAbortsTheRunningScript)
{
    hostSendsScript(frame(kWaitingScript));
    m_script->getCallback()->protokollError();
    settle();
    const std::vector<std::string> sent = m_script->takeSent();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(resultOf(sent[0]).find("onCmdExecuterFailed"), std::string::npos);
}

TEST_F(ScriptInterpreter, lifeOfBothMachinesUpToPrepareTerminateAfterWhichFramesAreNotRead)
{
    EXPECT_EQ(m_recorder->take(), (std::vector<std::string>{"CSI: Enter working", "Vars: Enter Idle"}));
    hostSendsScript(frame(kSaveScript));
    askVariables("x ?");
    m_script->takeSent();
    runOn(m_thread, [this] { m_interpreter->prepareTerminate(SYMI::CTokenRef()); });
    EXPECT_EQ(m_recorder->take(), (std::vector<std::string>{"CSI: Transition working->deinitialized",
                                                            "CSI: Exit working", "CSI: Enter deinitialized"}));

    hostSendsScript(frame(kSaveScript));
    EXPECT_TRUE(m_script->takeSent().empty());
    EXPECT_EQ(m_interpreter->getExecuter(), nullptr);
}

TEST(CommandFrame, theResponseLengthFieldIsTenCharactersWide)
{
    EXPECT_EQ(CSI::CCommandFrame::frameResponse("abc"), "<Response_CSI>         3abc</Response_CSI>");
}

// The interpreter may go (with the program) at any moment of a host's
// script: whatever the moment, it leaves no executer behind, and none is
// deleted twice.
TEST_F(ScriptInterpreter, deletedAtAnyMomentOfAScript_leavesNoExecuterBehind)
{
    enum class EMoment { scriptWaits, terminateQueued, loadFailed };
    struct SCase {
        const char* name;
        EMoment moment;
    };
    const SCase cases[] = {
        {"while the script waits", EMoment::scriptWaits},
        {"when the script has ended and its terminate request is queued", EMoment::terminateQueued},
        {"right after a script that does not load", EMoment::loadFailed},
    };
    const std::size_t before = testsupport::countListedExecuters();
    for (const SCase& c : cases) {
        if (m_interpreter == nullptr) {
            startInterpreter();
        }
        if (c.moment == EMoment::loadFailed) {
            // Read on the interpreter's thread just before the deletion below.
            m_script->hostSends(frame("<OBJECT><CCmdNoSuchCommand/></OBJECT>"));
        } else {
            hostSendsScript(frame(kWaitingScript));
            ASSERT_NE(m_interpreter->getExecuter(), nullptr) << c.name;
            EXPECT_EQ(testsupport::countListedExecuters(), before + 1) << c.name;
            if (c.moment == EMoment::terminateQueued) {
                // Ends the script and queues its terminate request behind the deletion.
                m_interpreter->getExecuter()->setSessionVariable("$abort", 1);
            }
        }
        // Counted before anything queued behind the deletion runs.
        std::size_t listedAfterwards = 0;
        postTo(m_thread, [&] {
            deleteInterpreter();
            listedAfterwards = testsupport::countListedExecuters();
        });
        settle();
        EXPECT_EQ(listedAfterwards, before) << c.name;
    }
}

}  // namespace
}  // namespace servicestest
