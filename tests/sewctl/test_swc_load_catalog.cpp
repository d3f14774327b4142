// Loading every entry of a sew catalog by script: the folder cursor's name-ordered snapshot, the depth-first walk
// paced on the controller's stitch snapshots, an empty device, and every answer of the device that fails the walk.
#include "CMemoryNodeFactory.h"

#include "SWCI/CCmdSWCLoadSewCatalogEntries.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "SWCI/CSewCatalogCursor.h"
#include "SWCI/CommandCreators.h"
#include "SWCI/MessageCreators.h"
#include "CMDI/CCmdExecuter.h"
#include "CMDI/CommandCreators.h"
#include "MSGI/MessageCreators.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDevice.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogFolder.h"
#include "TCSI/CTraceChannelRegistry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMClock.h"
#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"
#include "CLockedTraceRecorder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using devicetest::entry;
using devicetest::folder;

// The children are handed over as b, a, c and come back as a, b, c, so the order comes from the
// names and not from the order of insertion. Folders and entries share one sequence, and the entry
// d inside c does not appear, because a cursor covers a single level only.
TEST(SewCatalogCursor, walksTheChildrenByName_inTheSnapshotTakenWhenItWasMade)
{
    const PCC::CCatalogFolderRef root =
        devicetest::makeTree("Device", {entry("b"), entry("a"), folder("c", {entry("d")})});
    SWCI::CSewCatalogCursor cursor(root);
    // The name "0" sorts before "a", so a cursor that read the folder live would be the most
    // likely to show it. The assertion proves that the entry was really created; without that the
    // check on the names would show nothing.
    ASSERT_NE(root->getNodeFactory()->createEntry("0"), nullptr);
    Lines names;
    while (cursor.hasNextChild()) {
        names.push_back(cursor.nextChild()->getNodeName());
    }
    EXPECT_EQ(names, (Lines{"a", "b", "c"})) << "a child added after the cursor was made is not returned";
    // Past the last child the cursor answers with a null reference, so a caller may test the
    // result instead of asking hasNextChild first.
    EXPECT_TRUE(cursor.nextChild().isNull());

    // An empty folder behaves from the start like a cursor that has reached its end.
    const PCC::CCatalogFolderRef empty = devicetest::makeTree("Empty", {});
    SWCI::CSewCatalogCursor none(empty);
    EXPECT_FALSE(none.hasNextChild());
    EXPECT_TRUE(none.nextChild().isNull());
}

// A reader without data: each read into an object fails. The walk needs only a reference that is
// not null to put into its load message, and the answerer on the controller's side never reads
// from it.
class CNoReader : public SDDI::CDeviceCatalogReader {
public:
    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& /*object*/) override { return false; }
};

// A device over a tree in memory that answers at once, on the asking thread;
// its catalog answer can be any callback.
class CMemoryDevice : public SDDI::ILogicDevice {
public:
    explicit CMemoryDevice(PCC::CCatalogFolderRef root) : m_root(std::move(root)) {}

