// The presser-foot loader: the recognised id to its family, the foot set loaded on recognition or on the user's choice, the fall-back to the family set, the offered names and the start vote.
#include "PresserFootFixture.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/ConditionItems.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartOk.h"

#include <gtest/gtest.h>

#include <atomic>

namespace lengthsensor {
namespace {

// The values a loader configuration is built from. By default id 7 leads to the first family and
// id 8 to the second, the foot named by 50 is loaded on recognition, and all foot names are
// offered.
struct SLoaderOptions {
    bool loadOnOpticRecognized{false};
    bool rememberLastSelectedFoot{false};
    bool saveFoot{true};
    std::string condition;
    std::string rows{
        "<e><Element v=\"CId2PresserFootFamily\"><Id>7</Id><Family>VXK_PFT_FAMILY1</Family></Element></e>"
        "<e><Element v=\"CId2PresserFootFamily\"><Id>8</Id><Family>VXK_PFT_FAMILY2</Family></Element></e>"};
};

std::string word(bool value)
{
    return value ? "true" : "false";
}

std::string loaderConfiguration(const SLoaderOptions& options)
{
    return "<root><PFRMorvu2_CPresserFootLoader ID=\"1\" VERSION=\"0\"><LoadOnOpticRecognized>" +
           word(options.loadOnOpticRecognized) + "</LoadOnOpticRecognized><RememberLastSelectedFoot>" +
           word(options.rememberLastSelectedFoot) + "</RememberLastSelectedFoot><SaveFoot>" + word(options.saveFoot) +
           "</SaveFoot><WrongFamilyCondition>" + options.condition + "</WrongFamilyCondition><Id2Family>" +
           options.rows + "</Id2Family></PFRMorvu2_CPresserFootLoader></root>";
}

// The value goes into the text unescaped, so a list can be passed as a row of e elements.
std::string parameter(std::int32_t id, const std::string& value)
{
    return "<Element v=\"Parameter\"><ID>" + std::to_string(id) + "</ID><Def>" + value + "</Def></Element>";
}

// Counts the answers of the start vote.
class CVoteListener : public UMSI::CMsgUMSImmediatelyBeforeStartOk::CMsgUMSImmediatelyBeforeStartOkReceiver,
                      public UMSI::CMsgUMSImmediatelyBeforeStartFailed::CMsgUMSImmediatelyBeforeStartFailedReceiver {
public:
    void onMsgUMSImmediatelyBeforeStartOk(const UMSI::CMsgUMSImmediatelyBeforeStartOk& /*message*/) override { ++ok; }
    void onMsgUMSImmediatelyBeforeStartFailed(const UMSI::CMsgUMSImmediatelyBeforeStartFailed& /*message*/) override
    {
        ++failed;
    }
    // The test body clears and reads the counters from its own thread while the listener lives on
    // m_listenerThread, so both are atomic.
    std::atomic<int> ok{0};
    std::atomic<int> failed{0};
};

// Fixture for the loader. Its foot sets A, B and C and two family sets are stored before a loader
// is made, and the tests compare the complete sequence of published values, so order and
// repetition count as well.
class PfrLoader : public PresserFootFixture {
protected:
    void SetUp() override
    {
        PresserFootFixture::SetUp();
        // The stored 50 names foot A, the one a recognition loads while SaveFoot is on.
        store("PFR", setText("PFR", parameter(50, "A")));
        store("VXK_PFT_0_DEFAULT", setText("VXK_PFT_0_DEFAULT", parameter(359, "<e>-4.5</e><e>4.5</e>")));
        // Each foot set carries its own name in 350, so a published 350 tells which set was
        // loaded.
        for (const char* foot : {"A", "B", "C"}) {
            const std::string name = std::string("VXK_PFT_") + foot;
            store(name, setText(name, parameter(350, foot)));
        }
        // Parameter 368 of a family set lists its feet: A and B in the first family, C in the
        // second.
        store("VXK_PFT_FAMILY1", setText("VXK_PFT_FAMILY1", parameter(368, "<e>A</e><e>B</e>")));
        store("VXK_PFT_FAMILY2", setText("VXK_PFT_FAMILY2", parameter(368, "<e>C</e>")));
    }
    void make(const SLoaderOptions& options = {})
    {
        // The lines from the start of the loader are discarded, so a test sees just what its own
        // steps cause.
        makeLoader(loaderConfiguration(options));
        published();
    }
    void recognize(std::int32_t id)
    {
        broadcast(PFRMorvu2::CPresserFootLoader::kOpticRecognizedId, new PARI::CVariant(id));
    }
};

TEST_F(PfrLoader, recognizedFoot_withSaveFootLoadsTheFootNamedBy50)
{
    make();
    recognize(7);
    // 355 is the broadcast made by the test. Loading the foot set gives 350 and 369 true, and then
    // the names of all families are offered, because LoadOnOpticRecognized is off.
    EXPECT_EQ(published(), (Lines{"355 7", "350 A", "369 true", "368 [A,B,C]"}));
    onLoader([](PFRMorvu2::CPresserFootLoader& loader) { EXPECT_TRUE(loader.hasLoaded()); });
}

TEST_F(PfrLoader, recognizedFoot_withoutSaveFootLoadsTheFamilySet)
{
    SLoaderOptions options;
    options.saveFoot = false;
    make(options);
    recognize(7);
    // The first 368 comes from the family set itself, the last one is the offer of all names. 369
    // false says that no particular foot is confirmed.
    EXPECT_EQ(published(), (Lines{"355 7", "368 [A,B]", "369 false", "368 [A,B,C]"}));
}

// Here the first row of an id counts, unlike in the sensor table of the detection, where the last
// one does. Family 2 is listed first, so C is offered and not A and B.
TEST_F(PfrLoader, twoRowsOfOneId_theFirstWins)
{
    SLoaderOptions options;
    options.saveFoot = false;
    options.loadOnOpticRecognized = true;
    options.rows =
        "<e><Element v=\"CId2PresserFootFamily\"><Id>7</Id><Family>VXK_PFT_FAMILY2</Family></Element></e>"
        "<e><Element v=\"CId2PresserFootFamily\"><Id>7</Id><Family>VXK_PFT_FAMILY1</Family></Element></e>";
    make(options);
    recognize(7);
    // Only the family's own names are offered with "LoadOnOpticRecognized".
    EXPECT_EQ(published(), (Lines{"355 7", "368 [C]", "369 false", "368 [C]"}));
}

TEST_F(PfrLoader, unknownId_onlyRepublishesTheNames)
{
    SLoaderOptions options;
    options.loadOnOpticRecognized = true;
    make(options);
    recognize(5);
    // Id 5 has no family. Nothing is loaded and 369 stays as it was, but the offer is renewed and
    // is empty, since it is limited to the recognised family.
    EXPECT_EQ(published(), (Lines{"355 5", "368 []"}));
}

// With a foot loaded, true has no effect beyond the request itself. False loads the family set,
// reports 369 false and clears 50, so the earlier choice is not kept. With no foot loaded, true
// takes the same way as false.
TEST_F(PfrLoader, request369_keepsALoadedFootOrFallsBackToTheFamilyAndClears50)
{
    make();
    recognize(7);
    published();
    request(PFRMorvu2::CPresserFootLoader::kRecognizedId, new PARI::CVariant(true));
    EXPECT_EQ(published(), Lines{"request 369 true"});
    request(PFRMorvu2::CPresserFootLoader::kRecognizedId, new PARI::CVariant(false));
    EXPECT_EQ(published(), (Lines{"request 369 false", "368 [A,B]", "369 false", "50 null", "368 [A,B,C]"}));
    onLoader([](PFRMorvu2::CPresserFootLoader& loader) { EXPECT_FALSE(loader.hasLoaded()); });
    // Without a loaded foot, true falls back as well.
    request(PFRMorvu2::CPresserFootLoader::kRecognizedId, new PARI::CVariant(true));
    EXPECT_EQ(published(), (Lines{"request 369 true", "368 [A,B]", "369 false", "50 null", "368 [A,B,C]"}));
}

TEST_F(PfrLoader, request350_loadsTheChosenFootAndRequests50)
{
    make();
    recognize(7);
    published();
    request(PFRMorvu2::CPresserFootLoader::kFootNameId, new PARI::CVariant("B"));
    // The new 50 equals the selected foot, which is then loaded once more.
    EXPECT_EQ(published(), (Lines{"350 B", "369 true", "368 [A,B,C]", "50 B", "350 B", "369 true"}));
}

// 50 and the flag for the length measurement arrive separately, and a new foot name must not reset
// a flag set earlier.
TEST_F(PfrLoader, change50_leavesTheLmsFlag)
{
    make();
    broadcast(PFRMorvu2::CPresserFootLoader::kLmsRequiredId, new PARI::CVariant(true));
    broadcast(PFRMorvu2::CPresserFootLoader::kCurrentFootNameId, new PARI::CVariant("B"));
    onLoader([](PFRMorvu2::CPresserFootLoader& loader) { EXPECT_TRUE(loader.isLmsRequired()); });
}

struct SVoteCase {
    const char* condition;
    std::int32_t recognized;
    bool lmsRequired;
    bool denied;
};

// A start is refused when three things meet: the configured condition is an item in use, the
// length measurement is not required, and the selected foot is missing from the recognised family.
// For id 8 the family holds just C, so the selected A is refused in the first case. The second
// case differs only in the flag and passes, the third passes because family 1 contains A.
TEST_F(PfrLoader, startVote_isDeniedOnlyForAFootOfAnotherFamilyWhileTheConditionIsUsed)
{
    const SVoteCase cases[] = {
        {"AttachSewPresserFoot", 8, false, true},
        {"AttachSewPresserFoot", 8, true, false},
        {"AttachSewPresserFoot", 7, false, false},
        {"NoSuchItem", 8, false, false},
        {"", 8, false, false},
    };
    auto votes = makeOn<CVoteListener>(m_listenerThread);
    // This is set through a static function and not on a loader, so it holds for all rounds and is
    // taken back at the end, where later tests would otherwise still find it.
    CCVI::CMsgCCVConditionItemStateChanged::setItemObserved(CCVI::kAttachSewPresserFoot, true);
    for (const SVoteCase& entry : cases) {
        SLoaderOptions options;
        options.condition = entry.condition;
        make(options);
        broadcast(PFRMorvu2::CPresserFootLoader::kLmsRequiredId, new PARI::CVariant(entry.lmsRequired));
        // The selected foot "A" belongs to the first family only.
        request(PFRMorvu2::CPresserFootLoader::kFootNameId, new PARI::CVariant("A"));
        recognize(7);
        // Id 7 came first, so in the cases with id 8 the family changes while A is still selected.
        recognize(entry.recognized);
        // Cleared after the preparation, so the counts belong to this round's vote alone.
        votes->ok = 0;
        votes->failed = 0;
        runOn(m_listenerThread, [] {
            UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartSender sender;
            sender.sendMsgUMSImmediatelyBeforeStart();
        });
        // The answer comes back as a message through other threads, so the counters can be
        // compared only after everything has been delivered.
        settle();
        EXPECT_EQ(votes->failed.load(), entry.denied ? 1 : 0) << entry.condition << " " << entry.recognized;
        // Exactly one answer is expected: a refusal must not be accompanied by an approval, nor
        // the other way round.
        EXPECT_EQ(votes->ok.load(), entry.denied ? 0 : 1) << entry.condition << " " << entry.recognized;
        // Each round has its own configuration, so the loader is destroyed on its thread and no
        // old one answers the next vote.
        runOn(m_pfrThread, [&] { m_loader.reset(); });
    }
    CCVI::CMsgCCVConditionItemStateChanged::setItemObserved(CCVI::kAttachSewPresserFoot, false);
    // The listener is destroyed on the same thread it was made on.
    destroyOn(m_listenerThread, votes);
}

}  // namespace
}  // namespace lengthsensor
