// The layer announcement: a hoop moved to a stitch requests the tie flags and broadcasts the layer mode and the
// parameters of the stored set of that layer's mode (the shipped sets of the data directory).
#include "EmmDesignFixture.h"
#include "support/CPersistenceStandIn.h"

#include "EMMCmd/CDesignParameters.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/IComplexType.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using EMMCmd::CDesignParameters;
using emmtest::SLayer;
using emmtest::SStitch;

constexpr std::uint8_t S = EBYI::CEBYStitches::kStitch;
constexpr std::uint8_t EOL = EBYI::CEBYStitches::kEndOfLayer;
constexpr std::uint8_t EOD = EBYI::CEBYStitches::kEndOfDesign;

// Stored objects read from the shipped data directory's files "<class>1.xml".
// The manager's slot cannot be emptied: one instance serves the whole test program.
class CShippedPersistence : public testsupport::CPersistenceStandIn {
public:
    // The function-local static runs the lambda on the first call alone; later calls return the
    // same object. The manager is thus installed once and stays alive to the end of the program.
    static CShippedPersistence& install()
    {
        static CShippedPersistence* const persistence = [] {
            auto* made = new CShippedPersistence();
            PLAI::IPersistenceMGR::setInstance(made);
            return made;
        }();
        return *persistence;
    }

    // Accepts every class name; whether a stored set exists is decided in loadObject, by the file.
    bool isPersistentClass(const std::string& /*className*/) override { return true; }
    using testsupport::CPersistenceStandIn::loadObject;
    // The class name selects the file: the name "X" is read from "data/AppData/X1.xml" below the
    // source directory. A missing file returns false, and so does a stream that is not in the good
    // state after reading, so callers can tell a loaded set from a failed one.
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        std::ifstream file(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + className + "1.xml");
        if (!file) {
            return false;
        }
        std::stringstream text;
        text << file.rdbuf();
        // The reader receives a pointer and a length, so the text needs a named string that lives
        // until the streaming is done. A temporary from text.str() would be gone by then.
        const std::string content = text.str();
        SERI::CStringBufferReader reader(content.data(), static_cast<std::int32_t>(content.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*object);
        return streamer.getState() == SERI::kStateGood;
    }

private:
    CShippedPersistence() = default;
};

// The owners of the parameters: they serve the requests of some ids and hear the broadcasts of others.
class CParameterOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                        public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    // Just these six ids reach the recorded lines: three as requests, three as broadcasts. A
    // stored set may hold further parameters without changing the expectations; to check another
    // id, add it here first.
    CParameterOwner()
    {
        for (const std::int32_t id : {512, 394, 574}) {
            setServing(id, true);
        }
        for (const std::int32_t id : {567, 2, 16}) {
            setListening(id, true);
        }
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        record("request ", message.getParameter());
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        record("changed ", message.getParameter());
    }
    // Move construction of the result leaves the member vector empty, so the next call starts
    // afresh, as with a swap.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return std::move(m_lines);
    }

private:
    // The value is read as a double and printed by a stream, so a true flag shows as "1", 1000 as
    // "1000" and -0.05 as "-0.05". The parameter must carry a value, since the pointer is used
    // unchecked. The lock covers just the append.
    void record(const char* what, const PARI::CParameterRef& parameter)
    {
        const PARI::CVariant* value = parameter->getValue();
        std::ostringstream line;
        line << what << parameter->getId() << " " << value->getDouble();
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(line.str());
    }

    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class EmmLayerSets : public emmtest::EmmDesignFixture {
protected:
    void SetUp() override
    {
        EmmDesignFixture::SetUp();
        CShippedPersistence::install();
        // Installing a manager asks for the system manager, which this test does not have.
        clearAssertions();
        m_ownerThread = makeOwnerThread("PAR", 15);
        m_owner = makeOn<CParameterOwner>(m_ownerThread);
    }
    void TearDown() override
    {
        // The owner is removed on its own thread before the base fixture is torn down.
        destroyOn(m_ownerThread, m_owner);
        EmmDesignFixture::TearDown();
    }

    OMThread* m_ownerThread{nullptr};
    std::unique_ptr<CParameterOwner> m_owner;
};

using Lines = std::vector<std::string>;

