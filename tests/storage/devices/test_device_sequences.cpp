// The storage-device manager and its logical devices as the state recorder sees them: registration, forwarding,
// passive answers, observers and the requests that cannot be served.
#include "CDeviceTestDoubles.h"

#include "SDD/CDeviceAutomaton.h"
#include "SDD/CDeviceMGR.h"
#include "SDD/CDeviceRegistration.h"
#include "SDD/SDDEvents.h"
#include "TCSI/COutsideDoor.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace devicetest {
namespace {

using Lines = std::vector<std::string>;

// Holds one manager and one recorder for each test. Devices, providers, clients and subscribers
// write their lines into the same recorder, so a test can compare the order of events across them.
// Requests are served on the manager's thread; a test therefore issues requests, calls settle()
// and only then reads the lines with take(), which also empties the recorder for the next step.
class DeviceSequence : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the manager exists only inside the
        // base's own set-up.
        MessageThreadsFixture::SetUp();
        // The label decides whose state changes appear in the sequence: a device goes by its name,
        // and the registration shows up only on request. With the empty label an automaton's
        // changes stay out of the expected lines. The flag is read at each call, so a test may set
        // it after SetUp.
        m_states.setLabeller([this](const OMReactive& reactive) -> std::string {
            if (const auto* device = dynamic_cast<const SDD::CDeviceAutomaton*>(&reactive)) {
                return device->getName();
            }
            if (m_showRegistration && dynamic_cast<const SDD::CDeviceRegistration*>(&reactive) != nullptr) {
                return "registration";
            }
            return "";
        });
        m_manager = std::make_unique<SDD::CDeviceMGR>();
        // Lets the manager's start finish, so that its work does not mix with the first step of a
        // test.
        settle();
    }

    void TearDown() override
    {
        // The manager goes before the base is torn down, not after it when the members are
        // destroyed.
        m_manager.reset();
        MessageThreadsFixture::TearDown();
    }

    // A registered provider; the test holds one reference.
    SDDI::ILogicDeviceProviderRef addProvider(const std::string& name, bool available = true)
    {
        // The provider writes to the common recorder, so a "provider ..." line proves that a
        // request really reached it.
        SDDI::ILogicDeviceProviderRef provider(new CTestProvider(m_states, name, available));
        m_manager->registerDevice(provider.get());
        settle();
        return provider;
    }

    // The device of `name` (null when there is none), without a line in the sequence.
    SDDI::ILogicDevice* deviceOf(const std::string& name)
    {
        // A recorder of its own takes the answer, which keeps the lookup out of the lines the test
        // compares.
        CStateRecorder quiet;
        CNotingSubscriber lookup(quiet, "lookup");
        m_manager->getDeviceByName(name.c_str(), &lookup);
        // The manager holds the address of the local subscriber until the lookup is served, so
        // this wait must come before the return.
        settle();
        // The pointer is not owned by the caller. It stays usable while the manager lives, because
        // the manager keeps a device even after its provider is unregistered.
        return lookup.getDevice();
    }

    static CTestProvider& testProvider(const SDDI::ILogicDeviceProviderRef& provider)
    {
        // The cast is unchecked, so it may be used only on providers made as CTestProvider, as
        // addProvider does.
        return static_cast<CTestProvider&>(*provider);
    }

    // Off by default, because the registration leaves and enters its state for each request and
    // would fill the other tests' sequences.
    bool m_showRegistration{false};
    // Declared before the manager and so destroyed after it: devices and providers may still write
    // lines while the manager goes.
    CStateRecorder m_states;
    std::unique_ptr<SDD::CDeviceMGR> m_manager;
};

