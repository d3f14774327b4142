// The parameter controller on host-link channel 1: listen, stop, change and save, notifications, bad host input and its state sequence.
#include "ParamMsgFixture.h"
#include "StorageDoubles.h"

#include "MSGI/IMsgReceiverThread.h"
#include "PAC/CParameterController.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CPublicParamSetPacker.h"
#include "PARI/CRwParamSet.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SPDI/IProtokollPort.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"
#include "support/CProtokollMGRStub.h"
#include "oxf/OMThread.h"
#include "support/CStateRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace paramstest {
namespace {

using PARI::CParameter;
using PARI::CParameterRef;
using PARI::CVariant;

// The bytes of one host message; kept alive by the reader made on them.
struct SBytes {
    std::string bytes;
};

class COwnedReader : private SBytes, public SERI::CBinaryBufferReader {
public:
    explicit COwnedReader(std::string text)
        : SBytes{std::move(text)}, CBinaryBufferReader(bytes.data(), static_cast<std::int32_t>(bytes.size()))
    {
    }
};

class CFakePort;

// Hands its bytes to the port when the last reference goes, as the host link does.
class CRecordingWriter : private SBytes, public SERI::CBinaryBufferWriter {
public:
    explicit CRecordingWriter(CFakePort& port) : CBinaryBufferWriter(bytes), m_port(port) {}
    ~CRecordingWriter() override;

private:
    CFakePort& m_port;
};

// Channel 1 as the host sees it: messages queued by the test, notifications decoded.
class CFakePort : public SPDI::IProtokollPort {
public:
    explicit CFakePort(SPDI::IProtokollCB* callback) : IProtokollPort(1, callback) {}

    void receive(MMU::CRcPtr<BTI::ITypedReader>& reader) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_inbox.empty()) {
            reader.reset(new COwnedReader(m_inbox.front()));
            m_inbox.pop_front();
        }
    }
    void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) override { writer.reset(new CRecordingWriter(*this)); }

    void queue(const std::vector<std::int32_t>& numbers)
    {
        std::string bytes;
        for (std::int32_t number : numbers) {
            const auto value = static_cast<std::uint32_t>(number);
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<char>((value >> shift) & 0xFFU));
            }
        }
        queueBytes(bytes);
    }
    void queueBytes(const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inbox.push_back(bytes);
    }
    void sent(const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        std::string text;
        reader.readString(text);
        m_sent.push_back(bytes.size() == text.size() + 2 ? text : "<malformed>");
    }
    std::vector<std::string> takeSent()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_sent, {});
    }

private:
    std::mutex m_mutex;
    std::deque<std::string> m_inbox;
    std::vector<std::string> m_sent;
};

// The host link as far as the controller uses it: each registration gets a fake port.
class CFakeLink : public testsupport::CProtokollMGRStub {
public:
    SPDI::IProtokollPort* registerChannel(std::uint8_t /*channelId*/, SPDI::IProtokollCB* callback) override
    {
        m_port = new CFakePort(callback);
        return m_port;
    }
    void unregisterChannel(SPDI::IProtokollPort*& /*port*/) override { m_port = nullptr; }
    CFakePort* port() const { return m_port; }

private:
    CFakePort* m_port{nullptr};
};

CRecordingWriter::~CRecordingWriter()
{
    flush();
    m_port.sent(bytes);
}

CParameterRef makeParameter(std::uint16_t id, CVariant* value, CVariant* min = nullptr, CVariant* max = nullptr)
{
    return CParameterRef(new CParameter(id, value, min, max));
}

// Counts the save requests.
class CSaveListener : public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver {
public:
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { ++saves; }
    std::atomic<int> saves{0};
};

// A request filter as owners have them: it declines 13 (as the feed-dog
// lever declines the position it does not hold) and turns a value above 80
// into 80, for id 1.
class CDecliningFilter : public PARI::CPublicParamSetPacker::CPublicParamSetPackerCB {
public:
    static constexpr std::int32_t kDeclined = 13;
    static constexpr std::int32_t kCeiling = 80;

