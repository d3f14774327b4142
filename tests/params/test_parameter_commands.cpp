// The parameter script commands run in scripts on the manual clock against a clamping parameter owner made here.
#include "CChangeListener.h"
#include "ParamMsgFixture.h"
#include "StorageDoubles.h"
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/FileBytes.h"
#include "support/ScriptText.h"

#include "PARI/CCmdPARChangeParameter.h"
#include "PARI/CCmdPARCheckParameter.h"
#include "PARI/CCmdPARCompareParameter.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CommandCreators.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/CommandCreators.h"
#include "MSGI/MessageCreators.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PARI/CParamSetPacker.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CStringBufferWriter.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace paramstest {
namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;

// Ids of the key table used here.
constexpr std::uint16_t kMaxSpeed = 1;          // "SEW_MAX_SPEED", long
constexpr std::uint16_t kScaleX = 3;            // "SEW_COMBINATION_SCALE_X", float
constexpr std::uint16_t kFootName = 50;         // "VXK_CURRENT_PRESSER_FOOT_NAME", string
constexpr std::uint16_t kFinalize = 57;         // "SEW_FINALIZE_PATTERN", bool
constexpr std::uint16_t kSpeedPresets = 660;    // "SEW_SPEED_LIMIT_PRESETS", long vector
constexpr std::uint16_t kTensionPresets = 661;  // "SEW_THREAD_TENSION_PRESETS", double vector

using testsupport::CScriptClient;

std::string command(const std::string& className, const std::string& body)
{
    // The body goes in unescaped, so it has to be finished markup, such as the results of tag()
    // and variant().
    return "<Element v=\"" + className + "\">" + body + "</Element>";
}

// Puts the commands into one composite, which makes them a single script run in the order given.
// One item may itself hold several commands, since the texts are just joined.
std::string script(std::initializer_list<std::string> commands)
{
    std::string text = "<root><CCmdComposite><Commands>";
    for (const std::string& item : commands) {
        text += item;
    }
    return text + "</Commands></CCmdComposite></root>";
}

using testsupport::tag;

// A "ParamValue" (or other variant attribute) of a type code and value text.
std::string variant(const std::string& name, int type, const std::string& value)
{
    // Type 0 is the null variant and gets no value tag at all, whatever text is passed. Other
    // codes used in these tests are 2 for long, 3 for float and 5 for a long vector.
    return "<" + name + " v=\"VARIANT\">" + tag("VARIANT_TYPE", std::to_string(type)) +
           (type == 0 ? std::string() : tag("VARIANT_VALUE", value)) + "</" + name + ">";
}

std::string setVariable(const std::string& name, double value)
{
    // std::to_string writes six decimals, so 42.9 becomes 42.900000 and anything finer is lost.
    return command("CCmdSetVariable", tag("Name", name) + tag("Value", std::to_string(value)));
}

std::int32_t currentLong(std::uint16_t id)
{
    const CParameterRef parameter = PARI::getParameter(id);
    // An unknown parameter and one without a value both give -99999, a number outside all limits
    // used here, so a missing value shows up as a failed comparison instead of a null access.
    return PARI::isParameterValueSet(parameter) ? parameter->getValue()->getLong() : -99999;
}

// Two threads take part. m_owner holds the published set, the listener and the broadcasts,
// m_scriptThread runs the commands, and the test body works on them through runOn. Its callers
// read results straight after it, so it has to return only when the work is done.
class ParameterCommandsTest : public ParamMsgFixture {
protected:
    void SetUp() override
    {
        ParamMsgFixture::SetUp();
        // Scripts name their commands by class name, so the creators have to be registered before
        // the first script is loaded.
        CMDI::registerCommandCreators();
        PARI::registerCommandCreators();
        MSGI::registerMessageCreators();
        CMemoryPersistence::install();
        takeAssertions("CSystemMGR");
        m_owner = makeOwnerThread("OWN");
        m_scriptThread = makeOwnerThread("CMD", 10);
        // Made on the owner thread and therefore destroyed there in TearDown. Listening to all ids
        // lets a test see each broadcast, whatever parameter it is about.
        m_listener = makeOn<CChangeListener>(m_owner);
        m_listener->setListeningAll(true);
    }
    void TearDown() override
    {
        // The order matters: the script ends first, then what is still under way is worked off,
        // and only then do the set and the listener go. Otherwise a command could still meet an
        // owner that is half gone.
        finish();
        settle();
        destroyOn(m_owner, m_published);
        destroyOn(m_owner, m_listener);
        ParamMsgFixture::TearDown();
    }

    // The clamping owner: a published set "TST" serving `parameters`.
    void publish(const std::vector<CParameterRef>& parameters)
    {
        // The set is filled completely before loadAndPublish, all in one piece of work on the
        // owner thread, so that no message reaches a half-filled set.
        runOn(m_owner, [&] {
            m_published = std::make_unique<PARI::CPublicParamSetPacker>("TST");
            for (const CParameterRef& parameter : parameters) {
                m_published->getPacker().getSet().insertParameter(parameter);
            }
            m_published->loadAndPublish();
        });
        // Throws away what the listener heard during publishing, so that a later take() gives only
        // the broadcasts the test itself caused.
        m_listener->take();
    }
    // Takes a raw pointer to a parameter nobody else holds, a new one or a clone(), and puts it
    // into a reference. No published set is needed: the broadcast alone makes the value known to
    // getParameter.
    void broadcast(CParameter* parameter)
    {
        runOn(m_owner, [&] { m_broadcaster.sendMsgPARParameterChanged(CParameterRef(parameter)); });
    }

    bool start(const std::string& text) { return m_script.start(text); }
    std::string run(const std::string& text)
    {
        // A script that cannot be loaded gives its own text, so that a typing error in the script
        // is not mistaken for a command that returned "failed".
        if (!start(text)) {
            return "not loaded";
        }
        // Settling does not move the manual clock. A script that waits for time is still "running"
        // afterwards, and a "failed" from run() cannot come from a time-out above zero.
        settle();
        return m_client.getResult();
    }
    void finish() { m_script.finish(); }
    double variable(const std::string& name)
    {
        double value = -9999.0;
        // The variables are read on the thread on which the commands write them. If the session
        // has no variable context the result stays -9999.
        runOn(m_scriptThread, [&] {
            if (auto* variables = m_script.executer()->getSession().getVariableContext(false)) {
                variables->getVariable(name, value);
            }
        });
        return value;
    }