TEST_F(DeviceSequence, device_forwardsWhileActive_answersErrorsWhilePassive_andBecomesActiveAgain)
{
    const SDDI::ILogicDeviceProviderRef provider = addProvider("A");
    // The state active lies inside alive, so the outer state is entered first.
    EXPECT_EQ(m_states.take(), (Lines{"A: Enter alive", "A: Enter active"}));
    SDDI::ILogicDevice* device = deviceOf("A");
    ASSERT_NE(device, nullptr);

    CNotingClient client(m_states, "client");
    device->openCatalog(&client);
    // This request is queued behind openCatalog without waiting in between; the expected lines
    // show each one forwarded and answered before the next begins.
    device->makeUniqueName(PCC::CCatalogNodeRef(testProvider(provider).getRoot().get()), &client);
    settle();
    EXPECT_EQ(m_states.take(),
              (Lines{"provider openCatalog", "client folder root", "provider makeUniqueName", "client name unique1"}));
    // Unlike the requests, the space queries return their value directly and need no client and no
    // wait.
    EXPECT_EQ(device->getFreeSpace(), 1000.0);
    EXPECT_EQ(device->getTotalUserSpace(), 4000.0) << "the interface's default: the total space";

    // Unregistering does not remove the device. It turns passive, and pointers to it stay usable,
    // as the calls below show.
    m_manager->unregisterDevice(provider.get());
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"A: Transition active->passive", "A: Exit active", "A: Enter passive"}));
    device->openCatalog(&client);
    settle();
    // The missing "provider openCatalog" line matters as much as the error: a passive device
    // answers by itself.
    EXPECT_EQ(m_states.take(), (Lines{"client error"}));
    // A negative space marks the value as not available, which a full device with 0 bytes free
    // would not.
    EXPECT_EQ(device->getFreeSpace(), -1.0);
    EXPECT_EQ(device->getName(), "A");

    m_manager->registerDevice(provider.get());
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"A: Transition passive->active", "A: Exit passive", "A: Enter active"}));
    // The same pointer comes back, so registering the name again revived the old device and did
    // not make a second one.
    EXPECT_EQ(deviceOf("A"), device) << "one device per name for the life of the manager";
}

TEST_F(DeviceSequence, passiveDevice_answersEveryRequestWithAnError_andCallsNoProvider)
{
    // The provider is registered but reports itself as not available, so the device starts in
    // passive and does not pass through active.
    const SDDI::ILogicDeviceProviderRef provider = addProvider("A", false);
    EXPECT_EQ(m_states.take(), (Lines{"A: Enter alive", "A: Enter passive"}));
    SDDI::ILogicDevice* device = deviceOf("A");
    ASSERT_NE(device, nullptr);

    const PCC::CCatalogFolderRef root = testProvider(provider).getRoot();
    // findChild returns a reference to a general node. The cast is valid because "a" is an entry
    // in the test provider's tree.
    const PCC::CCatalogEntryRef a(static_cast<PCC::CCatalogEntry*>(root->findChild("a").get()));
    const SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
    PARI::CRwParamSet filter;
    CNotingClient client(m_states, "client");
    // The lambdas capture the locals by reference, so the table must be run inside this test,
    // while they live.
    const std::vector<std::pair<const char*, std::function<void()>>> requests = {
        {"openCatalog", [&] { device->openCatalog(&client); }},
        {"openCatalogPF", [&] { device->openCatalogPF(&filter, &client); }},
        {"openReader", [&] { device->openReader(a, &client); }},
        {"openWriter", [&] { device->openWriter(a, &client); }},
        {"createEntry", [&] { device->createEntry("n", properties, root, &client); }},
        {"createFolder", [&] { device->createFolder("f", root, &client); }},
        {"deleteEntry", [&] { device->deleteEntry("a", root, &client); }},
        {"deleteFolder", [&] { device->deleteFolder("f", root, &client); }},
        {"changeCatalogEntry", [&] { device->changeCatalogEntry(a, properties, false, &client); }},
        {"changeCatalogFolder", [&] { device->changeCatalogFolder(root, properties, &client); }},
        {"makeUniqueName", [&] { device->makeUniqueName(PCC::CCatalogNodeRef(root.get()), &client); }},
    };
    for (const auto& [what, request] : requests) {
        SCOPED_TRACE(what);
        request();
        settle();
        // Exactly one line per request: the client gets one answer, and no provider line comes
        // before it.
        EXPECT_EQ(m_states.take(), (Lines{"client error"}));
    }
    // The user-space queries are included because they must give the same -1.0 as the plain ones.
    for (double space :
         {device->getFreeSpace(), device->getFreeUserSpace(), device->getTotalSpace(), device->getTotalUserSpace()}) {
        EXPECT_EQ(space, -1.0);
    }

    // A provider still not available keeps the device passive.
    m_manager->registerDevice(provider.get());
    settle();
    // No line at all: the device does not leave and re-enter passive when the registration changes
    // nothing.
    EXPECT_EQ(m_states.take(), Lines{});
    // The provider is registered again after it became available, and the device that exists
    // already turns active; no "Enter alive" appears, since it is not a new one.
    testProvider(provider).setAvailable(true);
    m_manager->registerDevice(provider.get());
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"A: Transition passive->active", "A: Exit passive", "A: Enter active"}));
}