    CParameterRef filterRequest(const CParameterRef& requested) override
    {
        if (requested->getId() != 1 || requested->getValue() == nullptr || !requested->getValue()->isLong()) {
            return requested;
        }
        const std::int32_t value = requested->getValue()->getLong();
        if (value == kDeclined) {
            return CParameterRef();
        }
        if (value > kCeiling) {
            CParameterRef clamped(new CParameter(*requested));
            clamped->setValue(new CVariant(kCeiling));
            return clamped;
        }
        return requested;
    }
};

// An owner of id 7 that lets every request go untouched (an owner whose part
// of the machine does not run now).
class CIgnoringOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CIgnoringOwner() { setServing(7, true); }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& /*message*/) override { ++requests; }
    std::atomic<int> requests{0};
};

class ParameterControllerTest : public ParamMsgFixture {
protected:
    void SetUp() override
    {
        ParamMsgFixture::SetUp();
        CMemoryPersistence::install();
        takeAssertions("CSystemMGR");
        m_owner = makeOwnerThread("OWN");
        m_pac = makeOwnerThread("PAC", 13);
        m_controller = makeOn<PAC::CParameterController>(m_pac, m_pac);
        ASSERT_TRUE(m_controller->registerChannel(&m_link));
        m_port = m_link.port();
        ASSERT_TRUE(m_controller->startBehavior());
        settle();
    }
    void TearDown() override
    {
        destroyOn(m_pac, m_controller);
        destroyOn(m_owner, m_published);
        ParamMsgFixture::TearDown();
    }

    // The owner "TST" of id 1 (long 50, 0..100), id 2 (float 2.5), id 3 (bool true) and id 4 (string "abc"),
    // and of ids whose key-table types those are: 5 (float 0.5), 20 (bool true), 18 (string "abc").
    void publishOwner()
    {
        runOn(m_owner, [&] {
            m_published = std::make_unique<PARI::CPublicParamSetPacker>("TST");
            auto& set = m_published->getPacker().getSet();
            set.insertParameter(makeParameter(1, new CVariant(std::int32_t{50}), new CVariant(std::int32_t{0}),
                                              new CVariant(std::int32_t{100})));
            set.insertParameter(makeParameter(2, new CVariant(2.5F)));
            set.insertParameter(makeParameter(3, new CVariant(true)));
            set.insertParameter(makeParameter(4, new CVariant(std::string("abc"))));
            set.insertParameter(makeParameter(5, new CVariant(0.5F)));
            set.insertParameter(makeParameter(20, new CVariant(true)));
            set.insertParameter(makeParameter(18, new CVariant(std::string("abc"))));
            m_published->loadAndPublish();  // false: nothing stored yet, the values stay
        });
    }

    // The host sends `numbers` as one message; the controller handles it.
    void host(const std::vector<std::int32_t>& numbers)
    {
        m_port->queue(numbers);
        m_controller->protokollReceived();
        settle();
    }

    // The owner published, the host listens to ids 1 and 5 (its answers
    // taken), the ids of `broadcastInTurn`.
    void listenToTheIdsInTurn()
    {
        publishOwner();
        host({1, 1});
        host({1, 5});
        m_port->takeSent();
    }

    // Holds `thread` in a handler until the flag it gives back is signalled.
    OMOSEventFlag& hold(OMThread* thread)
    {
        OMOSEventFlag& release = makeFlag();
        postTo(thread, [&release] { release.wait(); });
        settle();
        return release;
    }

    std::size_t pacLines(std::int32_t level, const std::string& part)
    {
        return m_trace.countLines(TCSI::Channel::PAC, level, part);
    }

    // The owner of `publishOwner` with its request filter.
    void publishFilteringOwner()
    {
        publishOwner();
        runOn(m_owner, [&] { m_published->addCallback(&m_filter); });
    }

    OMThread* m_owner{nullptr};
    OMThread* m_pac{nullptr};
    CDecliningFilter m_filter;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_published;
    CFakeLink m_link;
    std::unique_ptr<PAC::CParameterController> m_controller;
    CFakePort* m_port{nullptr};
};