TEST_F(EmmLayerSets, aHoopMoveToAStitch_announcesTheSetOfItsLayerOnce)
{
    // Each entry holds type, x, y and layer index, with 0 when left out. Entries 0, 2 and 4 are
    // the first stitches of layers 0, 1 and 2, whose modes are 0, 6 and 20.
    EBYI::CEBYStitches* stitches = emmtest::makeStitches(
        {{S, 10, 0}, {EOL, 10, 0}, {S, 20, 0, 1}, {EOL, 20, 0, 1}, {S, 30, 0, 2}, {EOD, 30, 0, 2}},
        {SLayer{0}, SLayer{6}, SLayer{20}});
    // The gem layer brings a thread type of its own.
    const PARI::CVariantRef threadType(new PARI::CVariant(std::int32_t{2}));
    stitches->getLayer(1).getParamSet().addParameter(PARI::CParameterRef(new PARI::CParameter(574, threadType.get())));
    sendStitchData(stitches);
    // Drops whatever the arrival of the stitch data announced, so that the next take shows the
    // effect of the hoop move alone.
    m_owner->take();

    // The third argument is the stitch index, and the layer follows from it. Index 0 belongs to
    // layer 0, a mode with tie stitches, so 512 and 394 are requested as 1 before the mode and the
    // set are broadcast.
    sendHoopMove(10, 0, 0);
    EXPECT_EQ(m_owner->take(),
              (Lines{"request 512 1", "request 394 1", "changed 567 0", "changed 2 1000", "changed 16 0"}));
    // The same layer again: nothing.
    sendHoopMove(10, 0, 0);
    EXPECT_EQ(m_owner->take(), Lines{});

    // Index 2 lies in layer 1. The layer's own parameter 574 is requested first, then both tie
    // flags go to 0, and 567 carries the layer's mode 6.
    sendHoopMove(20, 0, 2);
    EXPECT_EQ(m_owner->take(), (Lines{"request 574 2", "request 512 0", "request 394 0", "changed 567 6",
                                      "changed 2 300", "changed 16 0"}));

    broadcastBool(CDesignParameters::kBobbinWorkActivatedId, true);
    sendHoopMove(30, 0, 4);
    EXPECT_EQ(m_owner->take(),
              (Lines{"request 512 0", "request 394 0", "changed 567 20", "changed 2 500", "changed 16 -0.05"}));
    // Layer 0 was announced before, but layer 2 came in between, so it is announced again. The set
    // is the same as the first time; only the tie flags differ, 0 instead of 1.
    sendHoopMove(10, 0, 0);
    // Bobbin work: no tie-on stitches even in a standard layer.
    EXPECT_EQ(m_owner->take(),
              (Lines{"request 512 0", "request 394 0", "changed 567 0", "changed 2 1000", "changed 16 0"}));
}

TEST_F(EmmLayerSets, emptyStitchData_announceTheClearingSet_andForgetTheAnnouncedLayer)
{
    sendStitchData(emmtest::makeStitches({{S, 10, 0}, {EOD, 10, 0}}, {SLayer{0}}));
    sendHoopMove(10, 0, 0);
    m_owner->take();
    // Data without stitches has no layer, hence neither a request nor a mode broadcast for 567,
    // just the values of the clearing set.
    sendStitchData(new EBYI::CEBYStitches());
    EXPECT_EQ(m_owner->take(), (Lines{"changed 2 1000", "changed 16 0"}));
    sendStitchData(emmtest::makeStitches({{S, 10, 0}, {EOD, 10, 0}}, {SLayer{0}}));
    sendHoopMove(10, 0, 0);
    // Five lines are the full announcement of layer 0. Had the layer still been remembered, this
    // move would yield none, like the repeated move in the test above.
    EXPECT_EQ(m_owner->take().size(), 5u);
}

TEST_F(EmmLayerSets, everyLayerModeWithASet_findsItsShippedSet)
{
    for (const std::int32_t mode : {0, 1, 4, 5, 6, 9, 20, 21, 22, 23}) {
        const std::string name = EMMCmd::CLayerSetAnnouncer::getLayerSetName(mode);
        ASSERT_FALSE(name.empty()) << mode;
        EMMCmd::CLayerSetAnnouncer announcer;
        bool loaded = false;
        // The announcer broadcasts, so it runs on the sender thread. The flag is captured by
        // reference and read right afterwards, which needs runOn to return after the work is done.
        runOn(m_sender, [&] { loaded = announcer.announceSet(name); });
        EXPECT_TRUE(loaded) << name;
    }
    // 10 follows the last low mode 9, while 19 and 24 enclose the range 20 to 23. Together with -1
    // they check that the limits are not widened by one.
    for (const std::int32_t mode : {10, 19, 24, -1}) {
        EXPECT_EQ(EMMCmd::CLayerSetAnnouncer::getLayerSetName(mode), "") << mode;
    }
    EMMCmd::CLayerSetAnnouncer announcer;
    bool loaded = false;
    // The clearing set belongs to no layer mode and is not covered by the loop, so its file is
    // checked separately.
    runOn(m_sender, [&] { loaded = announcer.announceSet(EMMCmd::CLayerSetAnnouncer::kClearSettingsSet); });
    EXPECT_TRUE(loaded);
}

}  // namespace