    // Error lines holding `part`, on any channel (the commands trace on their script's).
    std::size_t errors(const std::string& part)
    {
        std::size_t count = 0;
        for (const SRecordedLine& line : m_trace.getLines()) {
            // A line counts once however often it holds the text. The search is for a part of the
            // line, so a short text such as a file name counts every error line that mentions it.
            count += line.level == TCSI::kError && line.text.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    OMThread* m_owner{nullptr};
    OMThread* m_scriptThread{nullptr};
    // These objects belong to m_owner and are to be destroyed through destroyOn, not by the member
    // destructors on the test's thread.
    std::unique_ptr<CChangeListener> m_listener;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_published;
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender m_broadcaster;
    // Has to be declared before m_script, whose constructor takes a reference to it; members are
    // built in the order of declaration.
    CScriptClient m_client;
    // The lambda reads m_scriptThread only when work arrives. It can therefore be built here,
    // while the pointer is still null, as long as no script starts before SetUp has made the
    // thread.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

CParameterRef makeLong(std::uint16_t id, std::int32_t value, std::int32_t min, std::int32_t max)
{
    // The value goes in as the default; TEMP and USER start out empty.
    return CParameterRef(new CParameter(id, new CVariant(value), new CVariant(min), new CVariant(max)));
}

// The command sends a change of SEW_MAX_SPEED and then waits up to timeoutMs for the value to be
// taken. With 0 it looks once and does not wait.
std::string confirmed(std::int32_t timeoutMs, std::int32_t value)
{
    return command("CCmdPARChangeParameterConfirmed", tag("TimeoutMs", std::to_string(timeoutMs)) +
                                                          tag("ParamName", "SEW_MAX_SPEED") +
                                                          variant("ParamValue", 2, std::to_string(value)));
}

// A value beyond the owner's limits is refused at the door of outside
// values: the command fails at once and the parameter keeps its value.
TEST_F(ParameterCommandsTest, changeConfirmed_succeedsInRange_andFailsAtOnceBeyondTheOwnersLimits)
{
    publish({makeLong(kMaxSpeed, 50, 0, 100)});

    EXPECT_EQ(run(script({confirmed(1000, 80)})), "successful");
    EXPECT_EQ(currentLong(kMaxSpeed), 80);

    // The clock stands still during run(), so the 1000 ms cannot have passed: this failure is the
    // refusal itself. 150 is not clamped to 100 here, as setValue would do, and the 80 stays.
    EXPECT_EQ(run(script({confirmed(1000, 150)})), "failed");
    EXPECT_EQ(currentLong(kMaxSpeed), 80);
    EXPECT_EQ(countErrors("Script parameter change refused: SEW_MAX_SPEED (1): 150 is outside 0..100"), 1U);

    // Without waiting it holds only when the value is there already. The
    // owner is held, so that it cannot answer before the command looks.
    OMOSEventFlag& release = makeFlag();
    // Keeps the owner thread busy until the flag is signalled. A change sent meanwhile waits in
    // its queue, which makes the two results below independent of which thread is faster.
    postTo(m_owner, [&release] { release.wait(); });
    // 80 is the current value already, so the command succeeds without any answer from the owner.
    EXPECT_EQ(run(script({confirmed(0, 80)})), "successful");
    EXPECT_EQ(run(script({confirmed(0, 60)})), "failed");
    release.signal();
    settle();
    // The command failed, but its change had gone out. Once released, the owner takes the 60, so
    // "failed" with time-out 0 means not confirmed yet, not refused.
    EXPECT_EQ(currentLong(kMaxSpeed), 60);
}

// An owner that takes a change inside the send (on the sending thread) and
// notes how many listen to the id's broadcasts at that moment: its
// broadcast may come at once, before the command has looked at the value.
class CPromptOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    explicit CPromptOwner(std::uint16_t id)
    {
        // Synchronous receiving puts the call inside the sender's own send, which is the moment
        // the test wants to look at. Queued to m_owner, it would come after the command had moved
        // on.
        setSynchronous(true);
        setServing(id, true);
    }
    // Only takes note and leaves the value alone. The change itself is carried out by the
    // published set, which serves the same id.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        listeners.push_back(PARI::countParameterChangedListeners(message.getParameter()->getId()));
    }

    // One entry per change received. It is written on the sending thread and read by the test only
    // after run() has settled.
    std::vector<std::size_t> listeners;
};

// A command that waits for the owner's confirmation listens before its change
// goes out: an answer that comes between the look at the current value and
// the start of listening would otherwise be lost, and the command would fail
// on its time-out with the value taken.
TEST_F(ParameterCommandsTest, confirmedChanges_listenBeforeTheChangeReachesTheOwner)
{
    publish({makeLong(kMaxSpeed, 50, 0, 100)});
    std::unique_ptr<CPromptOwner> owner = makeOn<CPromptOwner>(m_owner, kMaxSpeed);
    // The number before the script starts, so that listeners already present do not matter in the
    // comparison.
    const std::size_t before = PARI::countParameterChangedListeners(kMaxSpeed);
    EXPECT_EQ(
        run(script({confirmed(1000, 70), setVariable("v", 60),
                    command("CCmdPARVariableToParameterConfirmed",
                            tag("TimeoutMs", "1000") + tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "v"))})),
        "successful");
    // Two entries for the two change commands, each one above the start: the sending command
    // itself is already listening when its change arrives. A command that listened only after
    // sending would show the start number.
    EXPECT_EQ(owner->listeners, (std::vector<std::size_t>{before + 1, before + 1}));
    EXPECT_EQ(currentLong(kMaxSpeed), 60);
    // Done, the commands listen no more.
    EXPECT_EQ(PARI::countParameterChangedListeners(kMaxSpeed), before);
    destroyOn(m_owner, owner);
}

TEST_F(ParameterCommandsTest, changeCommands_withoutAnOwner_failWithNoReceiver)
{
    // No set is published, so nobody serves the id. Both commands fail in the send, and the one
    // with 1000 ms does not wait for an answer that nobody could give.
    for (const std::string& line :
         {command("CCmdPARChangeParameter", tag("ParamName", "SEW_MAX_SPEED") + variant("ParamValue", 2, "5")),
          confirmed(1000, 5)}) {
        EXPECT_EQ(run(script({line})), "failed");
    }
    EXPECT_EQ(errors("No Receiver for ParamName: SEW_MAX_SPEED"), 2U);
    EXPECT_EQ(run(script({setVariable("v", 3), command("CCmdPARVariableToParameter",
                                                       tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "v"))})),
              "failed");
    // The error lines add up over the whole test: two from the loop and one from the variable
    // command.
    EXPECT_EQ(errors("No Receiver for ParamName: SEW_MAX_SPEED"), 3U);
}