    // This and the other changing operations report an error at once, so a walk that tried to
    // alter the catalog would not pass unnoticed as a success.
    void changeCatalogEntry(const PCC::CCatalogEntryRef&, const SDDI::CCountedParamSetRef&, bool,
                            SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void createEntry(const char*, const SDDI::CCountedParamSetRef&, const PCC::CCatalogFolderRef&,
                     SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void createFolder(const char*, const PCC::CCatalogFolderRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void deleteEntry(const char*, const PCC::CCatalogFolderRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    void deleteFolder(const char*, const PCC::CCatalogFolderRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    double getFreeSpace() override { return 0.0; }
    double getFreeUserSpace() override { return 0.0; }
    const std::string& getName() const override { return m_name; }
    double getTotalSpace() override { return 0.0; }
    void makeUniqueName(const PCC::CCatalogNodeRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        cb->logicDeviceError();
    }
    // The text in catalogAnswer names the callback to make. A text that matches none of the
    // branches ends in the last one and delivers the root folder, so a misspelt answer gives the
    // normal course and not a failure.
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override
    {
        const std::string answer = catalogAnswer;
        if (answer == "logicDeviceError") {
            cb->logicDeviceError();
        } else if (answer == "logicDeviceCatalogChanged") {
            cb->logicDeviceCatalogChanged(m_root);
        } else if (answer == "logicDeviceReceiveEntryName") {
            cb->logicDeviceReceiveEntryName("x");
        } else if (answer == "logicDeviceReceiveWriter") {
            cb->logicDeviceReceiveWriter({});
        } else if (answer == "logicDeviceSuccess") {
            cb->logicDeviceSuccess();
        } else {
            cb->logicDeviceReceiveFolder(m_root);
        }
    }
    // The parameter set is ignored: both ways of opening the catalog give the same answer.
    void openCatalogPF(PARI::IParameterSet*, SDDI::ILogicDeviceClientCB* cb) override { openCatalog(cb); }
    void openReader(const PCC::CCatalogEntryRef&, SDDI::ILogicDeviceClientCB* cb) override
    {
        // Each request gets a reader of its own, held by the reference that is passed on.
        cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CNoReader()));
    }
    void openWriter(const PCC::CCatalogEntryRef&, SDDI::ILogicDeviceClientCB* cb) override { cb->logicDeviceError(); }
    void registerObserver(SDDI::ILogicDeviceClientCB*) override {}
    void unregisterObserver(SDDI::ILogicDeviceClientCB*) override {}

    // Looked up at each openCatalog call, so a test can change it between two scripts on the same
    // device.
    std::string catalogAnswer{"logicDeviceReceiveFolder"};

private:
    std::string m_name{"Memory"};
    PCC::CCatalogFolderRef m_root;
};

// Knows the one device "Memory" and answers at once, by default with it.
class CMemoryDeviceMGR : public SDDI::IDeviceMGR {
public:
    explicit CMemoryDeviceMGR(CMemoryDevice& device) : m_device(device) {}

    std::uint32_t getDefaultPriority() const override { return 22; }
    // With the default answer, "Memory" yields the device and another name yields a null pointer
    // through the same callback, which is how an unknown device is reported. The name itself must
    // not be null, since a string is built from it.
    void getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb) override
    {
        const std::string answer = deviceAnswer;
        if (answer == "deviceNotificationCurrentDevices") {
            cb->deviceNotificationCurrentDevices(nullptr);
        } else if (answer == "deviceNotificationOnActivated") {
            cb->deviceNotificationOnActivated(&m_device);
        } else if (answer == "deviceNotificationOnPassivated") {
            cb->deviceNotificationOnPassivated(&m_device);
        } else {
            cb->deviceNotificationReceiveDevice(std::string(name) == "Memory" ? &m_device : nullptr);
        }
    }
    void getKnownDevices(SDDI::IDeviceNotificationCB* cb) override { cb->deviceNotificationCurrentDevices(nullptr); }
    void registerDevice(SDDI::ILogicDeviceProvider*) override {}
    void registerNotificationCB(SDDI::IDeviceNotificationCB*) override {}
    void unregisterDevice(SDDI::ILogicDeviceProvider*) override {}
    void unregisterNotificationCB(SDDI::IDeviceNotificationCB*) override {}

    // Works like the device's catalogAnswer: a text that matches no branch leads to the normal
    // answer.
    std::string deviceAnswer{"deviceNotificationReceiveDevice"};

private:
    // Held by reference and not owned, so the device has to exist whenever the manager is asked
    // for it.
    CMemoryDevice& m_device;
};

// The controller's side: every load is answered by a stitch snapshot, unless told to stay silent.
class CLoadAnswerer : public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver,
                      public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotSender {
public:
    // The load is counted before the snapshot goes out, so when the command moves on to its next
    // entry the count already includes this one.
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& /*message*/) override
    {
        ++loads;
        if (answering) {
            // The snapshot carries no combination and position 0; its arrival alone is enough to
            // let the walk continue.
            sendMsgSWCStitchSnapShot({}, 0);
        }
    }

    // Atomic, because the handler runs on the controller's thread while the test reads the count
    // and sets the switch from its own.
    std::atomic<int> loads{0};
    std::atomic<bool> answering{true};
};

class SwcLoadCatalogTest : public testsupport::MessageThreadsFixture {
protected:
    // The base class is constructed before the member m_trace, so its constructor must not yet use
    // the recorder it is handed.
    SwcLoadCatalogTest() : MessageThreadsFixture(m_trace) {}

    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // Scripts name their commands as text, so the creators have to be registered before the
        // first script is started.
        CMDI::registerCommandCreators();
        SWCI::registerCommandCreators();
        MSGI::registerMessageCreators();
        // The walk reports its progress at Info level, and the tests compare those lines. TearDown
        // resets the levels, so the setting does not reach other tests.
        TCSI::Channel::SWCI.setCurrentLevel(TCSI::kInfo);
        m_controllerThread = makeOwnerThread("SWC", 13);
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_answerer = makeOn<CLoadAnswerer>(m_controllerThread);
    }

    // The order matters: the script ends first and the threads settle, so no load is under way
    // when the answerer is destroyed on its own thread. Only then do the device manager and, last,
    // the base fixture go.
    void TearDown() override
    {
        m_script.finish();
        settle();
        destroyOn(m_controllerThread, m_answerer);
        // A test that stops before it installs a manager leaves none to destroy.
        if (SDDI::IDeviceMGR::getInstance() != nullptr) {
            SDDI::IDeviceMGR::destroyInstance();
        }
        TCSI::CTraceChannelRegistry::resetTraceLevels();
        MessageThreadsFixture::TearDown();
    }

