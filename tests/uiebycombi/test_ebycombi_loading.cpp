// Designs read from ".exp" files by the design model into the combined design: recorded loads with undo and
// redo, placement in the hoop, damaged files, files too large for the stitch memory and the room old commands
// give back, and lettering fonts that ask for their text.
#include "CombinedDesignFixture.h"

#include "UICEby/CUndoRedoControl.h"

#include "UEPI/ILetteringData.h"

#include "EXMI/IException.h"
#include "EXMI/IExmMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CatalogRefs.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "SYMI/CIdleSubSystemMGR.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "oxf/OMProtected.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CUICEbyCombinedDesign;

constexpr const char* kLowMemoryText = "Low Memory. Please Save your Data and restart Machine";

// Hands out the bytes of a file.
class CFileReader : public SDDI::CDeviceCatalogReader {
public:
    explicit CFileReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    using SDDI::CDeviceCatalogReader::read;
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

// Notes the text of every exception thrown.
class CExceptionLog : public SYMI::CIdleSubSystemMGR<EXMI::IExmMGR> {
public:
    const char* getName() const override { return "EXM"; }
    std::uint32_t getDefaultPriority() const override { return 5; }
    bool isMemoryAlarm() const override { return false; }
    void registerHandler(EXMI::IExceptionHandler* /*handler*/) override {}
    void unregisterHandler(EXMI::IExceptionHandler* /*handler*/) override {}
    void setFatalErrorDisplay(EXMI::IFatalErrorDisplay* /*display*/) override {}
    void clearFatalErrorDisplay() override {}
    OMProtected& getLock() override { return m_lock; }
    void throwException(EXMI::IException* exception) override
    {
        exception->addRef();
        {
            const std::lock_guard<std::mutex> guard(m_mutex);
            m_texts.push_back(exception->getInfo());
        }
        exception->release();
    }
    std::vector<std::string> texts()
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        return m_texts;
    }

private:
    OMProtected m_lock;
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

// The lettering box: answers `answer` and, when confirmed, enters `text`.
class CTextBox : public UICUtil::IUIWinMsgBox::IFactory {
public:
    std::int32_t showMessageBox(std::int32_t boxType, const char* /*text*/, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* allowedCharacters) override
    {
        kinds.push_back(boxType);
        characters = allowedCharacters != nullptr ? allowedCharacters : "";
        if (answer == UICUtil::IUIWinMsgBox::kConfirmed && value) {
            value->setValue(new PARI::CVariant(text));
        }
        return answer;
    }
    std::int32_t answer{UICUtil::IUIWinMsgBox::kNotConfirmed};
    std::string text;
    std::string characters;
    std::vector<std::int32_t> kinds;
};

// An ".exp" stream of `stitches` stitches going right by 2 mm and back, then up by `rise` each.
std::string expStream(std::int32_t stitches, std::int32_t rise = 0)
{
    std::string bytes;
    for (std::int32_t i = 0; i < stitches; ++i) {
        bytes.push_back(static_cast<char>(i % 2 == 0 ? 20 : -20));
        bytes.push_back(static_cast<char>(-rise));
    }
    return bytes;
}

struct SState {
    std::int32_t designs;
    std::int32_t undo;
    std::int32_t redo;
    bool operator==(const SState&) const = default;
};

void PrintTo(const SState& state, std::ostream* out)
{
    *out << state.designs << " designs, undo " << state.undo << ", redo " << state.redo;
}

class EbyLoading : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        // Without a system manager to register with (its assertion is not this test's).
        EXMI::IExmMGR::setInstance(&m_exceptions);
        clearAssertions();
        m_previousFactory = UICUtil::IUIWinMsgBox::factory();
        UICUtil::IUIWinMsgBox::setFactory(&m_boxes);
    }
    void TearDown() override
    {
        CombinedDesignFixture::TearDown();
        UICUtil::IUIWinMsgBox::setFactory(m_previousFactory);
        EXMI::IExmMGR::clearInstance();
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(CUICEbyCombinedDesign::kParamAutoCentre, nullptr)));
    }
    void make()
    {
        makeDesign();
        m_design->hoopCentre = {500, 500};
        m_design->hoopSize = {1000, 1000};
    }
    // Loads `bytes` as the file `name` (through the catalog entry's properties).
    UEPI::IDesign* load(const std::string& name, const std::string& bytes, bool replace = false,
                        const std::vector<PARI::CParameterRef>& properties = {})
    {
        UEPI::IDesign* loaded = nullptr;
        ui([&] {
            const PCC::CCatalogEntryRef entry(new PCC::CCatalogEntry(name, nullptr));
            for (const PARI::CParameterRef& property : properties) {
                entry->setProperty(property);
            }
            const SDDI::CDeviceCatalogReaderRef reader(new CFileReader(bytes));
            loaded = m_design->loadAndAddDesign(*reader, *entry, CUICEbyCombinedDesign::kPlaceEnd, replace);
        });
        return loaded;
    }
    SState state()
    {
        SState now{};
        ui([&] {
            now = {m_design->getDesignCount(), m_design->getUndoRedoControl()->getUndoCount(),
                   m_design->getUndoRedoControl()->getRedoCount()};
        });
        return now;
    }
    CExceptionLog m_exceptions;
    CTextBox m_boxes;
    UICUtil::IUIWinMsgBox::IFactory* m_previousFactory{nullptr};
};

