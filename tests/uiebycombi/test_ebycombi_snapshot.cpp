// The snapshot of a stitch-out: "ebysnapshot.dat" and "ebysnapshot.xml" written in a folder of the test's own and
// read back into the combined design, the place of the designs taken from the stored reference, the hoop and the
// basting setting restored, and damaged or foreign files restoring nothing (or no hoop) with an Error line.
#include "CombinedDesignFixture.h"
#include "EbyLayerFixtures.h"

#include "UICEby/CUICEbyModelHoop.h"

#include "support/CTempFolder.h"
#include "support/FileBytes.h"
#include "support/ParameterChangeLine.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CTextFileOutput.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStitchIterator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace ebycombitest {

namespace {

using UICEby::CUICEbyCombinedDesign;
using UICEby::CUICEbyModelHoop;

// The parameter whose current value the tests store and whose change requests they expect, written
// as in "366=1".
constexpr std::int32_t kBasting = CUICEbyCombinedDesign::kParamInsertBasting;

// Hoops 0 and 1, 2000 wide and high, selectable by index.
class CSnapshotHoop : public CUICEbyModelHoop {
public:
    // Answers a size that is not ok for any index but 0 and 1; selectHoop() and
    // getCurrentHoopSize() build on this, so -1 and 99 both count as no hoop.
    SSize getHoopSize(std::int32_t index) const override
    {
        return index >= 0 && index < 2 ? SSize{true, 2000, 2000} : SSize{};
    }
    SSize getCurrentHoopSize() const override { return getHoopSize(selected); }
    float value() override { return static_cast<float>(selected); }
    SPoint getHoopCentre() const override { return {1000, 1000}; }
    bool hasSelectedHoop() const override { return selected >= 0; }
    // The borders belong to the hoop, and the answer does not depend on which hoop is selected.
    bool isInHoop(std::int32_t x, std::int32_t y) const override { return x >= 0 && x <= 2000 && y >= 0 && y <= 2000; }
    // The index is noted before it is checked, so `tried` holds refused ones too. An empty `tried`
    // therefore proves that the restore did not ask at all. A refusal keeps the present selection.
    bool selectHoop(std::int32_t index) override
    {
        tried.push_back(index);
        if (!getHoopSize(index).ok) {
            return false;
        }
        selected = index;
        return true;
    }

    // -1 stands for no hoop. Tests write this field directly to change the hoop without leaving an
    // entry in `tried`.
    std::int32_t selected{-1};
    std::vector<std::int32_t> tried;
};

// Serves "EBY_INSERT_BASTING_STITCHES" and notes each change request.
class CBastingOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CBastingOwner() { setServing(kBasting, true); }
    // Requests arrive on the owner's "Machine" thread while the test reads them from its own,
    // hence the lock around the list.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const std::lock_guard<std::mutex> guard(lock);
        requests.push_back(testsupport::parameterChangeLine(message));
    }
    std::mutex lock;
    std::vector<std::string> requests;
};

}  // namespace