TEST_F(ParameterControllerTest, listen_sendsTheEffectiveValueAtOnce_inTheFormOfItsType)
{
    publishOwner();
    struct SCase {
        std::int32_t id;
        const char* text;
    };
    for (const SCase& c : {SCase{1, "4 1 50"}, SCase{2, "4 2 2.500000"}, SCase{3, "4 3 1"}, SCase{4, "4 4 abc"}}) {
        host({1, c.id});
        EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{c.text}) << "id " << c.id;
    }
}

TEST_F(ParameterControllerTest, aTakenChange_isAnsweredByTheOwnersBroadcast_onlyWhileListened)
{
    publishOwner();
    host({1, 1});
    m_port->takeSent();

    host({3, 1, 20});
    EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 1 20"});

    host({1, 1});  // a second listen keeps one entry
    m_port->takeSent();
    host({3, 1, 25});
    EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 1 25"});

    host({2, 1});
    host({3, 1, 30});
    EXPECT_TRUE(m_port->takeSent().empty());
    EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), 30);
}

// The protocol has no refusal of its own: a change the door refuses (beyond
// the owner's limits, not of the id's type) or that no owner takes keeps the
// value, and the host hears that value at once, listening or not. One Error
// line of the door each.
TEST_F(ParameterControllerTest, aRefusedChange_keepsTheValue_andIsAnsweredWithIt)
{
    publishOwner();
    struct SCase {
        std::vector<std::int32_t> command;
        const char* answer;
        const char* line;
    };
    const std::vector<SCase> cases = {
        {{3, 1, 150}, "4 1 50", "SEW_MAX_SPEED (1): 150 is outside 0..100"},
        {{3, 1, -1}, "4 1 50", "SEW_MAX_SPEED (1): -1 is outside 0..100"},
        {{3, 1, 2147483647}, "4 1 50", "SEW_MAX_SPEED (1): 2147483647 is outside 0..100"},
        {{3, 1, -2147483647 - 1}, "4 1 50", "SEW_MAX_SPEED (1): -2147483648 is outside 0..100"},
        {{3, 20, 2}, "4 20 1", "SEW_SEGMENT_CHANGE (20): 2 is outside 0..1"},
        {{3, 18, 7}, "4 18 abc", "SEW_PATTERN_ID (18): a long for a string parameter"},
    };
    for (const SCase& c : cases) {
        m_trace.clearLines();
        advance(TCSI::COutsideDoor::kLineIntervalMs);
        host(c.command);
        EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{c.answer}) << c.line;
        EXPECT_EQ(pacLines(TCSI::kError, std::string("Host parameter change refused: ") + c.line), 1U) << c.line;
    }
    EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), 50);
    EXPECT_TRUE(PARI::getParameter(20)->getValue()->getBool());

    // An id with a value but without owner: refused the same way.
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    sender.sendMsgPARParameterChanged(makeParameter(7, new CVariant(std::int32_t{4})));
    settle();
    advance(TCSI::COutsideDoor::kLineIntervalMs);
    host({3, 7, 5});
    EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 7 4"});
    EXPECT_EQ(pacLines(TCSI::kError, "(7): no owner takes it"), 1U);
}

// The owner declines a request, clamps it or takes it: the host hears the
// value the parameter then holds, once, listening or not; a change taken as
// asked is heard as before, through the owner's broadcast while listened.
TEST_F(ParameterControllerTest, aChangeTheOwnerDeclinesOrClamps_isAnsweredOnceWithTheValueItHolds)
{
    publishFilteringOwner();
    struct SCase {
        const char* what;
        bool listened;
        std::int32_t value;
        std::vector<std::string> answer;
        std::int32_t holds;
    };
    const std::vector<SCase> cases = {
        {"declined", false, 13, {"4 1 50"}, 50},
        {"declined while listened", true, 13, {"4 1 50"}, 50},
        {"clamped", false, 90, {"4 1 80"}, 80},
        {"clamped while listened", true, 95, {"4 1 80"}, 80},
        {"taken", false, 20, {}, 20},
        {"taken while listened", true, 30, {"4 1 30"}, 30},
        {"taken, the value it holds, while listened", true, 30, {"4 1 30"}, 30},
        {"taken, the value it holds", false, 30, {}, 30},
        {"declined after a change", false, 13, {"4 1 30"}, 30},
    };
    for (const SCase& c : cases) {
        host({c.listened ? 1 : 2, 1});
        m_port->takeSent();
        host({3, 1, c.value});
        EXPECT_EQ(m_port->takeSent(), c.answer) << c.what;
        EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), c.holds) << c.what;
    }
    EXPECT_TRUE(assertions().empty());
}

