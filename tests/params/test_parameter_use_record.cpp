// The record of parameter uses: the parameter messages and readers note by which thread each id was listened to, read, asked for and published, who serves it, whether a request found no owner; the listing the inventory reads.
#include "ParamMsgFixture.h"

#include "PARI/CCmdPARParametersToTextfile.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameterUseRecord.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace paramstest {
namespace {

using PARI::CParameterUseRecord;
using PARI::EParameterUse;

constexpr std::int32_t kSpeedLimit = 307;    // long, SEW_SPEED_LIMIT
constexpr std::int32_t kTieUpEnabled = 403;  // bool, VXK_TIE_UP_STITCHES_ENABLED

// The handler does nothing: the record only cares that a receiver serves the id, not what it does
// with a request.
class CServer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& /*message*/) override {}
};
// Likewise passive; registering for an id is the use that gets noted.
class CListener : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/) override {}
};
// The cast is needed because the id constants are 32 bits wide while a parameter stores 16.
PARI::CParameterRef speedLimit(std::int32_t value)
{
    return PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(kSpeedLimit), new PARI::CVariant(value)));
}

class CBroadcaster : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {};
class CRequester : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {};

// The record is one instance for the whole process, so it is emptied before and after each test.
// Otherwise uses noted by one test would show up in the lists of the next.
class ParameterUseRecordTest : public ParamMsgFixture {
protected:
    void SetUp() override
    {
        ParamMsgFixture::SetUp();
        // Comes after the base set-up, so uses noted during that are dropped as well.
        record().forget();
        // The names given here are what the record lists as users, so the tests compare against
        // OWN and SCR.
        m_owner = makeOwnerThread("OWN");
        m_screen = makeOwnerThread("SCR");
    }
    void TearDown() override
    {
        record().forget();
        ParamMsgFixture::TearDown();
    }
    static CParameterUseRecord& record() { return CParameterUseRecord::getInstance(); }
    static std::vector<std::string> users(std::int32_t id, EParameterUse use) { return record().users(id, use); }
    // The listing's line of `id`.
    static std::string lineOf(std::int32_t id)
    {
        std::istringstream listing(record().makeListing());
        // The tab belongs to the search text: without it, looking for id 2 would also match lines
        // starting with 20 or 200.
        const std::string start = std::to_string(id) + "\t";
        for (std::string line; std::getline(listing, line);) {
            if (line.rfind(start, 0) == 0) {
                return line;
            }
        }
        // An id without a line gives an empty string, which fails every comparison made with it.
        return "";
    }

    OMThread* m_owner{nullptr};
    OMThread* m_screen{nullptr};
};

TEST_F(ParameterUseRecordTest, eachUse_isNotedWithTheThreadThatMadeIt_eachThreadOnce)
{
    // Receivers are created, switched on and destroyed on the thread they belong to.
    auto server = makeOn<CServer>(m_owner);
    auto listener = makeOn<CListener>(m_screen);
    CBroadcaster broadcaster;
    CRequester requester;
    // Serving and listening start before anything is sent, so the broadcast and the requests find
    // their receivers.
    runOn(m_owner, [&] { server->setServing(kSpeedLimit, true); });
    runOn(m_screen, [&] { listener->setListening(kSpeedLimit, true); });
    runOn(m_owner, [&] { broadcaster.sendMsgPARParameterChanged(speedLimit(800)); });
    runOn(m_screen, [&] {
        // Two requests from the same thread, yet SCR appears once under kAsked.
        requester.sendMsgPARChangeParameter(kSpeedLimit, std::int32_t{700});
        requester.sendMsgPARChangeParameter(kSpeedLimit, std::int32_t{600});
        PARI::getParameter(kSpeedLimit);
    });
    runOn(m_owner, [&] { PARI::getParameter(kSpeedLimit); });
    // Lets the messages sent between the threads be handled before the record is examined.
    settle();

    EXPECT_EQ(users(kSpeedLimit, EParameterUse::kListened), std::vector<std::string>{"SCR"});
    EXPECT_EQ(users(kSpeedLimit, EParameterUse::kPublished), std::vector<std::string>{"OWN"});
    EXPECT_EQ(users(kSpeedLimit, EParameterUse::kAsked), std::vector<std::string>{"SCR"});
    // Names are listed in the order of first use: SCR read before OWN did.
    EXPECT_EQ(users(kSpeedLimit, EParameterUse::kRead), (std::vector<std::string>{"SCR", "OWN"}));
    // Serving is not counted as a binding; the server shows up only through
    // changeParameterServerNames.
    EXPECT_TRUE(users(kSpeedLimit, EParameterUse::kBound).empty());
    EXPECT_FALSE(record().wasUntaken(kSpeedLimit));
    EXPECT_EQ(PARI::changeParameterServerNames(kSpeedLimit), std::vector<std::string>{"OWN"});

    destroyOn(m_owner, server);
    destroyOn(m_screen, listener);
}