// Issues a request to the device it is told of as passivated: the request
// queues behind the device's own passivation.
class CRequestOnPassivation : public CNotingSubscriber {
public:
    // The client is kept by reference, so it must outlive the subscriber and the request made from
    // the callback.
    CRequestOnPassivation(CStateRecorder& states, SDDI::ILogicDeviceClientCB& client)
        : CNotingSubscriber(states, "subscriber"), m_client(client)
    {
    }
    void deviceNotificationOnPassivated(SDDI::ILogicDevice* device) override
    {
        // The base writes its line first, so the notification stands in the sequence before
        // anything the request causes.
        CNotingSubscriber::deviceNotificationOnPassivated(device);
        device->openCatalog(&m_client);
    }

private:
    SDDI::ILogicDeviceClientCB& m_client;
};

TEST_F(DeviceSequence, requestQueuedBeforeTheDeviceTurnsPassive_isAnsweredWithAnError)
{
    const SDDI::ILogicDeviceProviderRef provider = addProvider("A");
    CNotingClient client(m_states, "client");
    CRequestOnPassivation subscriber(m_states, client);
    m_manager->registerNotificationCB(&subscriber);
    settle();
    // Drops the lines of the set-up, so that the next comparison starts with the unregistering.
    m_states.take();

    m_manager->unregisterDevice(provider.get());
    settle();
    // The error comes after "Enter passive", so the request was judged by the state at the time it
    // was served. Served while still active, it would have left a "provider openCatalog" line.
    EXPECT_EQ(m_states.take(), (Lines{"subscriber passivated A", "A: Transition active->passive", "A: Exit active",
                                      "A: Enter passive", "client error"}));
    // The subscriber is a local object whose address the manager keeps. It has to be taken out,
    // and the removal served, before the test returns.
    m_manager->unregisterNotificationCB(&subscriber);
    settle();
}

TEST_F(DeviceSequence, observers_keptOnce_answeredEachTime_andToldOfEveryChangeEvenAfterAnError)
{
    const SDDI::ILogicDeviceProviderRef provider = addProvider("A");
    SDDI::ILogicDevice* device = deviceOf("A");
    const PCC::CCatalogFolderRef root = testProvider(provider).getRoot();
    CNotingClient observer(m_states, "observer");
    CNotingClient client(m_states, "client");
    m_states.take();

    device->registerObserver(&observer);
    device->registerObserver(&observer);
    settle();
    // Registering an observer makes the device leave and re-enter alive. The observer is answered
    // before the transition, and the inner state is active again afterwards, so requests that
    // follow are still forwarded.
    const Lines observerChange{"observer success", "A: Transition alive->alive",
                               "A: Exit active",   "A: Exit alive",
                               "A: Enter alive",   "A: Enter active"};
    Lines twice = observerChange;
    twice.insert(twice.end(), observerChange.begin(), observerChange.end());
    EXPECT_EQ(m_states.take(), twice) << "both answered, the device back in active each time";

    // The properties are a null reference here, and the request still goes through to the
    // provider.
    device->createEntry("n", SDDI::CCountedParamSetRef(), root, &client);
    settle();
    // The client has its answer before the observers hear of the change.
    EXPECT_EQ(m_states.take(), (Lines{"provider createEntry n", "client entry n", "observer changed root"}))
        << "an observer registered twice is told once";

    testProvider(provider).failCreate();
    // Four requests are queued before the single wait, the first of them bound to fail. The
    // failure must not stop or reorder the other three.
    device->createEntry("m", SDDI::CCountedParamSetRef(), root, &client);
    // Deletes the entry n that the successful request above created.
    device->deleteEntry("n", root, &client);
    device->createFolder("f", root, &client);
    device->deleteFolder("f", root, &client);
    settle();
    // Each request gives three lines: provider, client, observer. The observer is told after the
    // failed creation too, so a notification means "look again" and does not promise a change.
    EXPECT_EQ(m_states.take(), (Lines{"provider createEntry m", "client error", "observer changed root",
                                      "provider deleteEntry n", "client success", "observer changed root",
                                      "provider createFolder f", "client folder f", "observer changed root",
                                      "provider deleteFolder f", "client folder root", "observer changed root"}));

    device->unregisterObserver(&observer);
    device->unregisterObserver(&observer);
    settle();
    // Only the answers are counted, because the state lines of the two removals were checked in
    // the same form above.
    Lines answers = m_states.take();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "observer success"), 2)
        << "removing an observer that is not there is answered too";
    device->deleteEntry("a", root, &client);
    settle();
    // No observer line follows, so one removal was enough although the observer had been
    // registered twice.
    EXPECT_EQ(m_states.take(), (Lines{"provider deleteEntry a", "client success"}));
}

