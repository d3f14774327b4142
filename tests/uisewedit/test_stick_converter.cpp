// The storage stick's converter between the stitch editor and ".exp" stitch files: the design built from the
// editor (units, y flipped, triple steps, the stitch colour), files loaded into the editor (steps, merging of
// triple steps, the step and point limits, damaged files), the design written through a writer, and the previews.
#include "EditorFixture.h"

#include "UICSew/CUICSewUSBStickDeviceExpLoader.h"

#include "PCC/CCatalogEntry.h"
#include "SDDI/IRawContent.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IUepMGR.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICSew/SewParamIds.h"
#include "UICUtil/CCatalogEntryList.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace sewedittest {
namespace {

using Converter = UICSew::CUICSewUSBStickDevice::CExpLoader;
using Stitches = std::vector<std::pair<float, float>>;
using Lines = std::vector<std::string>;

// Answers with the same numbers on each call, a budget of 1,000,000,000 with nothing used, so the
// pool's answer does not hang on the memory of the machine that runs the tests.
void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

// Hands out the bytes of a file, as a storage device's reader does.
class CBytesReader : public SDDI::CDeviceCatalogReader {
public:
    explicit CBytesReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    using SDDI::CDeviceCatalogReader::read;
    // Only an object that takes raw content can be read into. For another type the read fails and
    // the object stays as it was.
    bool read(SERI::IComplexType& object) override
    {
        auto* const raw = dynamic_cast<SDDI::IRawContent*>(&object);
        if (raw == nullptr) {
            return false;
        }
        raw->rawBytes() = m_bytes;
        return true;
    }

private:
    std::string m_bytes;
};

// Keeps the raw bytes written through it.
class CBytesWriter : public SDDI::CDeviceCatalogWriter {
public:
    using SDDI::CDeviceCatalogWriter::write;
    // The refusal is decided before anything is copied, so a failed write leaves bytes untouched.
    // A successful one replaces what an earlier write left and does not append to it.
    bool write(SERI::IComplexType& object) override
    {
        auto* const raw = dynamic_cast<SDDI::IRawContent*>(&object);
        if (raw == nullptr || refuse) {
            return false;
        }
        bytes = raw->rawBytes();
        return true;
    }
    std::string bytes;
    bool refuse{false};
};

// An ".exp" stream of plain steps (tenths of a millimetre, y as the file has it).
std::string expOf(const std::vector<std::pair<int, int>>& steps)
{
    // Two bytes per step, dx before dy, each a signed 8-bit number, so a step has to lie within
    // -128 to 127. The step {0, -5} becomes the bytes 0x00 0xFB.
    std::string bytes;
    for (const auto& [dx, dy] : steps) {
        bytes.push_back(static_cast<char>(static_cast<std::int8_t>(dx)));
        bytes.push_back(static_cast<char>(static_cast<std::int8_t>(dy)));
    }
    return bytes;
}

// The name is all that sets these entries apart, which is enough for the tests of the file ending.
PCC::CCatalogNodeRef entryNamed(const std::string& name)
{
    return PCC::CCatalogNodeRef(new PCC::CCatalogEntry(name, nullptr));
}

// Notes both messages as lines in the order they arrive. The object is made on the OTHER thread
// while the tests collect the lines from their own, so the list is touched only under the lock.
class CNoted : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver,
               public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver {
public:
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        note("box " + std::to_string(message.getBoxType()) + " " + message.getText());
    }
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& /*message*/) override { note("load"); }
    // Hands over the lines and leaves the list empty in one locked step, so a second call returns
    // only what arrived since the first.
    Lines take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_lines, {});
    }

private:
    void note(const std::string& line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_lines.push_back(line);
    }
    std::mutex m_lock;
    Lines m_lines;
};