    // Installs a manager that knows `device` (the manager is the fixture's to delete).
    CMemoryDeviceMGR& install(CMemoryDevice& device)
    {
        auto* manager = new CMemoryDeviceMGR(device);
        SDDI::IDeviceMGR::setInstance(manager);
        return *manager;
    }

    // The device name and the nested text are pasted in as they are, so they must already be valid
    // XML. The tag is spelled DevieName, and the runs that open a device through it depend on that
    // spelling.
    static std::string script(const std::string& device, const std::string& nested = "")
    {
        return "<root><CCmdComposite><Commands><Element v=\"CCmdSWCLoadSewCatalogEntries\"><DevieName>" + device +
               "</DevieName>" + nested + "</Element></Commands></CCmdComposite></root>";
    }

    // Gives the result as it stands once the threads are idle. That is "running" when the command
    // still waits for a snapshot, and "not loaded" when the text was refused.
    std::string run(const std::string& text)
    {
        const bool loaded = m_script.start(text);
        if (!loaded) {
            return "not loaded";
        }
        settle();
        return m_client.getResult();
    }

    // For tests that run several scripts: the old one is finished and its remaining work done
    // before the next start.
    void endScript()
    {
        m_script.finish();
        settle();
    }

    // The lines on "SWCI" at `level`, without their time stamps.
    Lines lines(std::int32_t level)
    {
        Lines found;
        for (const paramstest::SRecordedLine& line : m_trace.getLines()) {
            // The level has to match exactly, so Error lines do not turn up among the Info lines.
            if (line.channelId == TCSI::Channel::SWCI.getId() && line.level == level) {
                // The stamp ends at the first space: "<stamp> go into folder: c" becomes "go into
                // folder: c". A line without a space is kept whole.
                const std::size_t space = line.text.find(' ');
                found.push_back(space == std::string::npos ? line.text : line.text.substr(space + 1));
            }
        }
        return found;
    }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SWCI};
    OMThread* m_controllerThread{nullptr};
    OMThread* m_scriptThread{nullptr};
    std::unique_ptr<CLoadAnswerer> m_answerer;
    testsupport::CScriptClient m_client;
    // Declared after the client it refers to, so it is destroyed first. The function looks up
    // m_scriptThread only when called, which is why SetUp can fill that pointer later.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

TEST_F(SwcLoadCatalogTest, entriesLoadByName_depthFirst_oneAtATimeOnTheSnapshots)
{
    CMemoryDevice device(devicetest::makeTree("Memory", {entry("b"), entry("a"), folder("c", {entry("d")})}));
    install(device);
    // The nested command counts the loads in the variable the command set to 0.
    const std::string nested =
        "<NestedCommands v=\"CCmdIncrementVariable\"><Name>combination_number</Name>"
        "<Value>1</Value></NestedCommands>";
    // With a timeout of 0 the variable must already be 3 when the check runs, so the check also
    // shows that the load command does not finish before its last entry.
    const std::string check =
        "<Element v=\"CCmdCheckVariable\"><TimeoutMs>0</TimeoutMs><Name>combination_number</Name>"
        "<Value>3</Value></Element>";
    // The check is inserted before the first "</Commands>", as a second element of the composite.
    // The closing tag of NestedCommands does not match that search, so the cut falls behind the
    // whole load command.
    const std::string text = script("Memory", nested);
    EXPECT_EQ(run(text.substr(0, text.find("</Commands>")) + check + "</Commands></CCmdComposite></root>"),
              "successful");
    EXPECT_EQ(m_answerer->loads.load(), 3);
    // At the root a and b come before the folder c by name, and d follows only after c has been
    // entered.
    EXPECT_EQ(lines(TCSI::kInfo), (Lines{"opening device:Memory", "catalog entry name: a", "catalog entry name: b",
                                         "go into folder: c", "catalog entry name: d"}));
    EXPECT_EQ(lines(TCSI::kError), Lines{});
}

// Without entries there is no load and no snapshot to wait for, so the command has to succeed from
// the arrival of the root alone.
TEST_F(SwcLoadCatalogTest, anEmptyDevice_succeedsWhenItsRootArrives)
{
    CMemoryDevice device(devicetest::makeTree("Memory", {}));
    install(device);
    EXPECT_EQ(run(script("Memory")), "successful");
    EXPECT_EQ(m_answerer->loads.load(), 0);
}

