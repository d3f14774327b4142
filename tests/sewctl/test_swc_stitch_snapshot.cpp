// The stitch snapshot: requests in a row cost one snapshot, "WantGetSnapShot" decides what is taken, the overall sizes are published in millimetres, the mapped action stays in its segment, and the table of the stitches.
#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"
#include "support/CLineLog.h"
#include "support/FileBytes.h"
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"

#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcStitchSnapShot.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "SWCI/CSewPatternStitches.h"
#include "SWCI/CSewSegmentStitches.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace swctest {
namespace {

using Lines = std::vector<std::string>;

// One stitch as a test writes it: the two steps come first and the rest defaults to a sewn stitch
// in range without balance, so {0, 500} is a complete entry.
struct SStitch {
    std::int32_t x;
    std::int32_t y;
    bool skip{false};
    bool finalize{false};
    bool inRange{true};
    std::int16_t balanceX{0};
    std::int16_t balanceY{0};
};
// A segment with its repeat count. The stitches are listed once, whatever the count is.
struct SSegment {
    std::string name;
    std::int32_t repeat;
    std::vector<SStitch> stitches;
};
struct SPattern {
    std::string name;
    std::vector<SSegment> segments;
};

// Builds the given patterns in the container the snapshot passes in. Pattern and segment indices
// are the positions in the vectors.
void fill(SWCI::CSewCombinationStitches& stitches, const std::vector<SPattern>& patterns)
{
    // Clearing first means that a container still filled from an earlier snapshot ends up with
    // just these patterns instead of growing.
    stitches.reset();
    stitches.setTitle("Sampler");
    const PARI::CReadParamSet none;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        SWCI::CSewPatternStitches* pattern =
            stitches.addPattern(static_cast<std::int32_t>(p), 1, none, patterns[p].name);
        for (std::size_t s = 0; s < patterns[p].segments.size(); ++s) {
            const SSegment& from = patterns[p].segments[s];
            SWCI::CSewSegmentStitches* segment =
                pattern->addSegment(static_cast<std::int32_t>(s), from.repeat, from.name);
            for (const SStitch& stitch : from.stitches) {
                // The skip goes in as the move flag, then come the in-range flag, the command
                // flag, which stays 0, and the finalize flag. The balances stand before the flags,
                // although SStitch lists them last.
                segment->addStitch(stitch.x, stitch.y, stitch.balanceX, stitch.balanceY, stitch.skip ? 1 : 0,
                                   stitch.inRange ? 1 : 0, 0, stitch.finalize ? 1 : 0);
            }
        }
    }
}