TEST_F(ParameterCommandsTest, unknownName_isReportedWhenRead_andFailsWithoutReachingTheTables)
{
    const std::string value = variant("ParamValue", 2, "5");
    for (const std::string& line :
         {command("CCmdPARChangeParameter", tag("ParamName", "NO_SUCH") + value),
          command("CCmdPARParameterChanged", tag("ParamName", "NO_SUCH") + value + variant("ParamMinValue", 0, "") +
                                                 variant("ParamMaxValue", 0, "")),
          command("CCmdPARCheckParameter", tag("TimeoutMs", "0") + tag("ParamName", "NO_SUCH") + value),
          command("CCmdPARPushPopParameter", tag("ParamName", "NO_SUCH") + tag("Push", "1"))}) {
        EXPECT_EQ(run(script({line})), "failed") << line;
    }
    // Four commands and at least eight lines: an unknown name is reported more than once per
    // command, so the check sets a lower bound instead of a fixed number.
    EXPECT_GE(errors("Invalid ParamName: NO_SUCH"), 8U);
}

TEST_F(ParameterCommandsTest, variableToParameter_convertsToTheParametersType)
{
    // A long, a float and a bool, so that each conversion of a script variable, which is a double,
    // is passed through once.
    publish({makeLong(kMaxSpeed, 50, 0, 100), CParameterRef(new CParameter(kScaleX, new CVariant(1.0F))),
             CParameterRef(new CParameter(kFinalize, new CVariant(false)))});
    EXPECT_EQ(
        run(script(
            {setVariable("v", 42.9), setVariable("f", 2.5), setVariable("b", 0.7),
             command("CCmdPARVariableToParameter", tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "v")),
             command("CCmdPARVariableToParameter", tag("ParamName", "SEW_COMBINATION_SCALE_X") + tag("Variable", "f")),
             command("CCmdPARVariableToParameter", tag("ParamName", "SEW_FINALIZE_PATTERN") + tag("Variable", "b"))})),
        "successful");
    // 42.9 is cut to 42, not rounded to 43.
    EXPECT_EQ(currentLong(kMaxSpeed), 42);
    EXPECT_FLOAT_EQ(PARI::getParameter(kScaleX)->getValue()->getFloat(), 2.5F);
    // 0.7 truncates to 0: false.
    EXPECT_FALSE(PARI::getParameter(kFinalize)->getValue()->getBool());

    EXPECT_EQ(run(script({command("CCmdPARVariableToParameter",
                                  tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "none"))})),
              "failed");
    EXPECT_EQ(errors("Invalid VariableName: none"), 1U);
    // The variable exists, so the type is the only thing left to object to. Nobody has published
    // this string parameter either, yet the complaint is about the type and not about a missing
    // receiver: the type is checked first.
    EXPECT_EQ(run(script({setVariable("v", 1),
                          command("CCmdPARVariableToParameter",
                                  tag("ParamName", "VXK_CURRENT_PRESSER_FOOT_NAME") + tag("Variable", "v"))})),
              "failed");
    EXPECT_EQ(errors("Param: VXK_CURRENT_PRESSER_FOOT_NAME is not numerical!"), 1U);
}

TEST_F(ParameterCommandsTest, parametersToTextfile_writesSetValuesInKeyNameOrder_andStaysBelowTheDataDirectory)
{
    CStorageDoubles storage;
    // The old text is longer than a short new one could cover, so a file that was overwritten
    // without being emptied would show a rest at its end.
    storage.files()["params.txt"] = "old content that is longer than the new one";
    publish({makeLong(kMaxSpeed, 150, 0, 1000), CParameterRef(new CParameter(kScaleX, new CVariant(2.5F))),
             CParameterRef(new CParameter(kFootName, new CVariant("Foot A"))),
             CParameterRef(new CParameter(kFinalize, new CVariant(true))),
             // Null values give no line.
             CParameterRef(new CParameter(kTensionPresets))});

    EXPECT_EQ(run(script({command("CCmdPARParametersToTextfile", tag("Filename", "params.txt"))})), "successful");
    // The lines follow the names, not the ids: id 3 comes before id 1. Floats have two decimals, a
    // bool is written as a word, and each line, the last one included, ends in CR and LF.
    EXPECT_EQ(storage.files()["params.txt"],
              "SEW_COMBINATION_SCALE_X: 2.50\r\n"
              "SEW_FINALIZE_PATTERN: true\r\n"
              "SEW_MAX_SPEED: 150\r\n"
              "VXK_CURRENT_PRESSER_FOOT_NAME: Foot A\r\n");
}

TEST_F(ParameterCommandsTest, parametersToTextfile_refusesANameOutsideTheDataDirectory)
{
    namespace fs = std::filesystem;
    const fs::path previous = fs::current_path();
    // The process id in the name keeps test programs that run side by side out of each other's
    // directory.
    const fs::path root = fs::temp_directory_path() / ("vxk_param_commands_" + std::to_string(::getpid()));
    fs::create_directories(root / "AppData");
    // Real files from here on. The data directory turns out to be AppData, next to the directory
    // given here and not inside it, as the file read back below shows.
    FSAI::IAbstractFactory::setInstance(new FSAWin32::CFileAccessFactory((root / "SimulatorVelmoraQ71").string()));
    // The command lists known values, so a broadcast is enough and no owner is published.
    broadcast(makeLong(kMaxSpeed, 5, 0, 10)->clone());

    // From AppData the two dots lead up to root, where outside.txt would appear. The name must be
    // refused on opening, and the check further down makes sure that no such file was created.
    EXPECT_EQ(run(script({command("CCmdPARParametersToTextfile", tag("Filename", "..\\outside.txt"))})), "failed");
    EXPECT_EQ(errors("could not open \"..\\outside.txt\""), 1U);
    // The counterpart in the same set-up: a plain name works, so the failure before was due to the
    // name and not to the directory.
    EXPECT_EQ(run(script({command("CCmdPARParametersToTextfile", tag("Filename", "list.txt"))})), "successful");
    EXPECT_EQ(testsupport::readFile(root / "AppData" / "list.txt"), "SEW_MAX_SPEED: 5\r\n");
    EXPECT_FALSE(fs::exists(root / "outside.txt"));

    // The factory instance and the current directory belong to the whole process and have to be
    // put back for the tests that follow.
    FSAI::IAbstractFactory::destroyInstance();
    fs::current_path(previous);
    std::error_code ignored;
    // The form with an error code does not throw, so leftovers that cannot be removed do not fail
    // the test.
    fs::remove_all(root, ignored);
}