TEST_F(EbyLoading, twoDesignsLoaded_oneUndoLeavesOne_redoTwo)
{
    make();
    ASSERT_NE(load("A.EXP", expStream(40)), nullptr);
    // The first load replaces an empty combined design: nothing to undo.
    EXPECT_EQ(state(), (SState{1, 0, 0}));
    ASSERT_NE(load("B.EXP", expStream(60, 1)), nullptr);
    EXPECT_EQ(state(), (SState{2, 1, 0}));
    EXPECT_EQ(m_design->getSelectedDesignIndex(), 1);
    ui([&] { m_design->undo(); });
    EXPECT_EQ(state(), (SState{1, 0, 1}));
    ui([&] { m_design->redo(); });
    EXPECT_EQ(state(), (SState{2, 1, 0}));
    // Loading with the replace flag starts again.
    ASSERT_NE(load("C.EXP", expStream(10), true), nullptr);
    EXPECT_EQ(state(), (SState{1, 0, 0}));
    EXPECT_TRUE(m_exceptions.texts().empty());
}

TEST_F(EbyLoading, placement_centredInTheHoop_orByItsOwnOriginWithAutoCentre)
{
    struct SCase {
        const char* name;
        bool autoCentre;
        bool readOnly;
        std::int32_t left;
        std::int32_t bottom;
    };
    // The stream's points: x 0 .. 20, y 0 .. -100 (".exp" y points down).
    const std::vector<SCase> cases = {
        {"centred", false, false, 490, 450},
        {"its origin at the hoop centre", true, false, 500, 500 - 100},
        {"read only: centred", true, true, 490, 450},
    };
    make();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(
            new PARI::CParameter(CUICEbyCombinedDesign::kParamAutoCentre, new PARI::CVariant(c.autoCentre))));
        std::vector<PARI::CParameterRef> properties;
        if (c.readOnly) {
            properties.emplace_back(
                new PARI::CParameter(CUICEbyCombinedDesign::kParamReadOnly, new PARI::CVariant(true)));
        }
        ASSERT_NE(load("A.EXP", expStream(100, 1), true, properties), nullptr);
        const UEPI::CDesignExtent box = boxOf(nullptr);
        EXPECT_EQ(box.getLeft(), c.left);
        EXPECT_EQ(box.getBottom(), c.bottom);
    }
}

TEST_F(EbyLoading, aDamagedFile_givesOneErrorLine_andChangesNothing)
{
    make();
    ASSERT_NE(load("A.EXP", expStream(40)), nullptr);
    ASSERT_NE(load("B.EXP", expStream(40)), nullptr);
    const SState before = state();
    m_trace.clearLines();
    // A ".dst" file whose last record is cut in half.
    const std::string damaged = std::string(512, ' ') + std::string("\x01\x00\x03\x01\x00", 5);
    EXPECT_EQ(load("Damaged.DST", damaged), nullptr);
    EXPECT_EQ(state(), before);
    // The design model says why; the screens add nothing.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UEPExp, TCSI::kError, "Damaged.DST not loaded"), 1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kError, ""), 0U);
    EXPECT_TRUE(m_exceptions.texts().empty());
}

TEST_F(EbyLoading, aDesignTooLargeForTheStitchMemory_raisesLowMemory_andLeavesDesignsAndStacks)
{
    useStitchPool(3000);
    make();
    ASSERT_NE(load("A.EXP", expStream(500)), nullptr);
    ASSERT_NE(load("B.EXP", expStream(500)), nullptr);
    const SState before = state();
    EXPECT_EQ(load("Large.EXP", expStream(6000)), nullptr);
    EXPECT_EQ(state(), before);
    EXPECT_EQ(m_exceptions.texts(), std::vector<std::string>{kLowMemoryText});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyLoading, whenOldCommandsHoldTheRoom_theyAreDropped_andTheLoadIsMadeAgain)
{
    useStitchPool(6000);
    make();
    ASSERT_NE(load("A.EXP", expStream(1000)), nullptr);
    ASSERT_NE(load("B.EXP", expStream(2000)), nullptr);
    // B removed: only the removal's command holds its stitches now.
    ui([&] {
        m_design->selectDesign(1);
        m_design->removeDesign(m_design->getSelectedDesign(), true);
    });
    ASSERT_EQ(state(), (SState{1, 2, 0}));
    ASSERT_NE(load("C.EXP", expStream(4500)), nullptr);
    EXPECT_EQ(state(), (SState{2, 1, 0}));
    EXPECT_TRUE(m_exceptions.texts().empty());
}

TEST_F(EbyLoading, aLetteringFont_asksForItsText_andAnEmptyTextLoadsNothing)
{
    make();
    const std::vector<PARI::CParameterRef> font = {
        PARI::CParameterRef(new PARI::CParameter(CUICEbyCombinedDesign::kParamIsFontFile, new PARI::CVariant(true))),
        PARI::CParameterRef(
            new PARI::CParameter(CUICEbyCombinedDesign::kParamFontCharacters, new PARI::CVariant("AB"))),
    };
    std::string glyphs = expStream(4);
    glyphs += std::string{'\x80', '\x01', '\x00', '\x00'};
    glyphs += expStream(6);
    EXPECT_EQ(load("Font.EXP", glyphs, false, font), nullptr);
    EXPECT_EQ(m_boxes.kinds, std::vector<std::int32_t>{CUICEbyCombinedDesign::kLetteringBoxKind});
    EXPECT_EQ(m_boxes.characters, "AB");
    EXPECT_EQ(state(), (SState{0, 0, 0}));

    m_boxes.answer = UICUtil::IUIWinMsgBox::kConfirmed;
    m_boxes.text = "BA";
    UEPI::IDesign* const lettering = load("Font.EXP", glyphs, false, font);
    ASSERT_NE(lettering, nullptr);
    ui([&] {
        ASSERT_NE(lettering->getLetteringData(), nullptr);
        EXPECT_STREQ(lettering->getLetteringData()->getText(), "BA");
    });
    EXPECT_EQ(state().designs, 1);
}

}  // namespace
}  // namespace ebycombitest