// An owner that lets a request go without a change or a broadcast: the host
// hears the value the parameter keeps.
TEST_F(ParameterControllerTest, aChangeTheOwnerLetsGoUntouched_isAnsweredWithTheValueKept)
{
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
        makeParameter(7, new CVariant(std::int32_t{4})));
    auto owner = makeOn<CIgnoringOwner>(m_owner);
    settle();
    for (const bool listened : {false, true}) {
        host({listened ? 1 : 2, 7});
        m_port->takeSent();
        host({3, 7, 5});
        EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 7 4"}) << (listened ? "listened" : "not listened");
    }
    EXPECT_EQ(owner->requests.load(), 2);
    destroyOn(m_owner, owner);
}

// The answer waits until the owner has handled the request: one it handles
// after the host left is for no host, and a controller gone by then is not
// reached.
TEST_F(ParameterControllerTest, aRequestHandledAfterTheHostOrTheControllerWent_answersNobody)
{
    publishFilteringOwner();
    for (const bool controllerGone : {false, true}) {
        OMOSEventFlag& release = makeFlag();
        postTo(m_owner, [&release] { release.wait(); });
        settle();
        host({3, 1, CDecliningFilter::kDeclined});
        EXPECT_TRUE(m_port->takeSent().empty()) << "answered before the owner handled it";
        if (controllerGone) {
            destroyOn(m_pac, m_controller);
            m_port = nullptr;  // went with the controller
        } else {
            m_controller->protokollError();
            settle();
        }
        release.signal();
        settle();
        if (!controllerGone) {
            EXPECT_TRUE(m_port->takeSent().empty()) << "host gone";
        }
    }
    EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), 50);
    EXPECT_TRUE(assertions().empty());
}

// A long from channel 1 for a float or bool id reaches the owner as the
// id's type, so the owner never holds a value of another type.
TEST_F(ParameterControllerTest, aChange_reachesTheOwnerAsTheIdsType)
{
    publishOwner();
    host({3, 5, 4});
    host({3, 20, 0});
    EXPECT_TRUE(PARI::getParameter(5)->getValue()->isFloat());
    EXPECT_FLOAT_EQ(PARI::getParameter(5)->getValue()->getFloat(), 4.0F);
    EXPECT_TRUE(PARI::getParameter(20)->getValue()->isBool());
    EXPECT_FALSE(PARI::getParameter(20)->getValue()->getBool());
}

TEST_F(ParameterControllerTest, listenToAnIdWithoutValue_sendsNothingUntilItsFirstBroadcast)
{
    host({1, 7});
    EXPECT_TRUE(m_port->takeSent().empty());

    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    sender.sendMsgPARParameterChanged(makeParameter(7, new CVariant(0.0F)));
    settle();
    EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 7 0.000000"});
}

// A host listens to a list in one burst; one of the ids is published without a value (its Warning line), one has
// no entry at all: the others are told at once, and the Null one is told once it gets a value.
TEST_F(ParameterControllerTest, aListenListWithANullEntry_tellsTheOthersAtOnce_andTheNullOneWhenItGetsAValue)
{
    publishOwner();
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    sender.sendMsgPARParameterChanged(makeParameter(6, nullptr));
    settle();
    for (const std::int32_t id : {1, 6, 7, 3}) {
        m_port->queue({1, id});
    }
    m_controller->protokollReceived();
    settle();
    EXPECT_EQ(m_port->takeSent(), (std::vector<std::string>{"4 1 50", "4 3 1"}));
    EXPECT_EQ(pacLines(TCSI::kWarning, "Parameter 6 is Null -> not sent!"), 1U);

    sender.sendMsgPARParameterChanged(makeParameter(6, new CVariant(std::int32_t{2})));
    settle();
    EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 6 2"});
}