// Draws the patterns the test gives and notes what it is asked for and what is written to it.
class CSnapshotProcessor : public USP::CUniversalSewingProcessor {
public:
    // The log is kept by reference and is shared with the listener, so drawing and sending appear
    // in one list in the order they happened.
    explicit CSnapshotProcessor(testsupport::CLineLog& log) : m_log(log) {}
    using USP::CUniversalSewingProcessor::getVisualStitchSnapshot;
    // With m_empty set the snapshot finds no combination to draw; the test for an empty snapshot
    // relies on this.
    bool isCombinationEmpty() override { return m_empty; }
    // Notes the pattern and segment asked for, where -1 stands for no particular one, but draws
    // every given pattern regardless. That is why a request for pattern 1 is still sent with two
    // patterns.
    bool getVisualStitchSnapshot(std::int32_t pattern, std::int32_t segment, SWCI::CSewCombinationStitches& stitches,
                                 const PARI::CParameterRef& /*allowedRange*/, bool& ok) override
    {
        m_log.add("snapshot " + std::to_string(pattern) + " " + std::to_string(segment));
        fill(stitches, m_patterns);
        // Reports whether the stitches are within the allowed range, separately from the return
        // value, which says that the drawing itself worked.
        ok = m_inRange;
        return true;
    }
    // The machine stands at the beginning of m_currentPattern, which is pattern 0 unless a test
    // changes it.
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = m_currentPattern;
        segment = 0;
        action = 0;
    }
    // Hands out three numbers a test can set freely; the test of mapActionIndex varies the second
    // and third.
    void getActualPositionValidated(std::int32_t& x, std::int32_t& y, std::int32_t& z) override
    {
        x = m_endCounts[0];
        y = m_endCounts[1];
        z = m_endCounts[2];
    }
    // A fixed id, which comes back as "ObjId: 7" in the heading of the traced table.
    std::int32_t getCombinationObjectId() override { return 7; }
    // Looks up by parameter id alone and ignores the address. An id that no test has entered gives
    // an empty reference.
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t /*pattern*/,
                                                std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        const auto found = m_parameters.find(paramId);
        return found == m_parameters.end() ? PARI::CParameterRef() : found->second;
    }
    // Keeps the last value written for each id as a double, so a test can read the published sizes
    // back. Position and notification flags are not recorded.
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* /*position*/,
                             bool /*notifyObservers*/, bool /*notifyElements*/, bool /*forced*/,
                             std::int32_t /*layer*/) override
    {
        m_values[parameter->getId()] = parameter->getValue()->getDouble();
        return true;
    }

    // The members are public so that tests can set them directly; they are changed between calls
    // into the snapshot.
    std::vector<SPattern> m_patterns;
    std::map<std::int32_t, PARI::CParameterRef> m_parameters;
    // Reading an id that was never written through operator[] gives 0.0, so a check for 0.0 proves
    // something only if another value was there before.
    std::map<std::int32_t, double> m_values;
    std::int32_t m_endCounts[3]{0, 0, 0};
    std::int32_t m_currentPattern{0};
    bool m_empty{false};
    bool m_inRange{true};

private:
    testsupport::CLineLog& m_log;
};

// Answers the snapshot's questions about mode, permission and configuration from public switches,
// and leads it to the recording processor.
class CSnapshotController : public CSwcControllerStub {
public:
    CSnapshotController(CSnapshotProcessor& processor, CSwcConfiguration& configuration)
        : m_processor(processor), m_configuration(configuration)
    {
    }
    // With m_allowed false, requests and invalidations must leave no work behind.
    bool isSnapShotEnabled() override { return m_allowed; }
    // Returns the address of the fixture's own object, so a later configure() takes effect without
    // creating the snapshot again.
    const CSwcConfiguration* getConfiguration() override { return &m_configuration; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return &m_processor; }
    bool isCombinationMode() override { return m_combinationMode; }
    bool isLengthControlModeActive() override { return m_lengthControlled; }
    // This name is the "Title" in the heading of the traced table, while "Sampler" from fill()
    // stands in the combination's row.
    bool getCombinationName(std::string& name) override
    {
        name = "Seam";
        return true;
    }

    bool m_allowed{true};
    bool m_combinationMode{false};
    bool m_lengthControlled{false};

private:
    CSnapshotProcessor& m_processor;
    CSwcConfiguration& m_configuration;
};

// Receives the snapshot message on a thread of its own and turns it into one log line.
class CSnapshotListener : public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotReceiver {
public:
    explicit CSnapshotListener(testsupport::CLineLog& log) : m_log(log) {}
    void onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& message) override
    {
        // A position flag other than 0 means the message is for the whole combination. "sent
        // pattern 2" therefore reads: meant for one pattern, with two patterns in the container.
        m_log.add(std::string("sent ") + (message.getNoPosition() != 0 ? "combination " : "pattern ") +
                  std::to_string(message.getCombination()->getPatternCount()));
    }

private:
    testsupport::CLineLog& m_log;
};