// Adds the stitch pool, the design manager, a second thread with the message recorder, and a
// converter that lives on the UI thread to the common editor fixture. SetUp and TearDown depend on
// their order.
class StickConverter : public EditorFixture {
protected:
    void SetUp() override
    {
        // The singleton gets a plain pointer to this pool, which stays owned by the fixture. The
        // memory query is set before the pool is published, so no user of the instance meets it
        // without one.
        m_pool = std::make_unique<UEPExp::CStitchCoordPool>(UEPExp::CStitchCoordPool::kLimit);
        m_pool->setMemoryQuery(&plentyOfMemory);
        UEPExp::CStitchCoordPool::setInstance(m_pool.get());
        UEPI::IUepMGR::setInstance(new UEPExp::CUepExpMGR);
        EditorFixture::SetUp();
        m_other = makeOwnerThread("OTHER");
        m_noted = makeOn<CNoted>(m_other);
        // Comes last because it needs the UI thread and the editor, which are there only after the
        // base fixture's SetUp.
        runOn(m_ui, [&] { m_converter = std::make_unique<Converter>(m_editor); });
    }
    void TearDown() override
    {
        // The converter was built on the editor, so it goes first, on the thread that made it and
        // before the base fixture takes the editor down.
        runOn(m_ui, [&] { m_converter.reset(); });
        destroyOn(m_other, m_noted);
        EditorFixture::TearDown();
        UEPI::IUepMGR::destroyInstance();
        // The instance pointer does not own the pool. It is cleared before the reset, otherwise it
        // would point to a destroyed object.
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        m_pool.reset();
    }
    // Runs the loader on the UI thread and returns its answer. The name and bytes are captured by
    // reference and the result is read right after, which relies on onUi having finished the call
    // when it returns. Settling before the return lets callers look at the noted messages at once.
    bool load(const std::string& name, const std::string& bytes)
    {
        bool loaded = false;
        onUi([&](CUIStitchEditor& /*editor*/) {
            loaded =
                m_converter->loadIntoEditor(SDDI::CDeviceCatalogReaderRef(new CBytesReader(bytes)), entryNamed(name));
        });
        settle();
        return loaded;
    }

    std::unique_ptr<UEPExp::CStitchCoordPool> m_pool;
    OMThread* m_other{nullptr};
    std::unique_ptr<CNoted> m_noted;
    std::unique_ptr<Converter> m_converter;
};

// The expected stitches are positions, not steps from one to the next. Micrometres are divided by
// 100 and y changes its sign: 1499 becomes 14 and not 15, and 250 becomes -2 and not -3.
TEST_F(StickConverter, prepareDesign_writesTenthsOfMillimetresCutTowardZero_withYTheOtherWayRound)
{
    onUi([&](CUIStitchEditor& editor) {
        addAll(editor, {{1499, 250}, {-150, -1999}, {0, 3000, true}});
        m_converter->prepareDesign();
    });
    // Three points give five stitches. With Q = (-1, 19) and P = (0, -30) the triple point adds Q
    // and P once more after the plain step from Q to P.
    EXPECT_EQ(m_converter->designStitches(),
              (Stitches{{14.0f, -2.0f}, {-1.0f, 19.0f}, {0.0f, -30.0f}, {-1.0f, 19.0f}, {0.0f, -30.0f}}))
        << "the triple point after its predecessor: Q, P, Q, P";
    onUi([&](CUIStitchEditor& /*editor*/) {
        const PARI::CParameterRef colour = m_converter->getColourInformation();
        EXPECT_TRUE(PARI::isParameterValueSet(colour));
        const PARI::CParameterRef preview = m_converter->getDesignPreview();
        // The assertion leaves the lambda when no preview was made, so the line below does not
        // reach through an empty reference.
        ASSERT_TRUE(PARI::isParameterValueSet(preview));
        EXPECT_EQ(preview->getId(), UICSew::param::VXK_THUMBNAIL);
        // The placeholder of a new file shows the design as it would be saved.
        PCC::CCatalogEntry placeholder("", nullptr);
        placeholder.setFlags(UICUtil::CCatalogEntryList::kMadeForListFlag);
        EXPECT_TRUE(PARI::isParameterValueSet(m_converter->getPreview(nullptr, {}, placeholder)));
    });
}