TEST_F(DeviceSequence, observerRegisteredWhilePassive_staysWhenTheDeviceTurnsActive)
{
    const SDDI::ILogicDeviceProviderRef provider = addProvider("A", false);
    SDDI::ILogicDevice* device = deviceOf("A");
    CNotingClient observer(m_states, "observer");
    CNotingClient client(m_states, "client");
    m_states.take();

    device->registerObserver(&observer);
    settle();
    // The same exit and re-entry as in an active device, but the inner state entered again is
    // passive: registering an observer must not activate a device.
    EXPECT_EQ(m_states.take(), (Lines{"observer success", "A: Transition alive->alive", "A: Exit passive",
                                      "A: Exit alive", "A: Enter alive", "A: Enter passive"}));
    testProvider(provider).setAvailable(true);
    m_manager->registerDevice(provider.get());
    settle();
    device->createEntry("n", SDDI::CCountedParamSetRef(), testProvider(provider).getRoot(), &client);
    settle();
    // The last line is the point of the test: the observer was registered before the device turned
    // active, and it still hears of the change.
    EXPECT_EQ(m_states.take(), (Lines{"A: Transition passive->active", "A: Exit passive", "A: Enter active",
                                      "provider createEntry n", "client entry n", "observer changed root"}));
    // The observer is local to the test, so the device must forget it before it goes out of scope.
    device->unregisterObserver(&observer);
    settle();
}