// The settings of the scopes asked for, written as a script of change
// requests and run again, come back; what lies outside the scopes, is not
// persisted, has no owner or no value is left out.
TEST_F(ParameterCommandsTest, settingsToScriptfile_writesTheScopesSettings_andRunBackTheyReturn)
{
    constexpr std::uint16_t kEbyMaxSpeed = 2;       // "EBY_MAX_SPEED", scope 4, persisted
    constexpr std::uint16_t kOffsetX = 5;           // "SEW_COMBINATION_OFFSET_X", scope 8, persisted
    constexpr std::uint16_t kLmsSensitivity = 268;  // "SRC_CALIBRATION_LMS_SENSITIVITY_A", scope 32
    constexpr std::uint16_t kEbyTension = 131;      // "EBY_THREAD_TENSION", scopes 4 and 16, not persisted
    CStorageDoubles storage;
    CParameterRef presets(new CParameter(kSpeedPresets, new CVariant(std::vector<std::int32_t>{300, 600, 900})));
    publish({makeLong(kMaxSpeed, 150, 0, 1000), CParameterRef(new CParameter(kScaleX, new CVariant(2.5F))), presets,
             makeLong(kEbyMaxSpeed, 600, 0, 1000), makeLong(kLmsSensitivity, 7, 0, 255),
             CParameterRef(new CParameter(kEbyTension, new CVariant(3.5F))),
             CParameterRef(new CParameter(kFootName, new CVariant("Foot A"))),
             // No value: nothing to save.
             CParameterRef(new CParameter(kTensionPresets))});
    // Known, but no owner serves it.
    broadcast(makeLong(kOffsetX, 4, -10, 10)->clone());

    // The scope is a sum of bits: 28 = 4 + 8 + 16. Id 268 with scope 32 falls outside; id 131 has
    // the bits 4 and 16 but is left out for not being persisted.
    EXPECT_EQ(run(script({command("CCmdPARSettingsToScriptfile",
                                  tag("Filename", "PC_CARD\\settings.xml") + tag("AppScope", "28"))})),
              "successful");
    const std::string saved = storage.files()["PC_CARD\\settings.xml"];
    // The search includes both tags, so a name that is merely part of a longer one is not taken
    // for a hit.
    for (const char* name : {"SEW_MAX_SPEED", "SEW_COMBINATION_SCALE_X", "SEW_SPEED_LIMIT_PRESETS", "EBY_MAX_SPEED"}) {
        EXPECT_NE(saved.find(std::string("<ParamName>") + name + "</ParamName>"), std::string::npos) << name << saved;
    }
    // The reasons differ: the sensitivity has scope 32, the tension is not persisted, the tension
    // presets have no value and the offset has no owner.
    for (const char* name : {"SRC_CALIBRATION_LMS_SENSITIVITY_A", "EBY_THREAD_TENSION", "VXK_CURRENT_PRESSER_FOOT_NAME",
                             "SEW_THREAD_TENSION_PRESETS", "SEW_COMBINATION_OFFSET_X"}) {
        EXPECT_EQ(saved.find(std::string("<ParamName>") + name + "</ParamName>"), std::string::npos) << name << saved;
    }

    // Moves every saved setting to another value first; otherwise a restore that did nothing would
    // look just like one that worked. The vector even changes its length, from three entries to
    // one.
    EXPECT_EQ(
        run(script(
            {command("CCmdPARChangeParameter", tag("ParamName", "SEW_MAX_SPEED") + variant("ParamValue", 2, "40")),
             command("CCmdPARChangeParameter",
                     tag("ParamName", "SEW_COMBINATION_SCALE_X") + variant("ParamValue", 3, "1.25")),
             command("CCmdPARChangeParameter", tag("ParamName", "EBY_MAX_SPEED") + variant("ParamValue", 2, "200")),
             command("CCmdPARChangeParameter",
                     tag("ParamName", "SEW_SPEED_LIMIT_PRESETS") +
                         "<ParamValue v=\"VARIANT\"><VARIANT_TYPE>5</VARIANT_TYPE><VARIANT_VALUE "
                         "SIZE=\"1\"><e>100</e></VARIANT_VALUE></ParamValue>")})),
        "successful");
    // Stops the test if the changes did not arrive, because the checks after the restore would
    // then prove nothing.
    ASSERT_EQ(currentLong(kMaxSpeed), 40);

    // The saved file is an ordinary script, so the general file command runs it and each line goes
    // to the owner as a change request.
    EXPECT_EQ(run(script({command("CCmdFromFile", tag("FileName", "PC_CARD\\settings.xml"))})), "successful");
    settle();
    EXPECT_EQ(currentLong(kMaxSpeed), 150);
    EXPECT_EQ(currentLong(kEbyMaxSpeed), 600);
    EXPECT_FLOAT_EQ(PARI::getParameter(kScaleX)->getValue()->getFloat(), 2.5F);
    EXPECT_EQ(PARI::getParameter(kSpeedPresets)->getValue()->getLongVector(),
              (std::vector<std::int32_t>{300, 600, 900}));
}