// Gives a snapshot test a folder of its own, a hoop model, an owner for the basting parameter, and
// helpers that save, restore and compare the state of the design.
class EbySnapshot : public CombinedDesignFixture {
protected:
    // The folder, the file access factory and the current directory are set before the base
    // fixture starts. Hoop 1 and basting 1 are the values a plain save writes.
    void SetUp() override
    {
        m_cwd = std::filesystem::current_path();
        std::filesystem::create_directories(m_folder.path() + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        // The snapshot names are relative, so the current directory decides where they land. It is
        // the data folder here, which makes file(name) and the bare name the same file.
        std::filesystem::current_path(dataFolder());
        CombinedDesignFixture::SetUp();
        makeDesign();
        m_design->hoopCentre = {1000, 1000};
        ui([this] {
            m_hoop = new CSnapshotHoop;
            // The fixture holds a reference of its own, so m_hoop stays valid for the tests
            // whatever the design does with its one; TearDown() gives it back.
            m_hoop->retain();
            m_hoop->selected = 1;
            m_design->setHoopModel(m_hoop);
        });
        m_owner = makeOn<CBastingOwner>(makeOwnerThread("Machine"));
        setBasting(1);
    }
    // Undoes SetUp() from the end: first the owner, so that no more requests are received, then
    // the hoop model, detached from the design before the fixture's reference goes. The current
    // directory has to leave the temporary folder before m_folder is destroyed.
    void TearDown() override
    {
        m_owner.reset();
        ui([this] {
            m_design->setHoopModel(nullptr);
            m_hoop->release();
        });
        // The table is a process-wide singleton; a basting value left in it would carry over into
        // the next test.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        CombinedDesignFixture::TearDown();
        FSAI::IAbstractFactory::destroyInstance();
        std::filesystem::current_path(m_cwd);
    }

    std::string dataFolder() const { return m_folder.path() + "/bin/AppData"; }
    std::string file(const char* name) const { return dataFolder() + "/" + name; }
    static void setBasting(std::int32_t value)
    {
        // Stores the value directly, which raises no change request. Requests that a test finds
        // therefore come from the restore.
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kBasting), new PARI::CVariant(value))));
    }
    // Two designs: a square of `first` points (the first of them of `firstKind`) and a square at (500, 400).
    void addTwo(std::uint8_t firstKind = UEPExp::kKindStitch)
    {
        // Two calls make two designs. Together they span 200..600 by 300..500, which is the box
        // that state() reports before a move.
        ui([&] {
            addLayers(*m_design, {plainLayer({{200, 300, firstKind}, {210, 300}, {300, 300}, {300, 400}, {200, 400}})});
            addLayers(*m_design, {plainLayer({{500, 400}, {600, 400}, {600, 500}})});
        });
    }
    // What a restore has to bring back, gathered in one value so that a test can compare before
    // and after in a single step.
    struct SState {
        std::int32_t designs{0};
        // Real stitches: the stream adds the moves between designs as jumps.
        std::int32_t stitches{0};
        std::int32_t left{0};
        std::int32_t bottom{0};
        std::int32_t right{0};
        std::int32_t top{0};
        bool operator==(const SState&) const = default;
    };
    SState state()
    {
        SState state;
        ui([&] {
            state.designs = m_design->getDesignCount();
            // The last index is inclusive, hence the count minus one.
            state.stitches = m_design->countRealStitches(0, m_design->getStitchCount() - 1);
            const UEPI::CDesignExtent box = m_design->getBoundingBox();
            state.left = static_cast<std::int32_t>(box.getLeft());
            state.bottom = static_cast<std::int32_t>(box.getBottom());
            state.right = static_cast<std::int32_t>(box.getRight());
            state.top = static_cast<std::int32_t>(box.getTop());
        });
        return state;
    }
    void save()
    {
        ui([this] { m_design->saveSnapshot(); });
    }
    // Answers 1 when designs, hoop and basting came back, 0 when there was no designs file but the
    // rest was restored, and -1 otherwise. -1 does not mean that nothing changed: the designs may
    // have been read all the same. Settling first lets the requests reach the owner before a test
    // looks.
    std::int32_t restore()
    {
        std::int32_t result = 0;
        ui([&] { result = m_design->restoreSnapshot(); });
        settle();
        return result;
    }
    void moveAll(float dx, float dy)
    {
        ui([&] {
            // With no design selected the step goes to the whole combined design; a selection left
            // by a test would move one design alone.
            m_design->selectDesign(CUICEbyCombinedDesign::kNoSelection);
            m_design->transformDesign(4, dx, dy, false);
        });
    }
    // Takes the requests and leaves the list empty, so a second call reports just what came in
    // between.
    std::vector<std::string> requests()
    {
        settle();
        const std::lock_guard<std::mutex> guard(m_owner->lock);
        return std::exchange(m_owner->requests, {});
    }
    // The five integers of a position file of our own.
    static void writePosition(std::int32_t count, std::int32_t hoop, std::int32_t x, std::int32_t y,
                              std::int32_t basting)
    {
        SERI::CTextFileOutput output(CUICEbyCombinedDesign::kSnapshotPositionFile, SERI::kFormatXml);
        const std::pair<const char*, std::int32_t> values[] = {
            {"Count", count}, {"HoopIndex", hoop}, {"ReferenceX", x}, {"ReferenceY", y}, {"BastingStitches", basting}};
        for (auto [name, value] : values) {
            SERI::CSimpleAttribute<std::int32_t> attribute(name, value);
            output.streamSimpleAttribute(attribute);
        }
        // A fatal gtest assertion returns from the function, which is why this helper has to be
        // void.
        ASSERT_TRUE(output.commit());
    }
    // Counts the Error lines of this channel that contain `part`; an empty string counts all of
    // them.
    std::size_t errors(const std::string& part)
    {
        return m_trace.countLines(TCSI::Channel::UICEby, TCSI::kError, part);
    }

    testsupport::CTempFolder m_folder;
    std::filesystem::path m_cwd;
    CSnapshotHoop* m_hoop{nullptr};
    std::unique_ptr<CBastingOwner> m_owner;
};