TEST_F(DeviceSequence, changeRequests_withoutANodeOrItsFolder_areAnsweredWithAnError)
{
    const SDDI::ILogicDeviceProviderRef provider = addProvider("A");
    SDDI::ILogicDevice* device = deviceOf("A");
    const PCC::CCatalogFolderRef root = testProvider(provider).getRoot();
    // A folder below root is needed, because root itself has no folder that could be reported as
    // changed.
    const PCC::CCatalogFolderRef sub = root->getNodeFactory()->createFolder("sub");
    const PCC::CCatalogEntryRef a(static_cast<PCC::CCatalogEntry*>(root->findChild("a").get()));
    // The entry is built without a folder, by the null second argument, and so stands outside any
    // tree.
    const PCC::CCatalogEntryRef orphan(new PCC::CCatalogEntry("orphan", nullptr));
    const SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
    CNotingClient observer(m_states, "observer");
    CNotingClient client(m_states, "client");
    device->registerObserver(&observer);
    settle();
    m_states.take();

    struct SCase {
        const char* what;
        std::function<void()> request;
        Lines expected;
    };
    // The two kinds of error differ in the observer's line. For a null node, the orphan and the
    // root there is no folder to report, so the client's error stands alone. For sub the request
    // gets as far as the provider, whose default refuses it, and the observer of root is told as
    // after other failures.
    const SCase cases[] = {
        {"null entry", [&] { device->changeCatalogEntry({}, properties, false, &client); }, {"client error"}},
        {"entry without folder",
         [&] { device->changeCatalogEntry(orphan, properties, true, &client); },
         {"client error"}},
        {"entry",
         [&] { device->changeCatalogEntry(a, properties, false, &client); },
         {"provider changeCatalogEntry a", "client entry a", "observer changed root"}},
        {"null folder", [&] { device->changeCatalogFolder({}, properties, &client); }, {"client error"}},
        {"root folder", [&] { device->changeCatalogFolder(root, properties, &client); }, {"client error"}},
        {"folder, default of the provider",
         [&] { device->changeCatalogFolder(sub, properties, &client); },
         {"client error", "observer changed root"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.request();
        settle();
        EXPECT_EQ(m_states.take(), c.expected);
    }
    device->unregisterObserver(&observer);
    settle();
}

TEST_F(DeviceSequence, refusedRequest_isAnsweredAtOnceOnTheCallersThread_withAnErrorLine)
{
    SDDI::ILogicDeviceProviderRef provider(new CTestProvider(m_states, "A"));
    // The device is made directly, without a manager, so the test can stop it by itself.
    SDD::CDeviceAutomaton device(provider.get(), nullptr);
    CNotingClient client(m_states, "client");
    m_states.take();
    // From here on the device takes no events, so the request below cannot be queued.
    device.stopDispatching();

    ::testing::internal::CaptureStdout();
    device.openCatalog(&client);
    const std::string console = ::testing::internal::GetCapturedStdout();
    // There is no settle() before this check: the error must be there when openCatalog returns,
    // which shows that the calling thread delivers it. Without that answer a client would wait for
    // ever.
    EXPECT_EQ(m_states.take(), (Lines{"A: Refuse evSDDOpenCatalog#206 ended", "client error"}));
    EXPECT_NE(console.find("Event not posted: evSDDOpenCatalog"), std::string::npos) << console;
}

// A host's command: its requests pass the storage's door.
class CHostClient : public CNotingClient {
public:
    using CNotingClient::CNotingClient;
    // This answer is what makes a request count as outside input; the plain CNotingClient stands
    // for the program's own requests.
    bool servesOutsideInput() const override { return true; }
};

// The same for lookups, which are answered to a subscriber and not to a client.
class CHostSubscriber : public CNotingSubscriber {
public:
    using CNotingSubscriber::CNotingSubscriber;
    bool servesOutsideInput() const override { return true; }
};

// Requests that serve outside input leave each pool's reserve to the
// program: beyond it they are answered at once as failed, with the door's
// line, while the program's own requests still go.
TEST_F(DeviceSequence, outsideRequests_leaveThePoolsReserve_andBeyondItAreAnsweredAsFailedAtOnce)
{
    const SDDI::ILogicDeviceProviderRef provider = addProvider("A");
    SDDI::ILogicDevice* device = deviceOf("A");
    ASSERT_NE(device, nullptr);
    m_states.take();
    struct SCase {
        const char* what;
        // The pool from which the events of this kind of request are taken; each queued request
        // holds one place until it is served.
        MMU::CUntypedMemPool& pool;
        std::function<void(CStateRecorder&, const std::string&, bool)> request;
        const char* failed;
    };
    // Queued requests keep plain addresses of their clients, so the objects must live until the
    // queue has run. Through unique_ptr they also stay in place when the vectors grow.
    std::vector<std::unique_ptr<CNotingClient>> clients;
    std::vector<std::unique_ptr<CNotingSubscriber>> subscribers;
    const std::vector<SCase> cases{
        {"catalog", SDD::evSDDOpenCatalog::getClassPool(),
         [&](CStateRecorder& states, const std::string& label, bool outside) {
             clients.push_back(outside ? std::make_unique<CHostClient>(states, label)
                                       : std::make_unique<CNotingClient>(states, label));
             device->openCatalog(clients.back().get());
         },
         "error"},
        {"lookup", SDD::evSDDgetDeviceByName::getClassPool(),
         [&](CStateRecorder& states, const std::string& label, bool outside) {
             subscribers.push_back(outside ? std::make_unique<CHostSubscriber>(states, label)
                                           : std::make_unique<CNotingSubscriber>(states, label));
             m_manager->getDeviceByName("A", subscribers.back().get());
         },
         "device null"},
    };
    for (const SCase& c : cases) {
        OMOSEventFlag& release = makeFlag();
        // Blocks the manager's thread on the flag. Requests then stay queued and hold their places
        // in the pool, so the limit can be reached at an exact count.
        postTo(m_manager->getThread(), [&release] { release.wait(); });
        settle();
        // The number of outside requests that still fit. With 20 places free and a reserve of 4,
        // for example, 16 go in, and the loop below sends 19, of which 3 are refused.
        const std::uint32_t room = c.pool.getFreeCount() - TCSI::COutsideDoor::reserveOf(c.pool);

        // The recorder also hears the registration's states: only the answers count.
        CStateRecorder answers;
        const auto answered = [&answers] {
            Lines taken;
            for (const std::string& line : answers.take()) {
                // rfind with position 0 looks only at the start of the line, so this keeps the
                // lines that begin with one of the two labels used below.
                if (line.rfind("host ", 0) == 0 || line.rfind("own ", 0) == 0) {
                    taken.push_back(line);
                }
            }
            return taken;
        };
        // The door counts on across the cases, so each case compares the difference.
        const std::uint64_t refusedBefore = SDD::outsideRequestDoor().getRefusedCount();
        ::testing::internal::CaptureStdout();
        for (std::uint32_t i = 0; i < room + 3; ++i) {
            c.request(answers, "host", true);
        }
        // Sent when outside requests are already being refused. It takes one place of the reserve
        // and must be queued.
        c.request(answers, "own", false);
        const std::string console = ::testing::internal::GetCapturedStdout();
        // The thread is still blocked, so these three answers can only have come from the calls
        // themselves. The accepted requests have not answered yet.
        EXPECT_EQ(answered(), Lines(3, std::string("host ") + c.failed)) << c.what;
        EXPECT_EQ(SDD::outsideRequestDoor().getRefusedCount() - refusedBefore, 3U) << c.what;
        // Only the first case looks for the line: the second may follow within the same second,
        // when the door stays silent.
        if (&c == &cases.front()) {
            // One line a second stands for every refusal of the door.
            EXPECT_NE(
                console.find("SDD/Error/Default> Storage request refused: pool " + c.pool.getName() + " has no room"),
                std::string::npos)
                << console;
        }

        // Lets the thread go on and serve what has piled up. The wait after it must end before
        // answers leaves its scope, since the clients write into it.
        release.signal();
        settle();
        const Lines served = answered();
        // The accepted host requests and the one own request, so 17 in the example with 16 places.
        EXPECT_EQ(served.size(), room + 1) << c.what;
        EXPECT_EQ(std::count(served.begin(), served.end(), std::string("host ") + c.failed), 0) << c.what;
        // The reserve kept the pool from running empty, although more was asked for than outside
        // requests may take.
        EXPECT_FALSE(c.pool.wasEmptyReported()) << c.what;
    }
}

TEST_F(DeviceSequence, registration_livingIsLeftAndEnteredForEveryRequest_subscribersHearInOrder)
{
    // Set after SetUp, so the start of the registration itself does not appear, only its handling
    // of requests.
    m_showRegistration = true;
    // The registration serves a request inside living and then leaves and enters it again, so this
    // block closes each request and shows where the next one starts.
    const Lines living{"registration: Transition living->living", "registration: Exit living",
                       "registration: Enter living"};
    CNotingSubscriber first(m_states, "first");
    CNotingSubscriber second(m_states, "second");
    m_manager->registerNotificationCB(&first);
    m_manager->registerNotificationCB(&second);
    m_manager->registerNotificationCB(&first);
    settle();
    // Three subscriptions give three answers with an empty list, each followed by its own block.
    Lines expected{"first current []"};
    expected.insert(expected.end(), living.begin(), living.end());
    expected.push_back("second current []");
    expected.insert(expected.end(), living.begin(), living.end());
    expected.push_back("first current []");
    expected.insert(expected.end(), living.begin(), living.end());
    EXPECT_EQ(m_states.take(), expected) << "a second subscription is answered but kept once";

    const SDDI::ILogicDeviceProviderRef provider = addProvider("A");
    // The device is already active when the subscribers hear of it, so they may use it from the
    // callback. They are told in the order in which they subscribed, and first only once.
    expected = {"A: Enter alive", "A: Enter active", "first activated A", "second activated A"};
    expected.insert(expected.end(), living.begin(), living.end());
    EXPECT_EQ(m_states.take(), expected);

    m_manager->registerDevice(provider.get());
    settle();
    // The subscribers are told again, but no line of A appears.
    expected = {"first activated A", "second activated A"};
    expected.insert(expected.end(), living.begin(), living.end());
    EXPECT_EQ(m_states.take(), expected) << "a second registration leaves the active device as it is";

    // Three requests run before one wait: second leaves, an unknown name is unregistered, then A.
    // The first two leave only a block each.
    m_manager->unregisterNotificationCB(&second);
    const SDDI::ILogicDeviceProviderRef unknown(new CTestProvider(m_states, "B"));
    m_manager->unregisterDevice(unknown.get());
    m_manager->unregisterDevice(provider.get());
    settle();
    expected = living;
    expected.insert(expected.end(), living.begin(), living.end());
    expected.push_back("first passivated A");
    expected.insert(expected.end(), living.begin(), living.end());
    // The device's own lines come after the registration's block: its passivation is a separate
    // event, served when the registration is done with the request.
    expected.insert(expected.end(), {"A: Transition active->passive", "A: Exit active", "A: Enter passive"});
    EXPECT_EQ(m_states.take(), expected) << "an unknown name notifies nobody; the device turns passive after the "
                                            "subscribers heard of it";
    m_manager->unregisterNotificationCB(&first);
    settle();
}

TEST_F(DeviceSequence, lookupAndListing_byteEqualNames_activeDevicesInRegistrationOrder)
{
    CNotingSubscriber subscriber(m_states, "subscriber");
    // A subscriber may ask without having registered; the answer goes to the one passed in.
    m_manager->getKnownDevices(&subscriber);
    m_manager->getDeviceByName("A", &subscriber);
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"subscriber current []", "subscriber device null"})) << "no device yet";

    const SDDI::ILogicDeviceProviderRef a = addProvider("A");
    const SDDI::ILogicDeviceProviderRef b = addProvider("PC_CARD");
    const SDDI::ILogicDeviceProviderRef passiveC = addProvider("C", false);
    const SDDI::ILogicDeviceProviderRef d = addProvider("D");
    m_states.take();

    // D was active and is then unregistered, while C never was active. The listing must leave out
    // both kinds of passive device.
    m_manager->unregisterDevice(d.get());
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"D: Transition active->passive", "D: Exit active", "D: Enter passive"}));
    m_manager->registerNotificationCB(&subscriber);
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"subscriber current [A,PC_CARD]"})) << "C and D are passive";

    struct SCase {
        const char* name;
        const char* answer;
    };
    // The name must match exactly: another case, a trailing space or an empty name finds nothing.
    // C and D are found although they are passive, so a lookup, unlike the listing, does not
    // depend on the state.
    const SCase cases[] = {
        {"A", "subscriber device A"},           {"a", "subscriber device null"}, {"pc_card", "subscriber device null"},
        {"PC_CARD ", "subscriber device null"}, {"C", "subscriber device C"},    {"D", "subscriber device D"},
        {"", "subscriber device null"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager->getDeviceByName(c.name, &subscriber);
        settle();
        EXPECT_EQ(m_states.take(), Lines{c.answer});
    }
    m_manager->getKnownDevices(&subscriber);
    settle();
    // The listing is the same as before, so lookups do not change which devices count as active.
    EXPECT_EQ(m_states.take(), Lines{"subscriber current [A,PC_CARD]"});
    m_manager->unregisterNotificationCB(&subscriber);
    settle();
}

TEST_F(DeviceSequence, providerReleasedByItsMakerRightAfterUnregistering_livesUntilTheRequestIsServed)
{
    SDDI::ILogicDeviceProviderRef provider = addProvider("A", false);
    m_manager->unregisterDevice(provider.get());
    // The test gives up its reference while the request may still be waiting, so the queue must
    // hold one of its own; otherwise the request would work on a destroyed provider.
    provider.reset();
    settle();
    // The device is still found by name and answers as passive, without the provider's maker
    // keeping anything alive.
    EXPECT_EQ(deviceOf("A")->getFreeSpace(), -1.0);
}

}  // namespace
}  // namespace devicetest