// The settings file lies on a stick anyone can write to: only its change
// requests of the scopes' settings are restored, each on its own; anything
// else is refused with an Error line and does nothing, and the command then
// fails, after the settings it could restore came back.
TEST_F(ParameterCommandsTest, settingsFromScriptfile_restoresOnlyTheScopesSettings_andRefusesAnythingElse)
{
    constexpr std::uint16_t kEbyMaxSpeed = 2;       // "EBY_MAX_SPEED", scope 4, persisted
    constexpr std::uint16_t kLmsSensitivity = 268;  // "SRC_CALIBRATION_LMS_SENSITIVITY_A", scope 32
    constexpr std::uint16_t kEbyTension = 131;      // "EBY_THREAD_TENSION", scopes 4 and 16, not persisted
    CStorageDoubles storage;
    publish({makeLong(kMaxSpeed, 150, 0, 1000), CParameterRef(new CParameter(kScaleX, new CVariant(2.5F))),
             makeLong(kEbyMaxSpeed, 600, 0, 1000), makeLong(kLmsSensitivity, 7, 0, 255),
             CParameterRef(new CParameter(kEbyTension, new CVariant(3.5F)))});
    const auto change = [](const char* name, int type, const char* value) {
        return command("CCmdPARChangeParameter", tag("ParamName", name) + variant("ParamValue", type, value));
    };
    // Good entries stand first and last with the refused ones between them, so the last one comes
    // back only if a refusal does not end the work.
    storage.files()["PC_CARD\\settings.xml"] = script({
        change("SEW_MAX_SPEED", 2, "40"),
        // Not of the scopes, not persisted, no key name.
        change("SRC_CALIBRATION_LMS_SENSITIVITY_A", 2, "99"),
        change("EBY_THREAD_TENSION", 3, "9.0"),
        change("NO_SUCH_PARAMETER", 2, "1"),
        // Other commands, also one that holds a setting.
        command("CCmdPARParametersToTextfile", tag("Filename", "PC_CARD\\listing.txt")),
        command("CCmdComposite", "<Commands>" + change("EBY_MAX_SPEED", 2, "100") + "</Commands>"),
        // Beyond the owner's limits: it fails on its own, the next still comes.
        change("SEW_MAX_SPEED", 2, "5000"),
        change("SEW_COMBINATION_SCALE_X", 3, "1.25"),
    });
    // Kept in a variable because the same command runs four times against changing contents of the
    // file.
    const std::string restore = script(
        {command("CCmdPARSettingsFromScriptfile", tag("Filename", "PC_CARD\\settings.xml") + tag("AppScope", "28"))});

    // The result is "failed" as soon as one entry was refused, although two settings were
    // restored; the caller cannot take it to mean that nothing changed.
    EXPECT_EQ(run(restore), "failed");
    settle();
    // The 40 comes from the first entry. The later 5000 lies beyond the owner's 0..1000 and is
    // refused there instead of being clamped to 1000.
    EXPECT_EQ(currentLong(kMaxSpeed), 40);
    EXPECT_FLOAT_EQ(PARI::getParameter(kScaleX)->getValue()->getFloat(), 1.25F);
    // Stays at 600: the composite is refused as a whole and the change inside it is not looked
    // for.
    EXPECT_EQ(currentLong(kEbyMaxSpeed), 600);
    EXPECT_EQ(currentLong(kLmsSensitivity), 7);
    EXPECT_FLOAT_EQ(PARI::getParameter(kEbyTension)->getValue()->getFloat(), 3.5F);
    EXPECT_EQ(storage.files().count("PC_CARD\\listing.txt"), 0U);
    // Five of the six bad entries are named in a line of this form. The sixth, the speed of 5000,
    // is a permitted setting that fails at its owner and therefore counts only in the sum.
    for (const char* refused :
         {"SRC_CALIBRATION_LMS_SENSITIVITY_A is no user setting", "EBY_THREAD_TENSION is no user setting",
          "an unknown parameter is no user setting", "a CCmdPARParametersToTextfile is no change of a setting",
          "a CCmdComposite is no change of a setting"}) {
        EXPECT_EQ(errors("Refused from PC_CARD\\settings.xml: " + std::string(refused)), 1U) << refused;
    }
    // 2 restored are the speed of 40 and the scale of 1.25. 6 are three settings not permitted,
    // two other commands and the speed beyond the limits.
    EXPECT_EQ(errors("2 settings restored from PC_CARD\\settings.xml, 6 entries refused or failed"), 1U);

    // A file of settings only restores them all and succeeds, each time it
    // is read afresh.
    for (const char* speed : {"60", "70"}) {
        storage.files()["PC_CARD\\settings.xml"] = script({change("SEW_MAX_SPEED", 2, speed)});
        EXPECT_EQ(run(restore), "successful") << speed;
        settle();
        EXPECT_EQ(currentLong(kMaxSpeed), std::stoi(speed));
    }
    // A missing file is a case of its own: the command fails with one line saying so and does not
    // reach the summary.
    storage.files().erase("PC_CARD\\settings.xml");
    EXPECT_EQ(run(restore), "failed");
    EXPECT_EQ(errors("No settings to restore: PC_CARD\\settings.xml cannot be read"), 1U);
}

// A settings file made to flood the console with refusals (as many commands
// as a script may hold) names the first ten and counts the rest in one line;
// the settings in it still come back.
TEST_F(ParameterCommandsTest, settingsFromScriptfile_aFileOfThousandsOfRefusals_printsAFewLines)
{
    CStorageDoubles storage;
    publish({makeLong(kMaxSpeed, 150, 0, 1000)});
    std::string refused;
    for (int i = 0; i < 4000; ++i) {
        refused += command("CCmdPARParametersToTextfile", tag("Filename", "PC_CARD\\listing.txt"));
    }
    // The one real setting stands behind all 4000 refusals, so it is restored only if reading goes
    // on after the printing has stopped. The joined refusals can be passed as one item because
    // script() just strings the texts together.
    storage.files()["PC_CARD\\settings.xml"] =
        script({refused,
                command("CCmdPARChangeParameter", tag("ParamName", "SEW_MAX_SPEED") + variant("ParamValue", 2, "40"))});

    EXPECT_EQ(run(script({command("CCmdPARSettingsFromScriptfile",
                                  tag("Filename", "PC_CARD\\settings.xml") + tag("AppScope", "28"))})),
              "failed");
    settle();
    EXPECT_EQ(currentLong(kMaxSpeed), 40);
    EXPECT_EQ(errors("Refused from PC_CARD\\settings.xml: a CCmdPARParametersToTextfile is no change of a setting"),
              10U);
    // 4000 refused entries less the ten named ones leave 3990.
    EXPECT_EQ(errors("Refused from PC_CARD\\settings.xml: 3990 more entries"), 1U);
    EXPECT_EQ(errors("1 settings restored from PC_CARD\\settings.xml, 4000 entries refused or failed"), 1U);
    // Ten named refusals, one line for the rest and one summary make 12. Any further error line
    // mentioning the file would break this sum.
    EXPECT_EQ(errors("settings.xml"), 12U);
}