TEST_F(ParameterUseRecordTest, aRequestNobodyServes_isNotedAsUntaken)
{
    CRequester requester;
    // Sending returns false when nobody serves the id, so the sender learns of it directly while
    // the record keeps it for the listing.
    runOn(m_screen, [&] { EXPECT_FALSE(requester.sendMsgPARChangeParameter(kTieUpEnabled, true)); });
    settle();

    EXPECT_TRUE(record().wasUntaken(kTieUpEnabled));
    // The request is noted under asked even though it found no owner. A dash stands for an empty
    // list or a missing value.
    EXPECT_EQ(lineOf(kTieUpEnabled),
              "403\tVXK_TIE_UP_STITCHES_ENABLED\tbound=-\tlistened=-\tread=-\tasked=SCR\tpublished=-\tcarried=-"
              "\tserved=-\tuntaken=1\tvalued=0\tvalue=-");
}

TEST_F(ParameterUseRecordTest, theListing_holdsEveryIdOfTheKeyTable_withItsOwnersAndValue_andReadsNone)
{
    auto server = makeOn<CServer>(m_owner);
    CBroadcaster broadcaster;
    runOn(m_owner, [&] {
        server->setServing(kSpeedLimit, true);
        broadcaster.sendMsgPARParameterChanged(speedLimit(800));
        PARI::noteParameterUse(kSpeedLimit, EParameterUse::kCarried);
    });
    // Noted from the test's own thread, which is neither OWN nor SCR; the line expected below
    // still shows bound=-.
    PARI::noteParameterUse(kSpeedLimit, EParameterUse::kBound);
    settle();

    const std::string listing = record().makeListing();
    // The value 800 comes from the broadcast, although nobody was listening to it.
    EXPECT_EQ(lineOf(kSpeedLimit),
              "307\tSEW_SPEED_LIMIT\tbound=-\tlistened=-\tread=-\tasked=-\tpublished=OWN"
              "\tcarried=OWN\tserved=OWN\tuntaken=0\tvalued=1\tvalue=800");
    // Id 2 was never used and still has its line, so unused ids can be found in the listing.
    EXPECT_EQ(lineOf(2),
              "2\tEBY_MAX_SPEED\tbound=-\tlistened=-\tread=-\tasked=-\tpublished=-\tcarried=-"
              "\tserved=-\tuntaken=0\tvalued=0\tvalue=-");
    std::size_t lines = 0;
    for (const char c : listing) {
        lines += c == '\n' ? 1 : 0;
    }
    // One line for each id of the key table plus one more.
    EXPECT_EQ(lines, 1 + PARI::CParamInfo::getCount());
    // Neither listing counts as a reader of what it lists.
    PARI::CCmdPARParametersToTextfile::makeListing();
    // The listing shows the value 800 without counting as a read; otherwise making it would
    // falsify the very record it shows.
    EXPECT_TRUE(users(kSpeedLimit, EParameterUse::kRead).empty());
    EXPECT_TRUE(users(2, EParameterUse::kRead).empty());
    destroyOn(m_owner, server);
}

TEST_F(ParameterUseRecordTest, aValueOnceBroadcast_isNotedAsHad_afterABroadcastWithoutOne)
{
    CBroadcaster broadcaster;
    runOn(m_owner, [&] {
        // A parameter made from its id alone carries no value here, so this broadcast must not
        // count as one with a value.
        broadcaster.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kTieUpEnabled))));
    });
    // Settling here keeps the first check from being answered before the broadcast has been
    // handled.
    settle();
    EXPECT_FALSE(record().wasValued(kTieUpEnabled));
    runOn(m_owner, [&] {
        broadcaster.sendMsgPARParameterChanged(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(kTieUpEnabled), new PARI::CVariant(true))));
        // The value is taken away again by a broadcast without one, and the two fields now have to
        // differ.
        broadcaster.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kTieUpEnabled))));
    });
    settle();

    EXPECT_TRUE(record().wasValued(kTieUpEnabled));
    // valued stays 1 while value is back to a dash: the one remembers that there was a value, the
    // other shows the current state.
    EXPECT_NE(lineOf(kTieUpEnabled).find("\tvalued=1\tvalue=-"), std::string::npos) << lineOf(kTieUpEnabled);
}

TEST_F(ParameterUseRecordTest, idsOutsideTheTable_areIgnored_andForgetEmptiesTheRecord)
{
    // One id below and one above the table, as both ends need the check before the id is used to
    // find an entry.
    PARI::noteParameterUse(-1, EParameterUse::kRead);
    PARI::noteParameterUse(PARI::kParamIdMax + 1, EParameterUse::kRead);
    record().noteUntaken(-1);
    // Queries tolerate such ids as well and answer with an empty list or false.
    EXPECT_TRUE(users(-1, EParameterUse::kRead).empty());
    EXPECT_FALSE(record().wasUntaken(-1));

    runOn(m_owner, [] { PARI::getParameter(kSpeedLimit); });
    // Noted directly, without a request, so that forget has both a use and an untaken mark to
    // remove.
    record().noteUntaken(kSpeedLimit);
    record().forget();
    EXPECT_TRUE(users(kSpeedLimit, EParameterUse::kRead).empty());
    EXPECT_FALSE(record().wasUntaken(kSpeedLimit));
}

}  // namespace
}  // namespace paramstest