// Two patterns: a zigzag of one segment and a satin with a repeated segment of skips.
std::vector<SPattern> twoPatterns()
{
    // X runs -2500, 2000, 0 in "Run" and 1000, 0, 500, 500 in "Body". "Body" covers the cases the
    // trace tells apart: a first skip, further skips, one stitch out of range and one that
    // finalizes.
    return {
        {"Zigzag", {{"Run", 1, {{-2500, 0, true}, {4500, 1000, false, false, true, 3, -2}, {-2000, 1000}}}}},
        {"Satin",
         {{"Start", 1, {{0, 500}}},
          {"Body", 2, {{1000, 0, true}, {-1000, 700, true, false, false}, {500, 0, true}, {0, 300, false, true}}}}}};
}

// Runs the snapshot on an owner thread and the listener on a second one, so each message crosses
// threads as it would between modules.
class SwcStitchSnapShot : public testsupport::MessageThreadsFixture {
protected:
    SwcStitchSnapShot() : MessageThreadsFixture(m_trace) {}
    // The order matters: the base fixture comes before the threads, and the listener,
    // configuration and patterns are ready before the snapshot is created.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
        m_listenerThread = makeOwnerThread("Listener", 14);
        m_listener = makeOn<CSnapshotListener>(m_listenerThread, m_log);
        configure(1);
        m_processor.m_patterns = twoPatterns();
        m_snapshot = makeOn<SWC::CSwcStitchSnapShot>(m_thread, &m_controller);
    }
    // Each object is destroyed on the thread it was made on, while that thread still runs; the
    // base ends the message threads afterwards.
    void TearDown() override
    {
        destroyOn(m_thread, m_snapshot);
        destroyOn(m_listenerThread, m_listener);
        // The trace level belongs to the channel and outlives the test. Without the reset the test
        // that raises it to Info would make later tests trace more.
        TCSI::Channel::SWC.setCurrentLevel(TCSI::kWarning);
        MessageThreadsFixture::TearDown();
    }
    // The shipped configuration with "WantGetSnapShot" as given.
    void configure(std::int32_t want)
    {
        const std::string shipped =
            testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
        // Replaces just the number between the tags, so everything else stays as shipped. If the
        // pattern did not match, the text would stay unchanged.
        const std::string text = std::regex_replace(shipped, std::regex("<WantGetSnapShot>[0-9]+</WantGetSnapShot>"),
                                                    "<WantGetSnapShot>" + std::to_string(want) + "</WantGetSnapShot>");
        ASSERT_EQ(streamroundtrip::readXmlFile(text, m_configuration), SERI::kStateGood);
        // Catches a replacement that did not take effect, which would otherwise let a test run
        // with the wrong mode.
        ASSERT_EQ(m_configuration.getWantGetSnapShot(), want);
    }
    // Calls into the snapshot belong on its owner thread. The callers capture locals by reference
    // and read them right afterwards, so the work has to be finished when this returns.
    void run(const std::function<void(SWC::CSwcStitchSnapShot&)>& work)
    {
        runOn(m_thread, [&] { work(*m_snapshot); });
    }
    // Does one paced send and tells whether a message went out. False means there was nothing new.
    bool send()
    {
        bool sent = false;
        run([&](SWC::CSwcStitchSnapShot& snapshot) { sent = snapshot.sendSnapShotIfChanged(-1, 1.0); });
        return sent;
    }

    paramstest::CLockedTraceRecorder m_trace;
    // The log stands before the processor, and the processor and configuration before the
    // controller, because the later ones take references to the earlier ones. Members are
    // destroyed in reverse order, so those references stay valid to the end.
    testsupport::CLineLog m_log;
    CSnapshotProcessor m_processor{m_log};
    SWC::CSwcConfiguration m_configuration;
    CSnapshotController m_controller{m_processor, m_configuration};
    OMThread* m_thread{nullptr};
    OMThread* m_listenerThread{nullptr};
    std::unique_ptr<CSnapshotListener> m_listener;
    std::unique_ptr<SWC::CSwcStitchSnapShot> m_snapshot;
};