// A round trip through the file format. The coordinates are whole multiples of 100 micrometres, so
// the cut to tenths loses nothing, and the triple point is written as forward, back, forward and
// has to be merged into one flagged point on loading.
TEST_F(StickConverter, storedDesign_loadsBack_withItsTriplePoint)
{
    CBytesWriter* const writer = new CBytesWriter;
    // Holds the writer for the whole test. The plain pointer beside it is kept only to read the
    // bytes after the store.
    const SDDI::CDeviceCatalogWriterRef held(writer);
    onUi([&](CUIStitchEditor& editor) {
        addAll(editor, {{0, 0}, {1000, 2000}, {1000, 5000, true}});
        m_converter->prepareDesign();
        EXPECT_TRUE(m_converter->storeDesign(held));
    });
    // Stops here when nothing was written, because an empty file is refused by the loader and the
    // failures below would hide the cause.
    ASSERT_FALSE(writer->bytes.empty());
    EXPECT_TRUE(load("again.EXP", writer->bytes)) << "the ending tested without case";
    onUi([&](CUIStitchEditor& editor) {
        EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {1000, 2000}, {1000, 5000, true}}));
    });
    EXPECT_EQ(m_noted->take(), Lines{"load"}) << "the loaded stitch is applied";
}

// Two steps give three points, as the start at 0, 0 counts as one. The step of 10 tenths becomes
// 1000 micrometres in x, and the -5 in the file becomes +500 in y.
TEST_F(StickConverter, load_addsTheStepsFromTheStart_inMicrometresWithYTheOtherWayRound)
{
    EXPECT_TRUE(load("steps.exp", expOf({{10, 0}, {0, -5}})));
    onUi([&](CUIStitchEditor& editor) { EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {1000, 0}, {1000, 500}})); });
}

// The 5999 steps without movement use up the limit but add no points. The step {10, 0} is number
// 6000 and still counts, while {0, 10} is number 6001 and would show as a third point if it were
// read.
TEST_F(StickConverter, load_takesSixThousandStepsAtMost)
{
    std::vector<std::pair<int, int>> steps(5999, {0, 0});
    steps.emplace_back(10, 0);
    steps.emplace_back(0, 10);
    EXPECT_TRUE(load("long.exp", expOf(steps)));
    onUi([&](CUIStitchEditor& editor) { EXPECT_EQ(pointsOf(editor), (Points{{0, 0}, {1000, 0}})); });
}

// 2100 steps stay below the step limit but give more points than the editor keeps. The load still
// reports true although the editor ends empty, so callers cannot take the result as proof that
// points arrived. The box is the only message, no loaded stitch is applied.
TEST_F(StickConverter, load_ofMorePointsThanTheEditorTakes_leavesItEmpty_andShowsThePage)
{
    std::vector<std::pair<int, int>> steps;
    // Steps of 1 mm: nothing merges.
    for (int i = 0; i < 2100; ++i) {
        steps.emplace_back(10, 0);
    }
    EXPECT_TRUE(load("many.exp", expOf(steps)));
    onUi([&](CUIStitchEditor& editor) { EXPECT_EQ(editor.pointCount(), 0); });
    EXPECT_EQ(m_noted->take(), Lines{"box 1 htm://m25"});
}

// The second file holds a valid step, so only its name can be the reason for the refusal. Both
// refusals have to come before the editor is cleared, as its two points are still there, and
// neither sends a message.
TEST_F(StickConverter, load_ofAFileWithoutStitchesOrOfAnotherKind_leavesTheEditorAsItWas)
{
    onUi([&](CUIStitchEditor& editor) { addAll(editor, {{0, 0}, {0, 1000}}); });
    EXPECT_FALSE(load("empty.exp", ""));
    EXPECT_FALSE(load("notes.txt", expOf({{10, 0}})));
    onUi([&](CUIStitchEditor& editor) { EXPECT_EQ(editor.pointCount(), 2); });
    EXPECT_EQ(m_noted->take(), Lines{});
}

// The design is prepared as for a normal store, so the writer's refusal is the only thing that can
// fail.
TEST_F(StickConverter, store_thatFails_asksForTheNoSpaceBox)
{
    CBytesWriter* const writer = new CBytesWriter;
    writer->refuse = true;
    const SDDI::CDeviceCatalogWriterRef held(writer);
    onUi([&](CUIStitchEditor& editor) {
        addAll(editor, {{0, 0}, {0, 1000}});
        m_converter->prepareDesign();
        EXPECT_FALSE(m_converter->storeDesign(held));
    });
    // The box is asked for by a message to the recorder's thread, so it has to be delivered before
    // the lines are taken.
    settle();
    EXPECT_EQ(m_noted->take(), Lines{"box 1 Not enough free Storage-Space! Design cannot be saved!"});
}

}  // namespace
}  // namespace sewedittest
