// The presser feet of the hoop in use, on the shipped hoops: the embroidery feet asked of their owner when the hoop
// in use changes, and, in Embroidery, the recommended foot and its alternatives.
#include "ShippedHoops.h"
#include "support/CObjectTextPersistence.h"
#include "support/MessageThreadsFixture.h"

#include "EBY/CEbyHoopFeet.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using EBY::CEbyHoopFeet;

constexpr const char* kMachineFeet = "26, 40C ,";
constexpr std::uint16_t kAnyFootHoop = 30;

std::string textOf(const PARI::CParameterRef& parameter)
{
    const PARI::CVariant* value = parameter.isNull() ? nullptr : parameter->getValue();
    return value != nullptr && value->isString() ? value->getString() : std::string("<no text>");
}

// The owner of the embroidery feet and a listener to the recommendation: "ask 701 <text>", "217 <text>",
// "218 <text>".
class CFeetRecorder : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CFeetRecorder()
    {
        setServing(CEbyHoopFeet::kEmbroideryFeetId, true);
        setListening(CEbyHoopFeet::kRecommendationId, true);
        setListening(CEbyHoopFeet::kAlternativesId, true);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        add("ask " + std::to_string(message.getParameter()->getId()) + " " + textOf(message.getParameter()));
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        add(std::to_string(message.getParameter()->getId()) + " " + textOf(message.getParameter()));
    }
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        Lines lines;
        lines.swap(m_lines);
        return lines;
    }

private:
    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line);
    }

    std::mutex m_mutex;
    Lines m_lines;
};

class EbyHoopFeet : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        auto& stored = testsupport::CObjectTextPersistence::instance();
        clearAssertions();
        stored.clear();
        embroiderytest::storeShippedHoops();
        // A hoop for any presser foot, naming none of its own.
        stored.set("HoopData", kAnyFootHoop, embroiderytest::squareHoop(kAnyFootHoop, "Any", "", 30, 400, 0, 0, 0));
        m_manager = std::make_unique<HGD::CHoopMgr>();
        m_thread = makeOwnerThread("EBY", 13);
        m_recorder = makeOn<CFeetRecorder>(m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_feet);
        destroyOn(m_thread, m_recorder);
        m_manager.reset();
        testsupport::CObjectTextPersistence::instance().clear();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    void makeFeet(bool withManager = true)
    {
        m_feet = makeOn<CEbyHoopFeet>(m_thread, withManager ? m_manager.get() : nullptr,
                                      [] { return std::string(kMachineFeet); });
    }
    Lines report(std::uint16_t hoopId, std::int32_t movingStatus = 1)
    {
        runOn(m_thread, [&] {
            EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender().sendMsgEBYHoopStatus(hoopId, movingStatus, 10, 20);
        });
        settle();
        return m_recorder->take();
    }
    Lines enter(std::int32_t runMode)
    {
        runOn(m_thread, [&] { m_feet->onEnterRunMode(runMode); });
        settle();
        return m_recorder->take();
    }

    std::unique_ptr<HGD::CHoopMgr> m_manager;
    OMThread* m_thread{nullptr};
    std::unique_ptr<CFeetRecorder> m_recorder;
    std::unique_ptr<CEbyHoopFeet> m_feet;
};