TEST_F(ParameterCommandsTest, sendParamSet_broadcastsEveryParameterOfTheStoredSet)
{
    PARI::CParamSetPacker stored("SET2");
    stored.getSet().insertParameter(makeLong(kMaxSpeed, 12, 0, 100));
    stored.getSet().insertParameter(CParameterRef(new CParameter(kScaleX, new CVariant(1.5F))));
    std::string bytes;
    {
        // The inner block ends the stream and the writer before the bytes are used, and flush
        // hands over what the writer still holds.
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream out(writer);
        out.streamComplexType(stored);
        writer.flush();
    }
    // The set is put into the memory store under its own name, which is the name the command asks
    // for.
    CMemoryPersistence::install().objects()["SET2"] = bytes;

    EXPECT_EQ(run(script({command("CCmdPARSendParamSet", tag("Name", "SET2"))})), "successful");
    const auto received = m_listener->take();
    // An ASSERT, because the next line takes the first element and must not run on an empty list.
    // The broadcasts come in the order of insertion.
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0]->getId(), kMaxSpeed);
    // The stored set has no owner here; its broadcasts alone bring the values into the table of
    // current ones.
    EXPECT_EQ(currentLong(kMaxSpeed), 12);
    EXPECT_EQ(run(script({command("CCmdPARSendParamSet", tag("Name", "NOT_STORED"))})), "failed");
}

TEST_F(ParameterCommandsTest, layeredName_readsTheNamedLayerWithFallThrough)
{
    // Each layer gets a number of its own, 10, 20 and 30, so the variable tells which layer was
    // read.
    CParameterRef speed = makeLong(kMaxSpeed, 10, 0, 1000);
    speed->setUserValue(new CVariant(20));
    speed->setValue(new CVariant(30));
    broadcast(speed->clone());
    struct SCase {
        const char* name;
        double expected;
    };
    // Without a suffix the effective value is read, the same as from TEMP. The layer name depends
    // on case: "::user" is not taken as USER, which would give 20, but reads the effective 30.
    for (const SCase& c :
         {SCase{"SEW_MAX_SPEED", 30}, SCase{"SEW_MAX_SPEED::TEMP", 30}, SCase{"SEW_MAX_SPEED::USER", 20},
          SCase{"SEW_MAX_SPEED::DEFAULT", 10}, SCase{"SEW_MAX_SPEED::user", 30}}) {
        EXPECT_EQ(run(script({command("CCmdPARParameterToVariable", tag("ParamName", c.name) + tag("Variable", "v") +
                                                                        tag("UpdatePermanently", "0"))})),
                  "successful")
            << c.name;
        EXPECT_EQ(variable("v"), c.expected) << c.name;
    }
}

TEST_F(ParameterCommandsTest, parameterToVariable_updatesPermanentlyUntilTheScriptEnds)
{
    broadcast(makeLong(kMaxSpeed, 10, 0, 1000)->clone());
    ASSERT_TRUE(
        start(script({command("CCmdPARParameterToVariable",
                              tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "v") + tag("UpdatePermanently", "1")),
                      command("CCmdWait", tag("TimeoutMs", "100"))})));
    settle();
    EXPECT_EQ(variable("v"), 10);
    // The reading command was finished long ago; the new value reaches the variable through the
    // broadcast alone.
    broadcast(makeLong(kMaxSpeed, 77, 0, 1000)->clone());
    EXPECT_EQ(variable("v"), 77);
    // A broadcast without a number changes nothing.
    broadcast(new CParameter(kMaxSpeed));
    EXPECT_EQ(variable("v"), 77);
    // Moves the clock past the wait, which is the last thing that keeps the script running.
    advance(100);
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(ParameterCommandsTest, writtenBeforeItWasRead_showsTheExample_andAfterwardsTheKeyName)
{
    const auto write = [](SERI::IComplexType& object) {
        std::string text;
        {
            // The writer and the stream are gone before the text is returned, so nothing they hold
            // can be missing from it.
            SERI::CStringBufferWriter writer(text);
            SERI::CObj2XMLENVStreamer out(writer);
            out.streamComplexType(object);
        }
        return text;
    };
    PARI::CCmdPARChangeParameter change;
    std::string text = write(change);
    EXPECT_NE(text.find("<ParamName>VXK_ACTUAL_MAX_SPEED</ParamName>"), std::string::npos) << text;
    // The blank after 900 belongs to the way a number is written, and the search has to include
    // it.
    EXPECT_NE(text.find("<VARIANT_VALUE>900 </VARIANT_VALUE>"), std::string::npos) << text;
    // The example is not kept.
    EXPECT_EQ(write(change), text);

    PARI::CCmdPARCompareParameter compare;
    text = write(compare);
    EXPECT_NE(text.find("<ParamName>VXK_ACTUAL_MAX_SPEED</ParamName>"), std::string::npos) << text;
}