TEST_F(SwcLoadCatalogTest, aLoadWithoutSnapshot_isSkippedAfterTheWaitLimit_andTheWalkGoesOn)
{
    CMemoryDevice device(devicetest::makeTree("Memory", {entry("a"), entry("b")}));
    install(device);
    // From here on the answerer counts loads but sends no snapshot, so only the wait limit can
    // move the walk forward.
    m_answerer->answering = false;
    EXPECT_EQ(run(script("Memory")), "running");
    EXPECT_EQ(m_answerer->loads.load(), 1) << "one entry in flight at a time";
    // The first full limit gives up on a and sends the load of b; the second gives up on b and
    // ends the walk. Skipped entries leave an Error line each, yet the command's result is still
    // successful.
    OMClock::advance(SWCI::CCmdSWCLoadSewCatalogEntries::kWaitLimitMs);
    settle();
    EXPECT_EQ(m_answerer->loads.load(), 2);
    OMClock::advance(SWCI::CCmdSWCLoadSewCatalogEntries::kWaitLimitMs);
    settle();
    EXPECT_EQ(m_client.getResult(), "successful");
    EXPECT_EQ(lines(TCSI::kError), (Lines{"no stitch snapshot after loading catalog entry a: skipped",
                                          "no stitch snapshot after loading catalog entry b: skipped"}));
}

TEST_F(SwcLoadCatalogTest, foldersDeeperThanTheLimit_areSkippedWithALine)
{
    devicetest::SPlannedNode deepest = entry("deep");
    // The tree is built from the inside out: f32 is wrapped around "deep" first and f1 last, so f1
    // lies directly in the root.
    for (std::size_t level = SWCI::CCmdSWCLoadSewCatalogEntries::kMaxFolderDepth; level > 0; --level) {
        deepest = folder("f" + std::to_string(level), {deepest});
    }
    CMemoryDevice device(devicetest::makeTree("Memory", {deepest, entry("top")}));
    install(device);
    // By name f1 comes before top, so the walk goes down the chain, leaves out f32 with its entry,
    // climbs back and still loads top. The single load is therefore top, and a folder that is too
    // deep does not fail the command.
    EXPECT_EQ(run(script("Memory")), "successful");
    EXPECT_EQ(m_answerer->loads.load(), 1);
    EXPECT_EQ(lines(TCSI::kError), Lines{"catalog folder f32 lies deeper than 32 levels: skipped"});
}

TEST_F(SwcLoadCatalogTest, everyUnexpectedAnswer_failsTheCommandWithItsName)
{
    const Lines deviceAnswers = {"deviceNotificationCurrentDevices", "deviceNotificationOnActivated",
                                 "deviceNotificationOnPassivated"};
    const Lines catalogAnswers = {"logicDeviceCatalogChanged", "logicDeviceError", "logicDeviceReceiveEntryName",
                                  "logicDeviceReceiveWriter", "logicDeviceSuccess"};
    CMemoryDevice device(devicetest::makeTree("Memory", {entry("a")}));
    CMemoryDeviceMGR& manager = install(device);
    // One group of answers varies while the other side keeps its normal answer, so each round has
    // exactly one unexpected callback. The device must be received properly before its catalog is
    // asked for at all.
    for (const Lines* answers : {&deviceAnswers, &catalogAnswers}) {
        for (const std::string& answer : *answers) {
            SCOPED_TRACE(answer);
            manager.deviceAnswer = answers == &deviceAnswers ? answer : "deviceNotificationReceiveDevice";
            device.catalogAnswer = answers == &catalogAnswers ? answer : "logicDeviceReceiveFolder";
            // Lines of the previous round would otherwise stand in front and be compared with this
            // round's answer.
            m_trace.clearLines();
            EXPECT_EQ(run(script("Memory")), "failed");
            const Lines errors = lines(TCSI::kError);
            ASSERT_FALSE(errors.empty());
            // The message is compared letter by letter, including its spelling, so a change to the
            // text in the command has to be made here too.
            EXPECT_EQ(errors.front(), "unecpected CDeviceSewDataReader::" + answer + "()");
            endScript();
        }
    }
    // Counted over all eight rounds: a walk that fails at the device or at the catalog sends no
    // load.
    EXPECT_EQ(m_answerer->loads.load(), 0);
}

TEST_F(SwcLoadCatalogTest, anUnknownDeviceOrNoManager_failsWithALine)
{
    // No manager is installed yet, so this run covers the command finding none at all.
    EXPECT_EQ(run(script("Memory")), "failed");
    EXPECT_EQ(lines(TCSI::kError).front(), "no storage-device manager to open device Memory");
    endScript();

    CMemoryDevice device(devicetest::makeTree("Memory", {entry("a")}));
    install(device);
    m_trace.clearLines();
    // Now a manager exists but answers "Other" with a null device, which leads to a different line
    // from the one for the missing manager.
    EXPECT_EQ(run(script("Other")), "failed");
    EXPECT_EQ(lines(TCSI::kError).front(), "could not open device Other");
}

}  // namespace