TEST_F(ParameterControllerTest, badHostInput_isDroppedWithAnErrorLine_andNothingIsAnswered)
{
    publishOwner();
    struct SCase {
        std::string bytes;
        const char* error;
    };
    auto numbers = [](std::vector<std::int32_t> values) {
        std::string bytes;
        for (std::int32_t v : values) {
            const auto u = static_cast<std::uint32_t>(v);
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.push_back(static_cast<char>((u >> shift) & 0xFFU));
            }
        }
        return bytes;
    };
    const std::vector<SCase> cases = {
        {numbers({4, 1}), "unknown command 4"},        {numbers({99}), "unknown command 99"},
        {numbers({1, 869}), "out of range"},           {numbers({1, -1}), "out of range"},
        {numbers({3, 100000, 5}), "out of range"},     {numbers({1}), "without a parameter id"},
        {numbers({3, 1}), "without a value"},          {numbers({3, 1}).substr(0, 6), "without a parameter id"},
        {std::string("\x01\x00", 2), "empty command"}, {numbers({5}), "without its number"},
    };
    for (const SCase& c : cases) {
        m_trace.clearLines();
        // The commands' lines come at most once a second.
        advance(TCSI::COutsideDoor::kLineIntervalMs);
        m_port->queueBytes(c.bytes);
        m_controller->protokollReceived();
        settle();
        EXPECT_EQ(pacLines(TCSI::kError, c.error), 1U) << c.error;
        EXPECT_TRUE(m_port->takeSent().empty()) << c.error;
    }
    EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), 50);
}

// The host link calls back once per message, as fast as the host sends:
// a burst while the controller is busy is more notices than their pools
// hold. One notice of each kind waits at most, and it serves every message
// that came.
TEST_F(ParameterControllerTest, burstOfHostMessagesWhileBusy_isServedWhole_withoutEmptyingTheNoticePools)
{
    constexpr int kBurst = 100;  // beyond every notice pool
    OMOSEventFlag& release = makeFlag();
    postTo(m_pac, [&release] { release.wait(); });
    settle();
    for (int i = 0; i < kBurst; ++i) {
        m_port->queue({99});
        m_controller->protokollReceived();
        m_controller->protokollSent();
    }
    m_controller->protokollConnectionFailed();
    m_controller->protokollConnectionFailed();
    release.signal();
    settle();
    // Each was served: the first is a line, the others are counted in the next one.
    EXPECT_EQ(pacLines(TCSI::kError, "unknown command 99"), 1U);

    advance(TCSI::COutsideDoor::kLineIntervalMs);
    host({98});  // the marks are cleared: the next message brings a notice again
    EXPECT_EQ(pacLines(TCSI::kError, "unknown command 98 (" + std::to_string(kBurst) + " refused since the last line)"),
              1U);
    EXPECT_TRUE(assertions().empty());
}

// Broadcasts `count` changes, in turn of id 5 (float) and id 1 (long), the
// i-th of value i; `each` runs after each one.
void broadcastInTurn(std::size_t count, const std::function<void(std::size_t)>& each = nullptr)
{
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
    for (std::size_t i = 0; i < count; ++i) {
        sender.sendMsgPARParameterChanged(i % 2 == 0 ? makeParameter(5, new CVariant(static_cast<float>(i)))
                                                     : makeParameter(1, new CVariant(static_cast<std::int32_t>(i))));
        if (each) {
            each(i);
        }
    }
}

// The notice of the i-th change of `broadcastInTurn` as the host gets it.
std::string noticeInTurn(std::size_t i)
{
    return i % 2 == 0 ? "4 5 " + std::to_string(i) + ".000000" : "4 1 " + std::to_string(i);
}

// A host changes a listened id many times while its owner is behind: the
// owner then takes the requests one after the other while the controller is
// busy. Every change is told, in the order the host asked for them, not only
// the last one.
TEST_F(ParameterControllerTest, changesOfAListenedIdHandledWhileTheControllerIsBusy_areEachTold_inOrder)
{
    constexpr std::int32_t kChanges = 40;
    publishOwner();
    host({1, 1});
    m_port->takeSent();
    OMOSEventFlag& ownerGoes = hold(m_owner);
    for (std::int32_t value = 1; value <= kChanges; ++value) {
        m_port->queue({3, 1, value});
    }
    m_controller->protokollReceived();
    settle();
    EXPECT_TRUE(m_port->takeSent().empty()) << "told before the owner took a change";
    OMOSEventFlag& controllerGoes = hold(m_pac);
    ownerGoes.signal();
    settle();
    controllerGoes.signal();
    settle();
    std::vector<std::string> told;
    for (std::int32_t value = 1; value <= kChanges; ++value) {
        told.push_back("4 1 " + std::to_string(value));
    }
    EXPECT_EQ(m_port->takeSent(), told);
    EXPECT_EQ(PARI::getParameter(1)->getValue()->getLong(), kChanges);
    EXPECT_TRUE(assertions().empty());
}