TEST_F(SwcStitchSnapShot, twoRequestsBeforeASend_giveOneSnapshot_theSecondWidensItToTheWholeCombination)
{
    // Both requests are made in one turn of the owner thread, so no send can come between them.
    run([](SWC::CSwcStitchSnapShot& snapshot) {
        snapshot.requestSnapShotOfPattern(1);
        snapshot.requestSnapShotOfPattern(0);
    });
    // A request only records what is wanted; the processor is not asked to draw until the send.
    EXPECT_EQ(m_log.take(), Lines{});
    EXPECT_TRUE(send());
    // Two different patterns can't be served by a one-pattern snapshot, so the request becomes "-1
    // -1", the whole combination.
    EXPECT_EQ(m_log.take(), (Lines{"snapshot -1 -1", "sent combination 2"}));
    // Nothing changed since: nothing is taken or sent.
    EXPECT_FALSE(send());
    EXPECT_EQ(m_log.take(), Lines{});

    // Released, a single request is taken as asked.
    run([](SWC::CSwcStitchSnapShot& snapshot) { snapshot.requestSnapShotOfPattern(1); });
    EXPECT_TRUE(send());
    EXPECT_EQ(m_log.take(), (Lines{"snapshot 1 -1", "sent pattern 2"}));
    // The number counts snapshots taken: one for the merged pair and one for the single request.
    // The send that found nothing did not raise it.
    EXPECT_EQ(m_snapshot->getSnapShotNumber(), 2);
}