TEST_F(ParameterCommandsTest, traceParameter_formatsValuesWithFactors_andReportsBadNames)
{
    broadcast(makeLong(kMaxSpeed, 7, 0, 1000)->clone());
    broadcast(new CParameter(kScaleX, new CVariant(1.25F)));
    const auto trace = [](const std::string& name1, const std::string& factor1, const std::string& name2,
                          const std::string& factor2) {
        // The Error level lets errors() find the traced line, since that function looks at no
        // other level.
        return command("CCmdPARTraceParameter", tag("Level", "Error") + tag("Text1", "Text") +
                                                    tag("ParamName1", name1) + tag("Factor1", factor1) +
                                                    tag("Text2", "TextAfter") + tag("ParamName2", name2) +
                                                    tag("Factor2", factor2));
    };
    struct SCase {
        std::string line;
        const char* expected;
    };
    // On a long value the factor is cut to a whole number first: 1.5 counts as 1, so 7 stays 7 and
    // does not become 10; 0.5 counts as 0 and gives 0; 3 gives 21. On a float it is used in full:
    // 1.25 * 2 is written as 2.50.
    const SCase cases[] = {
        {trace("SEW_MAX_SPEED", "1.5", "SEW_COMBINATION_SCALE_X", "2"), "CCmdPARTraceParameter: Text 7 TextAfter 2.50"},
        {trace("SEW_MAX_SPEED", "0.5", "UNDEF", "1"), "CCmdPARTraceParameter: Text 0 TextAfter"},
        {trace("SEW_MAX_SPEED", "3", "", "1"), "CCmdPARTraceParameter: Text 21 TextAfter"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(run(script({c.line})), "successful");
        EXPECT_EQ(errors(c.expected), 1U) << c.expected;
    }
    // UNDEF and the empty name both leave the second value out of the line, but only one of the
    // two rows is reported as an invalid parameter.
    EXPECT_EQ(errors("Invalid Parameter: "), 1U);
}

TEST_F(ParameterCommandsTest, textToParameterChanged_putsInVariables_andEndsWithABlank)
{
    EXPECT_EQ(run(script({setVariable("x", 2),
                          command("CCmdPARTextToParameterChanged",
                                  tag("ParamName", "VXK_CURRENT_PRESSER_FOOT_NAME") + tag("Text", "x = x"))})),
              "successful");
    // Both x are replaced by the value with four decimals, while the sign between them stays. A
    // blank follows each word, also the last one, so the comparison has to contain it.
    EXPECT_EQ(PARI::getParameter(kFootName)->getValue()->getString(), "2.0000 = 2.0000 ");
    // Any type but text fails.
    EXPECT_EQ(
        run(script({command("CCmdPARTextToParameterChanged", tag("ParamName", "SEW_MAX_SPEED") + tag("Text", "1"))})),
        "failed");
}

TEST_F(ParameterCommandsTest, pushPop_restoresOldestFirst)
{
    publish({makeLong(kMaxSpeed, 10, 0, 1000)});
    // Push and pop are one command, told apart by the Push flag; the saved values outlive the
    // single command and are kept for the script.
    const std::string push = command("CCmdPARPushPopParameter", tag("ParamName", "SEW_MAX_SPEED") + tag("Push", "1"));
    const std::string pop = command("CCmdPARPushPopParameter", tag("ParamName", "SEW_MAX_SPEED") + tag("Push", "0"));
    const auto change = [](std::int32_t value) {
        return command("CCmdPARChangeParameter",
                       tag("ParamName", "SEW_MAX_SPEED") + variant("ParamValue", 2, std::to_string(value)));
    };
    // Gives the owner time to take a change before the next push or read looks at the value.
    const std::string wait = command("CCmdWait", tag("TimeoutMs", "10"));
    ASSERT_TRUE(
        start(script({push, change(20), wait, push, change(30), wait, pop, wait,
                      command("CCmdPARParameterToVariable",
                              tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "a") + tag("UpdatePermanently", "0")),
                      pop, wait,
                      command("CCmdPARParameterToVariable",
                              tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "b") + tag("UpdatePermanently", "0")),
                      pop})));
    // The script holds four waits of 10 ms; six rounds of settling and advancing are more than
    // enough to get through them.
    for (int i = 0; i < 6; ++i) {
        settle();
        advance(10);
    }
    settle();
    EXPECT_EQ(variable("a"), 10);
    EXPECT_EQ(variable("b"), 20);
    // The third pop finds nothing.
    EXPECT_EQ(m_client.getResult(), "failed");
}

TEST_F(ParameterCommandsTest, inRangeVector_testsLongsTruncated_andDoublesWithTheirTolerance)
{
    // The entries are taken in pairs as ranges: 10..20 and 40..50 here, 1.0..2.0 in the double
    // vector.
    broadcast(new CParameter(kSpeedPresets, new CVariant(CVariant::LongVector{10, 20, 40, 50})));
    broadcast(new CParameter(kTensionPresets, new CVariant(CVariant::DoubleVector{1.0, 2.0})));
    struct SCase {
        const char* name;
        const char* value;
        const char* tolerance;
        const char* expected;
    };
    // The ends belong to the ranges, so 20 fits. 21 lies in the gap up to 40 and fails even with
    // tolerance 5, which has no effect on longs. For doubles it widens the range: with 0.1 the
    // upper end is 2.1 and 2.05 fits, with 0 it does not.
    const SCase cases[] = {
        {"SEW_SPEED_LIMIT_PRESETS", "15.9", "0", "successful"},
        {"SEW_SPEED_LIMIT_PRESETS", "20", "0", "successful"},
        {"SEW_SPEED_LIMIT_PRESETS", "21", "5", "failed"},
        {"SEW_SPEED_LIMIT_PRESETS", "45", "0", "successful"},
        {"SEW_THREAD_TENSION_PRESETS", "2.05", "0.1", "successful"},
        {"SEW_THREAD_TENSION_PRESETS", "2.05", "0", "failed"},
        {"SEW_MAX_SPEED", "1", "0", "failed"},
    };
    // Gives the plain long a value, so that its row fails because of its type and not because
    // nothing is known about it.
    broadcast(makeLong(kMaxSpeed, 1, 0, 10)->clone());
    for (const SCase& c : cases) {
        EXPECT_EQ(run(script({command("CCmdPARInRangeVector", tag("Parameter", c.name) + tag("Value", c.value) +
                                                                  tag("Tolerance", c.tolerance))})),
                  c.expected)
            << c.name << " " << c.value;
    }
    EXPECT_EQ(errors("Invalid Parameter Type (no Float or Long Vector)"), 1U);
}