// The host's next request waits while more than a quarter of the kept
// changes wait to be told: the changes that come back of what it asked are
// each told however fast it asks (what it asked first is served first).
TEST_F(ParameterControllerTest, aHostRequestWhileManyChangesWait_isServedAfterThoseAreTold)
{
    listenToTheIdsInTurn();
    OMOSEventFlag& release = hold(m_pac);
    for (const std::int32_t id : {2, 3, 4}) {
        m_port->queue({1, id});
    }
    m_controller->protokollReceived();
    const std::size_t waiting = PAC::CParameterController::kKeptChanges / 4 + 1;
    broadcastInTurn(waiting);
    release.signal();
    settle();
    // One request is served at each notice whatever waits; then the changes.
    std::vector<std::string> told{"4 2 2.500000"};
    for (std::size_t i = 0; i < waiting; ++i) {
        told.push_back(noticeInTurn(i));
    }
    told.insert(told.end(), {"4 3 1", "4 4 abc"});
    EXPECT_EQ(m_port->takeSent(), told);
    EXPECT_TRUE(assertions().empty());
}

// Broadcasts of listened ids while the controller is busy, many more than its
// thread's queue holds and than it keeps (a host listening to every id while
// the machine sews): none is lost to a full queue; the first `kKeptChanges`
// are told in order, and beyond them each change takes the place of its
// id's newest waiting value, so each id ends with its latest value; one
// Warning line counts the values passed over.
TEST_F(ParameterControllerTest, broadcastsFasterThanTheHostLinkTakesThem_fillNoQueue_andTheLatestValuesGoOut)
{
    listenToTheIdsInTurn();
    const std::size_t lost = MSGI::IMsgReceiverThread::getLostMessageCount();
    OMOSEventFlag& release = hold(m_pac);
    const std::size_t kept = PAC::CParameterController::kKeptChanges;
    const std::size_t broadcasts = std::max(m_pac->getQueueCapacity(), kept) * 2;
    broadcastInTurn(broadcasts, [&](std::size_t i) { EXPECT_LE(m_pac->getQueuedCount(), 2U) << "broadcast " << i; });
    release.signal();
    settle();
    std::vector<std::string> told;
    for (std::size_t i = 0; i + 2 < kept; ++i) {
        told.push_back(noticeInTurn(i));
    }
    told.push_back(noticeInTurn(broadcasts - 2));
    told.push_back(noticeInTurn(broadcasts - 1));
    EXPECT_EQ(m_port->takeSent(), told);
    EXPECT_EQ(pacLines(TCSI::kWarning, std::to_string(broadcasts - kept) + " values passed over"), 1U);
    EXPECT_EQ(MSGI::IMsgReceiverThread::getLostMessageCount(), lost);
    // The next change is sent by itself again.
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
        makeParameter(1, new CVariant(std::int32_t{7})));
    settle();
    EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 1 7"});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ParameterControllerTest, save_sendsTheSaveRequestToTheOwners)
{
    auto listener = makeOn<CSaveListener>(m_owner);
    host({5, 42});
    EXPECT_EQ(listener->saves.load(), 1);
    destroyOn(m_owner, listener);
}

TEST_F(ParameterControllerTest, twoQueuedMessages_areHandledOnTheFirstEvent_inArrivalOrder)
{
    publishOwner();
    m_port->queue({1, 1});
    m_port->queue({1, 3});
    m_controller->protokollReceived();
    m_controller->protokollReceived();
    settle();
    EXPECT_EQ(m_port->takeSent(), (std::vector<std::string>{"4 1 50", "4 3 1"}));
}