// Every shipped hoop (a position of the three-position hoop among them), each reported in turn while embroidering: its own feet, the one to use first, become the
// embroidery feet, the recommendation and its alternatives. A hoop id no description has and "no hoop" take the
// machine's feet; a hoop named again asks nothing.
TEST_F(EbyHoopFeet, eachReportedHoop_givesItsFeet_theFirstRecommended_inEmbroidery)
{
    makeFeet();
    EXPECT_EQ(enter(1), (Lines{"217 26", "218 40C"}));
    struct SCase {
        std::uint16_t hoopId;
        Lines published;
    };
    const SCase cases[] = {
        {13, {"ask 701 26", "217 26", "218 "}},
        {17, {"ask 701 26,40C", "217 26", "218 40C"}},
        {13, {"ask 701 26", "217 26", "218 "}},
        {5, {"ask 701 26,40C", "217 26", "218 40C"}},
        {5, {}},
        {15, {}},
        {13, {"ask 701 26", "217 26", "218 "}},
        {2, {"ask 701 26,40C", "217 26", "218 40C"}},
        {9, {}},
        {13, {"ask 701 26", "217 26", "218 "}},
        {77, {"ask 701 26,40C", "217 26", "218 40C"}},
        {13, {"ask 701 26", "217 26", "218 "}},
        {0, {"ask 701 26,40C", "217 26", "218 40C"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.hoopId);
        EXPECT_EQ(report(c.hoopId), c.published);
    }
}

// Outside Embroidery the hoop's feet are still asked for, but the recommendation is the sewing controller's: none is
// broadcast until Embroidery is entered again, which gives the feet of the hoop reported meanwhile. Position reports
// (moving status 0) name the hoop in use as well.
TEST_F(EbyHoopFeet, outsideEmbroidery_onlyTheFeetAreAskedFor_andEnteringRecommendsTheHoopsFoot)
{
    makeFeet();
    EXPECT_EQ(enter(0), Lines{});
    EXPECT_EQ(report(13, 0), Lines{"ask 701 26"});
    EXPECT_EQ(enter(3), Lines{});
    EXPECT_EQ(enter(1), (Lines{"217 26", "218 "}));
    EXPECT_EQ(report(5, 0), (Lines{"ask 701 26,40C", "217 26", "218 40C"}));
    EXPECT_EQ(enter(0), Lines{});
    EXPECT_EQ(report(13), Lines{"ask 701 26"});
}

// A hoop that names no foot of its own (only the empty name, any foot), and without a hoop manager no hoop is known:
// both take the machine's feet.
TEST_F(EbyHoopFeet, hoopsNamingNoFoot_andNoHoopManager_takeTheMachinesFeet)
{
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "manager" : "no manager");
        makeFeet(withManager);
        EXPECT_EQ(enter(1), (Lines{"217 26", "218 40C"}));
        EXPECT_EQ(report(13), withManager ? (Lines{"ask 701 26", "217 26", "218 "}) : Lines{});
        EXPECT_EQ(report(kAnyFootHoop), withManager ? (Lines{"ask 701 26,40C", "217 26", "218 40C"}) : Lines{});
        destroyOn(m_thread, m_feet);
    }
}

// Every shipped hoop, the three-position hoop's positions among them, names the feet it is used with: a user who puts
// any of them on is recommended a foot of the hoop, not the machine's whole list by default.
TEST_F(EbyHoopFeet, everyShippedHoopAndPosition_namesAtLeastOneFoot)
{
    int hoops = 0;
    for (std::uint16_t id = 1; id < kAnyFootHoop; ++id) {
        const HGD::CHoop* hoop = m_manager->findHoop(id);
        if (hoop == nullptr) {
            continue;
        }
        ++hoops;
        EXPECT_FALSE(CEbyHoopFeet::feetOf(hoop).empty()) << hoop->getHoopName();
    }
    EXPECT_EQ(hoops, 8) << "five hoops and the three positions";
}

TEST(EbyHoopFeetLists, splitAndJoin_trimAndDropEmptyPieces)
{
    struct SCase {
        const char* text;
        Lines feet;
    };
    const SCase cases[] = {
        {"", {}}, {",", {}}, {" 26 ", {"26"}}, {"26,40C", {"26", "40C"}}, {" 26 , ,40C,", {"26", "40C"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CEbyHoopFeet::splitFeet(c.text), c.feet);
    }
    EXPECT_EQ(CEbyHoopFeet::joinFeet({"26", "40C", "3"}), "26,40C,3");
    EXPECT_EQ(CEbyHoopFeet::joinFeet({"26", "40C", "3"}, 1), "40C,3");
    EXPECT_EQ(CEbyHoopFeet::joinFeet({"26"}, 1), "");
}

}  // namespace