TEST_F(ParameterCommandsTest, compareParameter_inSinglePrecision_andWithoutANumberOnlyUnequal)
{
    // 0.1F is not the same number as the double 0.1. The first row can succeed only if the target
    // is brought to single precision as well before the comparison.
    broadcast(new CParameter(kScaleX, new CVariant(0.1F)));
    const auto compare = [](const char* name, const char* comparison, const char* target) {
        return command("CCmdPARCompareParameter", tag("TimeoutMs", "0") + tag("ParamName", name) +
                                                      tag("Comparison", comparison) + tag("TargetValue", target));
    };
    struct SCase {
        const char* name;
        const char* comparison;
        const char* target;
        const char* expected;
    };
    // SEW_MAX_SPEED was never broadcast and has no number. It is then unequal to everything, even
    // to 0, while == and >= fail; a missing value is not read as 0. With time-out 0 each command
    // looks once and does not wait.
    const SCase cases[] = {
        {"SEW_COMBINATION_SCALE_X", "==", "0.1", "successful"},
        {"SEW_COMBINATION_SCALE_X", ">", "0.05", "successful"},
        {"SEW_COMBINATION_SCALE_X", ">=", "0.2", "failed"},
        {"SEW_COMBINATION_SCALE_X", "~", "0.1", "failed"},
        {"SEW_MAX_SPEED", "!=", "0", "successful"},
        {"SEW_MAX_SPEED", "==", "0", "failed"},
        {"SEW_MAX_SPEED", ">=", "0", "failed"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(run(script({compare(c.name, c.comparison, c.target)})), c.expected)
            << c.name << " " << c.comparison << " " << c.target;
    }
    EXPECT_EQ(errors("Invalid Comparison: ~"), 1U);
}

TEST_F(ParameterCommandsTest, checkParameter_waitsForTheValue_orWithoutOneForNull)
{
    broadcast(makeLong(kMaxSpeed, 1, 0, 10)->clone());
    // The time-out of -1 waits without limit. The two checks run one after the other: the first
    // waits for 5, the second for a parameter without a value.
    ASSERT_TRUE(start(
        script({command("CCmdPARCheckParameter",
                        tag("TimeoutMs", "-1") + tag("ParamName", "SEW_MAX_SPEED") + variant("ParamValue", 2, "5")),
                command("CCmdPARCheckParameter",
                        tag("TimeoutMs", "-1") + tag("ParamName", "SEW_MAX_SPEED") + variant("ParamValue", 0, ""))})));
    settle();
    broadcast(makeLong(kMaxSpeed, 4, 0, 10)->clone());
    EXPECT_EQ(m_client.getResult(), "running");
    broadcast(makeLong(kMaxSpeed, 5, 0, 10)->clone());
    // 5 has ended the first check, but the script goes on with the second, and 5 is not null.
    // Still "running" is therefore the right answer here.
    EXPECT_EQ(m_client.getResult(), "running");
    // A parameter made without a default has a null value, which is what the second check waits
    // for.
    broadcast(new CParameter(kMaxSpeed));
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(ParameterCommandsTest, checkChangeParameter_waitsForTheRequest_withoutLimitAtTimeoutZero)
{
    ASSERT_TRUE(
        start(script({command("CCmdPARCheckChangeParameter", tag("TimeoutMs", "0") + tag("ParamName", "SEW_MAX_SPEED") +
                                                                 variant("ParamValue", 2, "5"))})));
    settle();
    // A full minute passes without a time-out. For this command 0 means no limit, whereas
    // CCmdPARCompareParameter with 0 gives its result at once.
    advance(60000);
    settle();
    EXPECT_EQ(m_client.getResult(), "running");
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender requester;
    bool taken = false;
    // No set is published, so it is the waiting command that receives the request and makes the
    // send return true. It takes the 4 as well but goes on waiting, because it was told to look
    // for 5.
    runOn(m_owner, [&] { taken = requester.sendMsgPARChangeParameter(std::int32_t{kMaxSpeed}, std::int32_t{4}); });
    EXPECT_TRUE(taken);
    EXPECT_EQ(m_client.getResult(), "running");
    runOn(m_owner, [&] { requester.sendMsgPARChangeParameter(std::int32_t{kMaxSpeed}, std::int32_t{5}); });
    EXPECT_EQ(m_client.getResult(), "successful");
}

TEST_F(ParameterCommandsTest, watchingCommands_followBroadcastsAndRequests)
{
    // The first two commands finish at once but go on following their messages while the script
    // lives, and the wait at the end keeps it alive. The test does not wait it out; TearDown ends
    // the script.
    ASSERT_TRUE(start(
        script({command("CCmdPARCheckParameterToVariable",
                        tag("ParamName", "SEW_MAX_SPEED") + variant("ParamValue", 2, "5") + tag("Variable", "is5")),
                command("CCmdPARChangeParameterRequestToVariable",
                        tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "asked")),
                command("CCmdWait", tag("TimeoutMs", "1000"))})));
    settle();
    // The variable is set to 0 from the start, before any broadcast has come, so a script can read
    // it at once.
    EXPECT_EQ(variable("is5"), 0);
    broadcast(makeLong(kMaxSpeed, 5, 0, 10)->clone());
    EXPECT_EQ(variable("is5"), 1);
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender requester;
    // A request only, with no owner to carry it out: "asked" shows what was wanted, not what the
    // parameter holds.
    runOn(m_owner, [&] { requester.sendMsgPARChangeParameter(std::int32_t{kMaxSpeed}, std::int32_t{8}); });
    EXPECT_EQ(variable("asked"), 8);
    // The flag goes back to 0, so it follows each broadcast and does not merely remember that 5
    // was seen once.
    broadcast(makeLong(kMaxSpeed, 6, 0, 10)->clone());
    EXPECT_EQ(variable("is5"), 0);
}

TEST_F(ParameterCommandsTest, variableToTraceParameter_keepsTheNewestSamples)
{
    const std::string trace = command("CCmdPARVariableToTraceParameter",
                                      tag("ParamName", "SEW_THREAD_TENSION_PRESETS") + tag("Variable", "s") +
                                          tag("Size", "3") + tag("SampleTimeMs", "0"));
    // The tracing command comes after all four assignments and still finds the earlier numbers, so
    // the samples come from what the variable has recorded. With Size 3 the oldest, 1, drops out
    // and 2, 3, 4 remain in order of time.
    EXPECT_EQ(run(script({setVariable("s", 1), setVariable("s", 2), setVariable("s", 3), setVariable("s", 4), trace})),
              "successful");
    const CParameterRef presets = PARI::getParameter(kTensionPresets);
    ASSERT_TRUE(PARI::isParameterValueSet(presets));
    EXPECT_EQ(presets->getValue()->getDoubleVector(), (CVariant::DoubleVector{2, 3, 4}));
}

TEST_F(ParameterCommandsTest, variableToParameterChanged_setsTheValueClampedIntoItsLimits)
{
    // All four numbers are given by the names of variables. There is no owner: the command builds
    // the parameter itself and makes it known.
    EXPECT_EQ(
        run(script({setVariable("v", 150), setVariable("d", 10), setVariable("lo", 0), setVariable("hi", 100),
                    command("CCmdPARVariableToParameterChanged",
                            tag("ParamName", "SEW_MAX_SPEED") + tag("Variable", "v") + tag("VariableDefault", "d") +
                                tag("VariableMin", "lo") + tag("VariableMax", "hi"))})),
        "successful");
    const CParameterRef speed = PARI::getParameter(kMaxSpeed);
    // An ASSERT, because the lines below go through the reference and must not run on an empty
    // one.
    ASSERT_FALSE(speed.isNull());
    // 150 is clamped to the maximum of 100 that came with it, whereas the default of 10 stays in
    // its own layer and can still be read there.
    EXPECT_EQ(speed->getValue()->getLong(), 100);
    EXPECT_EQ(speed->getValue(PARI::kLayerDefault, false)->getLong(), 10);
    EXPECT_EQ(speed->getMax()->getLong(), 100);
}

}  // namespace
}  // namespace paramstest