// A change already on its way to the controller when the host's loss comes
// is not sent: the next host did not listen to it.
TEST_F(ParameterControllerTest, aChangeOnItsWayWhenTheHostIsLost_isNotSentToTheNextHost)
{
    publishOwner();
    host({1, 1});
    m_port->takeSent();
    // Both are queued behind the running handler: the loss first, the change after it.
    runOn(m_pac, [&] {
        m_controller->protokollError();
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(makeParameter(
            1, new CVariant(std::int32_t{70}), new CVariant(std::int32_t{0}), new CVariant(std::int32_t{100})));
    });
    settle();
    EXPECT_TRUE(m_port->takeSent().empty());
}

// A failed send and a lost host (the link's `protokollError`, also when
// nothing was being sent) both end every listening: a host that connects
// again hears nothing its predecessor listened to.
TEST_F(ParameterControllerTest, connectionFailureOrLostHost_stopsEveryListening_soTheHostMustListenAgain)
{
    publishOwner();
    std::int32_t value = 60;
    for (const bool lost : {false, true}) {
        host({1, 1});
        host({1, 2});
        m_port->takeSent();

        if (lost) {
            m_controller->protokollError();
        } else {
            m_controller->protokollConnectionFailed();
        }
        settle();
        host({3, 1, value});
        EXPECT_TRUE(m_port->takeSent().empty()) << (lost ? "lost host" : "failed connection");

        host({1, 1});
        EXPECT_EQ(m_port->takeSent(), std::vector<std::string>{"4 1 " + std::to_string(value)});
        ++value;
    }
}

// Counted parameters need the OS services of the fixture.
class ParameterControllerFormat : public ParamMsgFixture {};

TEST_F(ParameterControllerFormat, nullAndVectorValues_areNotSent)
{
    std::string text;
    EXPECT_FALSE(PAC::CParameterController::formatNotification(*makeParameter(5, nullptr), text));
    EXPECT_FALSE(PAC::CParameterController::formatNotification(
        *makeParameter(5, new CVariant(CVariant::LongVector{1, 2})), text));
    EXPECT_TRUE(PAC::CParameterController::formatNotification(*makeParameter(5, new CVariant(false)), text));
    EXPECT_EQ(text, "4 5 0");
}

class ParameterControllerSequenceTest : public ParamMsgFixture {};

// The host link opens channel 1 before the controller starts: what a quick
// host sends until then is no assertion and is read when the controller starts.
TEST_F(ParameterControllerSequenceTest, aRequestBeforeTheStart_isReadWhenTheControllerStarts)
{
    CFakeLink link;
    OMThread* pac = makeOwnerThread("PAC", 13);
    auto controller = makeOn<PAC::CParameterController>(pac, pac);
    ASSERT_TRUE(controller->registerChannel(&link));
    link.port()->queue({99});
    controller->protokollReceived();
    settle();
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::PAC, TCSI::kError, "unknown command 99"), 0U);
    ASSERT_TRUE(controller->startBehavior());
    settle();
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::PAC, TCSI::kError, "unknown command 99"), 1U);
    destroyOn(pac, controller);
}

TEST_F(ParameterControllerSequenceTest, startsInInitialized_andConsumesItsFourEvents)
{
    CStateRecorder recorder;
    OMThread* pac = makeOwnerThread("PAC", 13);
    CFakeLink link;
    auto controller = makeOn<PAC::CParameterController>(pac, pac);
    ASSERT_TRUE(controller->registerChannel(&link));
    recorder.watch(static_cast<const OMReactive&>(*controller), "pac");
    recorder.take();  // the receiver's own delivery automaton, started while the controller was made
    ASSERT_TRUE(controller->startBehavior());
    settle();
    controller->protokollReceived();
    controller->protokollSent();
    controller->setListening(1, true);
    PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
        makeParameter(1, new CVariant(std::int32_t{3})));
    settle();
    controller->protokollConnectionFailed();
    settle();
    // Each event is consumed in the state: no Drop line follows.
    EXPECT_EQ(recorder.lines(), std::vector<std::string>{"pac: Enter initialized"});
    destroyOn(pac, controller);
}

}  // namespace
}  // namespace paramstest