TEST_F(EbySnapshot, writeThenRestore_givesTheSamePlaceHoopAndBasting)
{
    addTwo();
    const SState before = state();
    save();
    ASSERT_TRUE(std::filesystem::exists(CUICEbyCombinedDesign::kSnapshotDesignsFile));
    ASSERT_TRUE(std::filesystem::exists(CUICEbyCombinedDesign::kSnapshotPositionFile));
    // Changes hoop and selection after the save, so the checks below cannot pass on values that
    // were simply left alone.
    ui([this] {
        m_hoop->selected = 0;
        m_design->selectDesign(1);
    });
    m_log.take();
    EXPECT_EQ(restore(), 1);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(m_hoop->tried, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(m_hoop->selected, 1);
    // The request is sent although the table already holds 1: the restore does not compare with
    // the current value first.
    EXPECT_EQ(requests(), (std::vector<std::string>{"366=1"}));
    ui([this] {
        EXPECT_EQ(m_design->getSelectedDesignIndex(), CUICEbyCombinedDesign::kNoSelection);
        EXPECT_FALSE(m_design->isStopLayerMode());
        // Every design held has its share again.
        EXPECT_NE(m_design->getTransformationShare(m_design->getDesign(0)), nullptr);
    });
    EXPECT_FALSE(m_log.lines.empty());
    EXPECT_EQ(errors(""), 0U);
}

TEST_F(EbySnapshot, positionFile_holdsThreeHoopReferenceAndBasting_inTheXmlDialect)
{
    addTwo();
    // Differs from the 1 of SetUp(), so the file has to show the value current at the time of the
    // save.
    setBasting(2);
    save();
    // The designs start at the last hoop centre (0, 0 here): the stream's
    // steps from there are no real stitches, so the reference is the step
    // just before the first stitch of the first design.
    CUICEbyCombinedDesign::SPosition reference;
    ui([&] { reference = m_design->getSnapshotReference(); });
    // Three quarters of the way from (0, 0) to the first stitch at (200, 300): 150 and 225.
    EXPECT_EQ(reference, (CUICEbyCombinedDesign::SPosition{150, 225}));
    // Compares the exact bytes, including the space after each value and the CRLF line ends. Count
    // is 3 although two designs are held, so it is not the number of designs; a file with another
    // count is refused further down.
    EXPECT_EQ(testsupport::readFile(file(CUICEbyCombinedDesign::kSnapshotPositionFile)),
              "<root>\r\n<Count>3 </Count>\r\n<HoopIndex>1 </HoopIndex>\r\n<ReferenceX>150 </ReferenceX>\r\n"
              "<ReferenceY>225 </ReferenceY>\r\n<BastingStitches>2 </BastingStitches>\r\n</root>\r\n");
}

TEST_F(EbySnapshot, theStoredReferenceDecides_movedDesignsGoBack_alsoWhenTheFirstStitchIsNoRealOne)
{
    struct SCase {
        const char* name;
        std::uint8_t firstKind;
        float dx;
        float dy;
    };
    // 50 units are 5 mm. With a jump as its first record, the first real stitch of the design is
    // (210, 300) and no longer (200, 300), so saving and restoring have to agree on which point
    // the reference belongs to.
    for (const SCase& c : {SCase{"unmoved", UEPExp::kKindStitch, 0, 0}, SCase{"moved 5 mm", UEPExp::kKindStitch, 50, 0},
                           SCase{"jump first, unmoved", UEPExp::kKindJump, 0, 0},
                           SCase{"jump first, moved", UEPExp::kKindJump, -50, 30}}) {
        SCOPED_TRACE(c.name);
        // Starts each case from the same two designs; otherwise the ones restored by the previous
        // case would be counted as well.
        ui([this] { m_design->removeAllDesigns(); });
        addTwo(c.firstKind);
        const SState before = state();
        save();
        // Moves the designs in memory while the file keeps the old place, so returning to `before`
        // has to come from the stored reference.
        moveAll(c.dx, c.dy);
        EXPECT_EQ(restore(), 1);
        EXPECT_EQ(state(), before);
    }
}

TEST_F(EbySnapshot, aDesignsFileOfAnotherVersion_restoresNothing)
{
    addTwo();
    save();
    {
        // Replaces the designs file with one that holds nothing but a version number. The position
        // file from save() stays valid, yet must not be used: no hoop is tried and no basting
        // requested.
        SERI::CTextFileOutput output(CUICEbyCombinedDesign::kSnapshotDesignsFile, SERI::kFormatBinary);
        std::int32_t version = 1;
        SERI::CSimpleAttribute<std::int32_t> attribute("Version", version);
        output.streamSimpleAttribute(attribute);
        ASSERT_TRUE(output.commit());
    }
    // Makes the present place differ from the saved one, so a restore that went ahead in part
    // would show in the comparison.
    moveAll(50, 0);
    const SState before = state();
    EXPECT_EQ(restore(), -1);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(m_hoop->tried, std::vector<std::int32_t>{});
    EXPECT_EQ(requests(), std::vector<std::string>{});
}

TEST_F(EbySnapshot, aDamagedDesignsFile_restoresNothing_withAnErrorLineNamingIt)
{
    addTwo();
    save();
    const std::string good = testsupport::readFile(file(CUICEbyCombinedDesign::kSnapshotDesignsFile));
    struct SCase {
        const char* name;
        std::string bytes;
    };
    // One case is three bytes short, one has a byte too many and one stops after six bytes. Data
    // left over at the end counts as damage just like data that is missing.
    for (const SCase& c : {SCase{"cut", good.substr(0, good.size() - 3)},
                           SCase{"longer", good + std::string("\x01", 1)}, SCase{"version only", good.substr(0, 6)}}) {
        SCOPED_TRACE(c.name);
        testsupport::writeFile(file(CUICEbyCombinedDesign::kSnapshotDesignsFile), c.bytes);
        // Cleared for each case, because exactly one line per damaged file is expected.
        m_trace.clearLines();
        const SState before = state();
        EXPECT_EQ(restore(), -1);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(errors("ebysnapshot.dat is damaged"), 1U);
    }
    EXPECT_EQ(requests(), std::vector<std::string>{});
}

TEST_F(EbySnapshot, aPositionFileNamingNoHoop_restoresTheDesignsWithoutAHoop)
{
    addTwo();
    const SState before = state();
    save();
    CUICEbyCombinedDesign::SPosition reference;
    ui([&] { reference = m_design->getSnapshotReference(); });
    // The reference is the one just saved and hoop 99 is the only wrong entry, so what fails can
    // be put down to the hoop.
    writePosition(3, 99, reference.x, reference.y, 1);
    moveAll(50, 0);
    m_trace.clearLines();
    // -1 reports the hoop, although the designs went back to their saved place and basting is
    // requested as usual. The size of hoop 99 is not ok, and selectHoop() is not even called for
    // it.
    EXPECT_EQ(restore(), -1);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(m_hoop->tried, std::vector<std::int32_t>{});
    EXPECT_EQ(errors("ebysnapshot.xml names hoop 99"), 1U);
    EXPECT_EQ(requests(), (std::vector<std::string>{"366=1"}));
}

TEST_F(EbySnapshot, aMissingOrForeignPositionFile_answersMinusOne_andKeepsTheDesignsReadUnplaced)
{
    addTwo();
    save();
    moveAll(50, 0);
    const SState moved = state();
    struct SCase {
        const char* name;
        bool present;
        std::size_t errorLines;
    };
    for (const SCase& c : {SCase{"missing", false, 0}, SCase{"count 4", true, 1}}) {
        SCOPED_TRACE(c.name);
        // Removing a file that does not exist is no error for std::filesystem, so this also works
        // if an earlier case left none behind.
        std::filesystem::remove(CUICEbyCombinedDesign::kSnapshotPositionFile);
        // A missing file is an ordinary state and logs nothing, while a count other than 3 is
        // reported once. Neither leads to a basting request.
        if (c.present) {
            writePosition(4, 1, 0, 0, 1);
        }
        m_trace.clearLines();
        EXPECT_EQ(restore(), -1);
        // The designs of the file, where the stream put them: the written start, not the saved place.
        const SState after = state();
        EXPECT_EQ(after.designs, 2);
        EXPECT_EQ(after.stitches, moved.stitches);
        EXPECT_EQ(errors("ebysnapshot.xml"), c.errorLines);
        EXPECT_EQ(requests(), std::vector<std::string>{});
    }
}

TEST_F(EbySnapshot, withoutADesignsFile_theHoopAndBastingAreStillRestored)
{
    addTwo();
    const SState before = state();
    // No save ran in this test's own folder, so there is no designs file. Hoop 0 and basting 2
    // differ from the 1 and 1 of SetUp(), and the reference (0, 0) must not move the designs held.
    writePosition(3, 0, 0, 0, 2);
    EXPECT_EQ(restore(), 0);
    EXPECT_EQ(m_hoop->selected, 0);
    EXPECT_EQ(requests(), (std::vector<std::string>{"366=2"}));
    EXPECT_EQ(state(), before);
}

// The stitches a stitch-out sends, one per index: needle point ("S"), hoop
// move ("J"), next layer ("L") or end ("E"), and where.
struct SSentStitch {
    char what;
    std::int32_t x;
    std::int32_t y;
};

// The resume index the module stores counts the stitches sent before the
// restart: the stitch-out after a restore sends the same stitch at each
// index (a unit off at most: the stream holds whole units). Long jumps and
// long stitches are sent as runs of hidden steps, which a stream of plain jump
// records would collapse; a design that ends on a jump would lose it.
TEST_F(EbySnapshot, afterARestore_theNextStitchOutSendsTheSameStitchAtEveryIndex)
{
    using UEPExp::kKindJump;
    struct SCase {
        const char* name;
        // Outer list: the designs; inner list: the layers of one design.
        std::vector<std::vector<SLayer>> designs;
    };
    const std::vector<SCase> cases{
        {"a long jump and a long stitch in the first design",
         {{plainLayer({{200, 300}, {210, 300}, {800, 300, kKindJump}, {810, 300}, {1300, 300}})},
          {plainLayer({{1500, 1400}, {1600, 1400}, {1600, 1500}})}}},
        {"a design that ends on a jump, then two more",
         {{plainLayer({{200, 300}, {300, 300}}), plainLayer({{300, 400}, {200, 400}, {250, 450, kKindJump}})},
          {plainLayer({{800, 900, kKindJump}, {820, 900}, {900, 900}})},
          {plainLayer({{100, 900}, {120, 900, kKindJump}, {150, 900, kKindJump}, {160, 900}})}}},
        {"the last design ends on a jump",
         {{plainLayer({{200, 300}, {300, 300}})}, {plainLayer({{1000, 1000}, {1010, 1000}, {1500, 1200, kKindJump}})}}},
    };
    // Walks the combined design from its start to its end and notes what a stitch-out would send,
    // in order. Layer changes and the end take an index too, so they are kept in the list.
    const auto sent = [&] {
        std::vector<SSentStitch> stitches;
        ui([&] {
            const UEPI::CIteratorAccess<UEPI::IStitchIterator*> walk =
                m_design->getCombinedDesign()->getStitchIterator();
            float x = 0.0F;
            float y = 0.0F;
            std::int32_t kind = 0;
            while (walk->nextMove(x, y, kind)) {
                // Both jump kinds become "J", so a run of hidden steps and a plain jump compare as
                // equal; what has to match is the number of steps and where they lie.
                const char what = kind == UEPI::kStepNextLayer                                  ? 'L'
                                  : kind == UEPI::kStepEnd                                      ? 'E'
                                  : (kind == UEPExp::kKindJump || kind == UEPExp::kKindRunJump) ? 'J'
                                                                                                : 'S';
                // Steps that divide a long move can fall between whole units; rounding to the
                // nearest keeps such a fraction from turning into a larger difference.
                stitches.push_back(
                    {what, static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))});
            }
        });
        return stitches;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui([&] {
            m_design->removeAllDesigns();
            for (const std::vector<SLayer>& layers : c.designs) {
                addLayers(*m_design, layers);
            }
        });
        // The stitch-out writes the snapshot, then sends the stitches.
        save();
        // Recorded after the save and before the restore: this is the sequence that a stored
        // resume index refers to.
        const std::vector<SSentStitch> before = sent();
        ASSERT_EQ(restore(), 1);
        // The stitch-out after a restart saves once more before it sends, so the comparison
        // includes whatever a second save does to the design.
        save();
        const std::vector<SSentStitch> after = sent();
        // Fatal on purpose: the loop below indexes both lists with the same i, and one step more
        // or less would shift every index after it.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].what, before[i].what) << "stitch " << i;
            EXPECT_LE(std::abs(after[i].x - before[i].x), 1) << "stitch " << i;
            EXPECT_LE(std::abs(after[i].y - before[i].y), 1) << "stitch " << i;
        }
    }
}

}  // namespace ebycombitest