// Whoever paces the sends is told once when the snapshot gets work, by any
// of the ways it gets some, and not again until a send has done it; a
// snapshot the controller does not allow gets none.
TEST_F(SwcStitchSnapShot, workNotice_onceWhenWorkBeginsByAnyRequest_againOnlyAfterTheSend)
{
    // A name for the failure message and one way of giving the snapshot work.
    struct Case {
        const char* name;
        std::function<void(SWC::CSwcStitchSnapShot&)> request;
    };
    const Case cases[] = {
        {"whole combination", [](SWC::CSwcStitchSnapShot& snapshot) { snapshot.requestSnapShot(); }},
        {"one pattern", [](SWC::CSwcStitchSnapShot& snapshot) { snapshot.requestSnapShotOfPattern(1); }},
        {"at a position", [](SWC::CSwcStitchSnapShot& snapshot) { snapshot.requestSnapShotAt(3, 4); }},
        {"invalidated", [](SWC::CSwcStitchSnapShot& snapshot) { snapshot.invalidateSnapShot(); }},
        {"taken outside a send",
         [](SWC::CSwcStitchSnapShot& snapshot) { snapshot.releaseSnapShotOfCurrentPattern(false); }},
    };
    int notices = 0;
    // The notice refers to a local counter, while the snapshot lives until TearDown. It is
    // therefore taken off again at the end of the test.
    run([&](SWC::CSwcStitchSnapShot& snapshot) { snapshot.setWorkNotice([&] { ++notices; }); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts with a snapshot that has no work, because the previous round ended
        // with a send.
        notices = 0;
        // Three requests follow each other: the case twice and then one for the whole combination.
        // The first makes the work begin and gives the notice; the other two find work already
        // there.
        run([&](SWC::CSwcStitchSnapShot& snapshot) {
            c.request(snapshot);
            EXPECT_TRUE(snapshot.hasWork());
            c.request(snapshot);
            snapshot.requestSnapShot();
        });
        EXPECT_EQ(notices, 1);
        EXPECT_TRUE(send());
        EXPECT_FALSE(m_snapshot->hasWork());
        EXPECT_EQ(notices, 1) << "the send's own taking of the stitches is no new work";
        // Empties the log so that lines do not pile up over the rounds; their content is checked
        // in other tests.
        m_log.take();
    }

    // The second half repeats two of the requests without the controller's permission: neither may
    // give a notice or leave work.
    m_controller.m_allowed = false;
    notices = 0;
    run([&](SWC::CSwcStitchSnapShot& snapshot) {
        snapshot.requestSnapShot();
        snapshot.invalidateSnapShot();
    });
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(m_snapshot->hasWork());
    run([&](SWC::CSwcStitchSnapShot& snapshot) { snapshot.setWorkNotice({}); });
}

TEST_F(SwcStitchSnapShot, wantGetSnapShot_zeroTakesNothing_twoTakesTheWholeCombination)
{
    struct Case {
        std::int32_t want;
        Lines log;
        bool taken;
    };
    // The same call for pattern 1 under each setting: 0 refuses it, 1 passes it on as asked, and 2
    // widens it to "-1 -1".
    const Case cases[] = {{0, {}, false}, {1, {"snapshot 1 -1"}, true}, {2, {"snapshot -1 -1"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        // The snapshot was created with setting 1 and is not created again, so it must look at the
        // configuration on each call.
        configure(c.want);
        bool taken = false;
        run([&](SWC::CSwcStitchSnapShot& snapshot) { taken = snapshot.releaseSnapShot(1, -1, -1); });
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(m_log.take(), c.log);
    }
    // Of the three calls just the one with setting 0 warns, and the text repeats the arguments as
    // they were passed in.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::SWC, TCSI::kWarning,
                                 " ======> the SnapShot is switched off due to ---> MyWantGetSnapShot() == 0 !!!  "
                                 "CSwcStitchSnapShot::releaseSnapShot(aPatternIdx = 1 , aSegmentIdx = -1 , "
                                 "aActionIdx = -1 ) "),
              1U);
}

TEST_F(SwcStitchSnapShot, withoutACombinationTheNextSendTransmitsAnEmptySnapshot)
{
    // There is nothing to draw, so the log has no "snapshot" line. The message still goes out with
    // 0 patterns, so listeners can drop what they were showing.
    m_processor.m_empty = true;
    run([](SWC::CSwcStitchSnapShot& snapshot) { snapshot.requestSnapShot(); });
    EXPECT_TRUE(send());
    EXPECT_EQ(m_log.take(), (Lines{"sent combination 0"}));
    // A controller that allows no snapshot records no request.
    m_processor.m_empty = false;
    m_controller.m_allowed = false;
    run([](SWC::CSwcStitchSnapShot& snapshot) {
        snapshot.requestSnapShot();
        snapshot.requestSnapShotOfPattern(0);
        snapshot.invalidateSnapShot();
    });
    // The requests made without permission were not kept for later: the send finds nothing,
    // although a combination is there again.
    EXPECT_FALSE(send());
    EXPECT_EQ(m_log.take(), Lines{});
}

// A step is a thousandth of a millimetre, so a width of 12345 steps is published as 12.345.
TEST_F(SwcStitchSnapShot, overallSizesArePublishedInMillimetresOnTheThousandthGrid)
{
    struct Case {
        std::vector<SStitch> stitches;
        double patternWidth;
        double combinationWidth;
        double combinationLength;
    };
    // First row: X runs 0, 12345, 12345 and Y runs 0, 0, 500, giving 12.345 by 0.5. Second row: X
    // runs -2500, 4500, 4500 and Y runs 0, 1000, 1000, giving 7.0 by 1.0. The negative start
    // counts towards the width.
    const Case cases[] = {{{{0, 0, true}, {12345, 0}, {0, 500}}, 12.345, 12.345, 0.5},
                          {{{-2500, 0}, {7000, 1000}, {0, 0, true}}, 7.0, 7.0, 1.0}};
    for (const Case& c : cases) {
        // With a single pattern, the width of the pattern (553) and that of the combination (554)
        // must agree.
        m_processor.m_patterns = {{"P", {{"S", 1, c.stitches}}}};
        // The uncontrolled run comes first and leaves the real length in 327. The 0.0 expected in
        // the second run must therefore have been written.
        for (bool lengthControlled : {false, true}) {
            m_controller.m_lengthControlled = lengthControlled;
            run([](SWC::CSwcStitchSnapShot& snapshot) { snapshot.releaseSnapShot(0, -1, -1); });
            EXPECT_NEAR(m_processor.m_values[553], c.patternWidth, 1e-6);
            EXPECT_NEAR(m_processor.m_values[554], c.combinationWidth, 1e-6);
            EXPECT_NEAR(m_processor.m_values[552], c.combinationLength, 1e-6);
            // A length-controlled single pattern has no overall length.
            EXPECT_NEAR(m_processor.m_values[327], lengthControlled ? 0.0 : c.combinationLength, 1e-6);
        }
    }
}

TEST_F(SwcStitchSnapShot, mapActionIndex_staysWithinZeroAndTheSegmentsStitchCountMinusTwo)
{
    // Segment "Body" of pattern 1 has four stitches: h = 1.
    run([](SWC::CSwcStitchSnapShot& snapshot) { snapshot.releaseSnapShot(-1, -1, -1); });
    // Goes through 7 * 3 * 2 * 10 = 420 combinations and checks just the limits, not the index
    // chosen for each.
    for (std::int32_t z = 0; z <= 6; ++z) {
        for (std::int32_t y = 0; y <= 2; ++y) {
            m_processor.m_endCounts[1] = y;
            m_processor.m_endCounts[2] = z;
            for (bool keep : {false, true}) {
                for (std::int32_t action = -1; action <= 8; ++action) {
                    std::int32_t pattern = 1;
                    std::int32_t segment = 1;
                    // The index goes in and comes back through the same variable, so it is set
                    // afresh for every call.
                    std::int32_t mapped = action;
                    run([&](SWC::CSwcStitchSnapShot& snapshot) {
                        snapshot.mapActionIndex(pattern, segment, mapped, keep);
                    });
                    // A negative index names no action and must come back as it was, not raised to
                    // 0.
                    if (action < 0) {
                        EXPECT_EQ(mapped, action);
                    } else {
                        EXPECT_GE(mapped, 0) << action << " z " << z << " y " << y;
                        // Four stitches give an upper limit of 4 - 2 = 2, even for an action of 8
                        // far behind the end of the segment.
                        EXPECT_LE(mapped, 2) << action << " z " << z << " y " << y;
                    }
                }
            }
        }
    }
}

TEST_F(SwcStitchSnapShot, theTableOfTheStitchesIsTracedAtInfoBeforeTheSend)
{
    // The table is written at Info only, so the level has to be raised before the send.
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kInfo);
    run([](SWC::CSwcStitchSnapShot& snapshot) { snapshot.requestSnapShot(); });
    EXPECT_TRUE(send());
    // Holds the trace kind and the text of each table line, so class and layout are compared
    // together.
    std::vector<std::pair<std::int32_t, std::string>> table;
    for (const paramstest::SRecordedLine& line : m_trace.getLines()) {
        // The marker is "snapshot" and seven spaces, 15 characters, which are cut off below. Other
        // lines of the channel do not contain it and are passed over.
        const std::size_t at = line.text.find("snapshot       ");
        if (line.channelId == TCSI::Channel::SWC.getId() && at != std::string::npos) {
            table.emplace_back(line.kind, line.text.substr(at + 15));
        }
    }
    // Stitch rows carry their class as the trace kind: 8 start skip, 16 jump
    // skip, 32 stop skip, 128 finalize, 4 the others and every other line.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {4, "========================================================================================================"},
        {4, " Snapshot-Nr: 1  ObjId: 7      Title: Seam"},
        {4, "========================================================================================================"},
        {4,
         " RptCnt |                                          | PIdx | SIdx | AIdx | accum x |  rel x  |   rel y |   "
         "xBal. |  yBal.  | ViewOnly | inRangeX |"},
        {4,
         "--------|------------------------------------------|------|------|------|---------|---------|---------|------"
         "---|---------|----------|----------|"},
        {4,
         "      1 | C: Sampler                               |   -1 |   -1 |   -1 |       0 |       0 |       7 |      "
         " 0 |       0 |   real   | inRangeX | "},
        {4,
         "      1 | P: Zigzag                                |    0 |   -1 |   -1 |       0 |       0 |       0 |      "
         " 0 |       0 |   real   | inRangeX | "},
        {4,
         "      1 | S: Run                                   |    0 |    0 |   -1 |       0 |       0 |       0 |      "
         " 0 |       0 |   real   | inRangeX | "},
        {8,
         "      1 |                                StartSkip |    0 |    0 |    0 |   -2500 |   -2500 |       0 |      "
         " 0 |       0 |   real   | inRangeX |"},
        {4,
         "      1 |                                   Action |    0 |    0 |    1 |    2000 |    4500 |    1000 |      "
         " 3 |      -2 |   real   | inRangeX |"},
        {4,
         "      1 |                                   Action |    0 |    0 |    2 |       0 |   -2000 |    1000 |      "
         " 0 |       0 |   real   | inRangeX |"},
        {4,
         "--------|------------------------------------------|------|------|------|---------|---------|---------|------"
         "---|---------|----------|----------|"},
        {4,
         "--------|------------------------------------------|------|------|------|---------|---------|---------|------"
         "---|---------|----------|----------|"},
        {4,
         "      1 | P: Satin                                 |    1 |   -1 |   -1 |       0 |       0 |       0 |      "
         " 0 |       0 |   real   | inRangeX | "},
        {4,
         "      1 | S: Start                                 |    1 |    0 |   -1 |       0 |       0 |       0 |      "
         " 0 |       0 |   real   | inRangeX | "},
        {4,
         "      1 |                                   Action |    1 |    0 |    0 |       0 |       0 |     500 |      "
         " 0 |       0 |   real   | inRangeX |"},
        {4,
         "--------|------------------------------------------|------|------|------|---------|---------|---------|------"
         "---|---------|----------|----------|"},
        {4,
         "      2 | S: Body                                  |    1 |    1 |   -1 |       0 |       0 |       0 |      "
         " 0 |       0 |   real   | inRangeX | "},
        {8,
         "      1 |                                StartSkip |    1 |    1 |    0 |    1000 |    1000 |       0 |      "
         " 0 |       0 |   real   | inRangeX |"},
        {16,
         "      1 |                                 JumpSkip |    1 |    1 |    1 |       0 |   -1000 |     700 |      "
         " 0 |       0 |   real   |  OutOfX  |"},
        {16,
         "      1 |                                 JumpSkip |    1 |    1 |    2 |     500 |     500 |       0 |      "
         " 0 |       0 |   real   | inRangeX |"},
        {128,
         "      1 |                                   Action |    1 |    1 |    3 |     500 |       0 |     300 |      "
         " 0 |       0 | Finalize | inRangeX |"},
        {4,
         "--------|------------------------------------------|------|------|------|---------|---------|---------|------"
         "---|---------|----------|----------|"},
        {4,
         "--------|------------------------------------------|------|------|------|---------|---------|---------|------"
         "---|---------|----------|----------|"},
    };
    // The accumulated X can be followed by hand: -2500 + 4500 = 2000, then 2000 - 2000 = 0; in
    // "Body" 1000, 0, 500, 500. The 2 stands in the segment's row alone, and its stitches are
    // listed once. The stitch out of range is marked "OutOfX" but still counts in the sum.
    EXPECT_EQ(table, expected);
    // Without Info nothing is written.
    TCSI::Channel::SWC.setCurrentLevel(TCSI::kWarning);
    // Counts the lines of all channels, so the send at Warning must not trace anything anywhere.
    const std::size_t before = m_trace.getLines().size();
    run([](SWC::CSwcStitchSnapShot& snapshot) { snapshot.requestSnapShot(); });
    EXPECT_TRUE(send());
    EXPECT_EQ(m_trace.getLines().size(), before);
}

}  // namespace
}  // namespace swctest
