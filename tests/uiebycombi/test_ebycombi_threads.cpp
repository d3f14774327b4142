// Thread charts: the chart lines as the reader takes them, the thread list over the combined design (selection by
// touch with its undo record, by typed number, the selected layer's thread looked up), and the mapping of every stop
// layer to the nearest thread by weighted RGB or CIE76.
#include "CombinedDesignFixture.h"
#include "EbyLayerFixtures.h"

#include "UICEby/CThreadChartReader.h"
#include "UICEby/CUICEbyThreadBrand.h"

#include "FSAI/IReader.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "UICUtil/CUIModelFileContainer.h"

#include "support/CTempFolder.h"
#include "support/screen/ScreenCompare.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CatalogRefs.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFColor.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/IUIFFontProvider.h"
#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using UICEby::CThreadChartReader;
using CThreadList = UICEby::CUICEbyThreadBrand::CThreadList;

// Hands out `bytes`, a few at a time.
class CBytesReader : public FSAI::IReader {
public:
    explicit CBytesReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    std::int32_t tell() override { return static_cast<std::int32_t>(m_at); }
    // Good means that bytes are left, so it turns false with the last byte handed out, before a
    // read comes back empty.
    bool isGood() override { return m_at < m_bytes.size(); }
    // Gives at most 7 bytes a call, fewer at the end and 0 once everything is read. Chart lines
    // are longer than that, so the chart reader has to join short reads: "0010,Brand" arrives as
    // "0010,Br" and then the rest.
    std::int32_t read(void* buffer, std::int32_t count) override
    {
        const std::size_t n = std::min<std::size_t>({static_cast<std::size_t>(count), m_bytes.size() - m_at, 7});
        std::memcpy(buffer, m_bytes.data() + m_at, n);
        m_at += n;
        return static_cast<std::int32_t>(n);
    }
    // Refuses to move: a chart has to be read front to back in one pass.
    std::int32_t seek(std::int32_t /*offset*/, std::int32_t /*origin*/) override { return -1; }

private:
    std::string m_bytes;
    std::size_t m_at{0};
};

// Sets the texts side by side with "|" so that blanks around a name or an empty field stay
// visible: an empty number gives "|B|N|1,2,3".
std::string describe(const CThreadChartReader::SThread& thread)
{
    return thread.number + "|" + thread.chart + "|" + thread.name + "|" + std::to_string(thread.red) + "," +
           std::to_string(thread.green) + "," + std::to_string(thread.blue);
}

Lines readAll(const std::string& bytes)
{
    CBytesReader reader(bytes);
    Lines threads;
    CThreadChartReader::read(reader, "Test.tch",
                             [&](const CThreadChartReader::SThread& thread) { threads.push_back(describe(thread)); });
    return threads;
}

TEST(ThreadChartLines, eachLineGivesAThreadOnlyWithItsSevenFields_numbersLoseLeadingZeros_coloursTheirLowBits)
{
    struct SRow {
        const char* line;
        CThreadChartReader::ELine kind;
        const char* thread;
    };
    using E = CThreadChartReader::ELine;
    // The fields are number, chart, name, one that does not reach the thread, red, green and blue;
    // further ones are ignored. Colours keep their low eight bits: 300 is 256 + 44 and gives 44,
    // 256 gives 0, -1 gives 255. The value with twenty digits also ends as 255. A number made of
    // zeros alone becomes empty, and blanks around the name stay.
    const std::vector<SRow> rows = {
        {"0015,Brand,Light Red,x,255,64,64", E::kThread, "15|Brand|Light Red|255,64,64"},
        {"15,Brand,Light Red,x,255,64", E::kNoThread, nullptr},
        {"15,Brand,Light Red,x,255,64,", E::kNoThread, nullptr},
        {"1,B,N,x,300,0,0", E::kThread, "1|B|N|44,0,0"},
        {"1,B,N,x,1,2,3,eighth,ninth", E::kThread, "1|B|N|1,2,3"},
        {"0,B,N,x,1,2,3", E::kThread, "|B|N|1,2,3"},
        {"0012,B, spaced ,,-1,256,7", E::kThread, "12|B| spaced |255,0,7"},
        {"1,B,N,x,red,2,3", E::kNotNumeric, nullptr},
        {"1,B,N,x,99999999999999999999,2,3", E::kThread, "1|B|N|255,2,3"},
        {"", E::kNoThread, nullptr},
    };
    for (const SRow& row : rows) {
        CThreadChartReader::SThread thread;
        const E kind = CThreadChartReader::parseLine(row.line, thread);
        EXPECT_EQ(kind, row.kind) << row.line;
        if (row.thread != nullptr && kind == E::kThread) {
            EXPECT_EQ(describe(thread), row.thread) << row.line;
        }
    }
}

class ThreadChartFiles : public CombinedDesignFixture {};

TEST_F(ThreadChartFiles, crLfReadsAsLf_anOverLongLineOrANonNumberColourWarnsOnce_andTheNextLinesStillRead)
{
    // Holds an empty line and ends without a line break: the empty line must pass without a thread
    // or a warning, and the last line must not be lost.
    const std::string lf = "1,B,One,x,1,2,3\n\n2,B,Two,x,4,5,6\n3,B,Three,x,7,8,9";
    std::string crlf;
    for (const char c : lf) {
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    const Lines three = {"1|B|One|1,2,3", "2|B|Two|4,5,6", "3|B|Three|7,8,9"};
    EXPECT_EQ(readAll(lf), three);
    EXPECT_EQ(readAll(crlf), three);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kWarning, "Thread chart"), 0U);

    // 600 bytes: its first 499 are the line (a thread whose name is cut).
    const std::string longLine = "4,B," + std::string(596, 'n');
    // 15 characters of a whole thread and then 600 blanks: the cut takes only blanks, so this line
    // warns but still gives its thread, and the blanks after the last colour do no harm. The line
    // above is cut inside its third field and gives none.
    const std::string cutLine = "5,B,Cut,x,1,1,1" + std::string(600, ' ');
    EXPECT_EQ(
        readAll(longLine + "\r\n" + "1,B,One,x,1,2,3\r\n" + cutLine + "\n" + "1,B,N,x,red,1,1\n" + "2,B,Two,x,4,5,6"),
        (Lines{"1|B|One|1,2,3", "5|B|Cut|1,1,1", "2|B|Two|4,5,6"}));
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kWarning, "Thread chart Test.tch, line 1: longer"), 1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kWarning, "Thread chart Test.tch, line 3: longer"), 1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kWarning, "line 4: a colour is not a number"), 1U);
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kWarning, "Thread chart"), 3U);
    EXPECT_TRUE(assertions().empty());
}

// ---- the thread list over a combined design

class ThreadList : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        ui([&] {
            // m_list is the test's own list, separate from the one the brand returns from
            // threadList(), so a chart can be loaded from memory without files.
            m_brand = std::make_unique<UICEby::CUICEbyThreadBrand>(m_design);
            m_list = new CThreadList(m_brand.get());
            m_list->retain();
        });
    }
    void TearDown() override
    {
        ui([&] {
            // The list was given the brand's plain pointer and so goes before it.
            m_list->release();
            m_brand.reset();
        });
        // The setting sits in a table shared by the whole process. It goes back to 0 so that a
        // test which changes it does not alter the metric for the next one.
        setColorSetting(0);
        CombinedDesignFixture::TearDown();
    }
    void load(const std::string& chart)
    {
        ui([&] {
            CBytesReader reader(chart);
            m_list->load(&reader, "Test.tch");
        });
    }
    static void setColorSetting(std::int32_t value)
    {
        auto* setting =
            new PARI::CParameter(static_cast<std::uint16_t>(CThreadList::kColorSettingId), new PARI::CVariant(0));
        setting->setValue(new PARI::CVariant(value));
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(setting));
    }
    // Each stop layer's "number chart name r,g,b".
    Lines layers()
    {
        // An empty part still leaves its blank: a layer without a colour name reads "12 Brand
        // 0,0,250" with two blanks in the middle, and one without a number starts with a blank.
        Lines lines;
        ui([&] {
            for (std::int32_t i = 0; i < m_design->getStopLayerCount(); ++i) {
                const UEPI::IThreadData* const thread = m_design->getStopLayer(i)->getThreadData();
                lines.push_back(std::string(thread->getText2()) + " " + thread->getText1() + " " + thread->getText3() +
                                " " + std::to_string(thread->getRed()) + "," + std::to_string(thread->getGreen()) +
                                "," + std::to_string(thread->getBlue()));
            }
        });
        return lines;
    }
    // The selection of the brand's list once it has one, else of the test's own.
    std::int32_t selected()
    {
        // -2 is no answer a list gives in these tests, so it differs from -1, which means that
        // nothing is selected.
        std::int32_t index = -2;
        ui([&] {
            const CThreadList* const shown = m_brand->threadList() != nullptr ? m_brand->threadList() : m_list;
            index = shown->selectedIndex();
        });
        return index;
    }
    // In these tests `third` is either a colour name or, beginning with "<", the kind of the
    // layer, such as "<paint" or "<stone SS10".
    SLayer layer(std::uint8_t r, std::uint8_t g, std::uint8_t b, const std::string& chart = "Own",
                 const std::string& number = "", const std::string& third = "")
    {
        SLayer made = plainLayer(lineOf(3));
        made.red = r;
        made.green = g;
        made.blue = b;
        made.name = chart;
        made.number = number;
        made.third = third;
        return made;
    }

    std::unique_ptr<UICEby::CUICEbyThreadBrand> m_brand;
    CThreadList* m_list{nullptr};
};

// The last two threads have the same colour, which makes a tie. Numbers and rows differ: number 12
// is row 2.
const std::string kChart =
    "0010,Brand,Red,x,250,0,0\n"
    "0011,Brand,Green,x,0,250,0\n"
    "0012,Brand,Blue,x,0,0,250\n"
    "0013,Brand,Also Blue,x,0,0,250\n";

TEST_F(ThreadList, theRows_showNumberAndName_theLimitsFollowTheCount_andOutsideTheListThereIsNoRow)
{
    load(kChart);
    ui([&] {
        EXPECT_EQ(m_list->threadCount(), 4U);
        EXPECT_EQ(m_list->minimum(), 0.0f);
        EXPECT_EQ(m_list->maximum(), 3.0f);
        EXPECT_EQ(m_list->value(), -1.0f);
        EXPECT_FALSE(m_list->isSelected());
        EXPECT_STREQ(m_list->itemModel(1.0f)->textProvider()->text(), "11. Green");
        EXPECT_EQ(m_list->itemModel(4.0f), nullptr);
        EXPECT_EQ(m_list->itemModel(-1.0f), nullptr);
    });
    // A missing chart keeps the threads.
    ui([&] { m_list->load(nullptr); });
    ui([&] { EXPECT_EQ(m_list->threadCount(), 4U); });
}

TEST_F(ThreadList, aTouchedThread_goesToTheSelectedLayerWithItsUndo_aTypedNumberOnlySelects)
{
    ui([&] { addLayers(*m_design, {layer(1, 2, 3, "Own", "7", "kept"), layer(4, 5, 6)}); });
    load(kChart);
    ui([&] {
        m_design->selectStopLayer(1);
        // Row 2 is Blue. The layer takes the thread's number, chart and colour; the name does not
        // go along, so the colour name stays empty.
        m_list->setValue(2.0f);
    });
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(layers(), (Lines{"7 Own kept 1,2,3", "12 Brand  0,0,250"}));
    // One undo brings back the whole thread: the old colour, the chart "Own" and the empty number.
    ui([&] { m_design->undo(); });
    EXPECT_EQ(layers(), (Lines{"7 Own kept 1,2,3", " Own  4,5,6"}));

    // Typed numbers as "%d": 0012 is 12; 99 no thread; the layer keeps its thread.
    struct SRow {
        float typed;
        std::int32_t selected;
    };
    // 11.7 loses its fraction and finds number 11 in row 1. 99 is in no row and sets the selection
    // to -1; 10 after it selects again, so a miss does not last.
    for (const SRow& row : std::vector<SRow>{{12.0f, 2}, {11.7f, 1}, {99.0f, -1}, {10.0f, 0}}) {
        ui([&] { m_list->onTextNotification4(row.typed); });
        EXPECT_EQ(selected(), row.selected) << row.typed;
    }
    EXPECT_EQ(layers(), (Lines{"7 Own kept 1,2,3", " Own  4,5,6"}));
}

TEST_F(ThreadList, anotherSelectedLayer_selectsItsThread_whenItsChartDiffersOnlyInCase)
{
    ui([&] {
        addLayers(*m_design,
                  {layer(0, 0, 0, "BRAND", "11"), layer(0, 0, 0, "Other", "11"), layer(0, 0, 0, "brand", "14")});
    });
    load(kChart);
    struct SRow {
        std::int32_t layer;
        std::int32_t selected;
    };
    // Layer 0 matches number 11 and the chart "Brand" regardless of case, which is row 1. Layer 1
    // has the number but another chart, layer 2 has the chart but number 14, which the chart
    // lacks. Going back to layer 0 shows that a miss does not stick.
    for (const SRow& row : std::vector<SRow>{{0, 1}, {1, -1}, {2, -1}, {0, 1}}) {
        ui([&] { m_design->selectStopLayer(row.layer); });
        EXPECT_EQ(selected(), row.selected) << row.layer;
    }
}

TEST_F(ThreadList, mapping_givesEachLayerItsNearestThread_theEarlierOnATie_keepingColourNames)
{
    ui([&] {
        // The first lies near Red, the second equally near Blue and Also Blue, the third near
        // Green. Only the first carries a colour name, to show that it survives the mapping.
        addLayers(*m_design, {layer(200, 30, 30, "Own", "1", "mine"), layer(10, 10, 240), layer(5, 230, 5)});
        m_design->selectStopLayer(1);
    });
    load(kChart);
    ui([&] {
        UICI::IUIAction* const mapping = m_list->createActionMapAllDesignStopLayers();
        mapping->retain();
        mapping->execute(nullptr);
        mapping->release();
    });
    // Each layer takes its thread's exact colour: 200,30,30 turns into 250,0,0, and "1 Own" is
    // replaced while "mine" stays.
    EXPECT_EQ(layers(), (Lines{"10 Brand mine 250,0,0", "12 Brand  0,0,250", "11 Brand  0,250,0"}));
    // The selected layer's thread is the list's selection; "Also Blue" ties
    // with "Blue" and loses.
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ThreadList, mapping_takesOnlyLayersOfTheSelectedLayersKind_stonesOfAnySize)
{
    ui([&] {
        // All four have exactly the colour of Red, so whether a layer turns into number 10 depends
        // on its kind alone.
        addLayers(*m_design, {layer(250, 0, 0), layer(250, 0, 0, "P", "", "<paint"),
                              layer(250, 0, 0, "S", "", "<stone SS10"), layer(250, 0, 0, "S", "", "<stone SS16")});
    });
    load(kChart);
    // Returns one digit per layer, 1 for mapped. The numbers are emptied first because an earlier
    // call leaves its 10 behind, which would count as mapped again.
    const auto mappedFrom = [&](std::int32_t current) {
        ui([&] {
            for (std::int32_t i = 0; i < m_design->getStopLayerCount(); ++i) {
                m_design->getStopLayer(i)->getThreadData()->setText2("");
            }
            m_design->selectStopLayer(current);
            m_list->mapAllStopLayers();
        });
        std::string mapped;
        for (const std::string& line : layers()) {
            mapped += line.rfind("10 ", 0) == 0 ? "1" : "0";
        }
        return mapped;
    };
    EXPECT_EQ(mappedFrom(0), "1000");
    EXPECT_EQ(mappedFrom(1), "0100");
    // A size-10 stone while a size-16 one is selected.
    EXPECT_EQ(mappedFrom(3), "0011");
}

TEST_F(ThreadList, theColourSetting_one_measuresByCie76_anyOtherByWeightedRgb)
{
    // Two threads the metrics order differently for this layer colour.
    const std::string chart = "1,M,Bright,x,0,200,0\n2,M,Dark,x,0,90,60\n";
    // Works out which thread wins under each metric, true meaning Bright, so the loop below
    // compares the mapping with the distance function itself.
    const auto weighted = CThreadList::distance(CThreadList::EMetric::kWeightedRgb, 0, 130, 0, 0, 200, 0) <
                          CThreadList::distance(CThreadList::EMetric::kWeightedRgb, 0, 130, 0, 0, 90, 60);
    const auto cie = CThreadList::distance(CThreadList::EMetric::kCie76, 0, 130, 0, 0, 200, 0) <
                     CThreadList::distance(CThreadList::EMetric::kCie76, 0, 130, 0, 0, 90, 60);
    // If both metrics chose the same thread, the loop below would pass whatever the setting did.
    ASSERT_NE(weighted, cie) << "the pair must separate the metrics";
    ui([&] { addLayers(*m_design, {layer(0, 130, 0)}); });
    load(chart);
    struct SRow {
        std::int32_t setting;
        bool cie;
    };
    for (const SRow& row : std::vector<SRow>{{0, false}, {1, true}, {2, false}}) {
        setColorSetting(row.setting);
        ui([&] {
            // The layer's own colour again before each mapping.
            UEPI::IThreadData* const thread = m_design->getStopLayer(0)->getThreadData();
            // The last mapping gave the layer its thread's own colour, which lies at distance 0
            // from that thread under either metric; without this reset the first result would
            // simply repeat.
            thread->setRed(0);
            thread->setGreen(130);
            thread->setBlue(0);
            m_list->mapAllStopLayers();
        });
        const bool first = (row.cie ? cie : weighted);
        // The first two characters are the one-digit number and its blank. Setting 2 has to behave
        // like 0.
        EXPECT_EQ(layers().front().substr(0, 2), first ? "1 " : "2 ") << row.setting;
    }
    // The Lab conversion: white lies L* 100 from black.
    EXPECT_NEAR(CThreadList::distance(CThreadList::EMetric::kCie76, 255, 255, 255, 0, 0, 0), 100.0, 0.5);
}

// ---- the shipped charts

// The thread brand over the program's shipped data directory.
class ShippedThreadCharts : public ThreadList {
protected:
    void SetUp() override
    {
        // Lays out a program folder: bin with AppData as a link to the built data, so nothing is
        // copied. The file access factory is then given a path inside that bin.
        std::filesystem::create_directories(m_folder.path() + "/bin");
        std::filesystem::create_directory_symlink(VXK_BUILT_DATA_DIR, m_folder.path() + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        // The factory and the archive handler have to be in place before the base makes the brand,
        // which later reads the shipped charts.
        ThreadList::SetUp();
    }
    void TearDown() override
    {
        // Goes backwards through SetUp: the brand ends while file access still works, then the
        // list and the brand go, then the archive handler, and the factory last.
        ui([&] { m_brand->terminate(); });
        ThreadList::TearDown();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
    }

    testsupport::CTempFolder m_folder;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
};

TEST_F(ShippedThreadCharts, theThreadChart_isListed_andEveryLayerOfADesignMapsToItsNumbersAndName)
{
    ui([&] {
        addLayers(*m_design, {layer(230, 20, 30, "Own", "", "first"), layer(15, 35, 100), layer(255, 255, 255),
                              layer(60, 150, 70)});
        m_design->selectStopLayer(0);
        ASSERT_TRUE(m_brand->isReady());
    });
    CThreadList* list = nullptr;
    ui([&] {
        // This is the brand's own list, filled from the shipped file, and not m_list, which stays
        // empty here.
        list = m_brand->threadList();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(m_brand->chartContainer(), nullptr);
        // The thread charts only, the paint chart by its own pattern.
        EXPECT_EQ(m_brand->chartContainer()->fileCount(), 1U);
        // The archive lists its members in lower case.
        EXPECT_EQ(m_brand->chartContainer()->getSelectedName(), "Studio.tch");
        ASSERT_EQ(list->threadCount(), 12U);
        EXPECT_STREQ(list->itemModel(0.0f)->textProvider()->text(), "1001. Snow White");
        EXPECT_STREQ(list->itemModel(11.0f)->textProvider()->text(), "1012. Silver Grey");
        list->mapAllStopLayers();
    });
    // Layer 0 went in as 230,20,30 and gets 1003 with 220,30,40. That is the chart's third row, so
    // the selection below is row 2.
    EXPECT_EQ(layers(), (Lines{"1003 Studio first 220,30,40", "1010 Studio  20,40,110", "1001 Studio  250,250,250",
                               "1007 Studio  60,160,60"}));
    EXPECT_EQ(selected(), 2);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(ShippedThreadCharts, aPaintLayerSelected_loadsThePaintChart_andFindsItsThread)
{
    ui([&] {
        // "studiopaint" differs from the paint chart's name in case only, so for the second layer
        // the number decides between a hit and a miss.
        addLayers(*m_design, {layer(10, 10, 10, "Studio", "1002"), layer(0, 0, 0, "studiopaint", "03", "<paint")});
        m_design->selectStopLayer(0);
        ASSERT_TRUE(m_brand->isReady());
    });
    EXPECT_EQ(selected(), 1);
    ui([&] { m_design->selectStopLayer(1); });
    ui([&] {
        // Selecting a paint layer switched the container's pattern and with it the file: the list
        // now holds five paints in place of the twelve threads.
        EXPECT_EQ(m_brand->chartContainer()->pattern(), "*.pch");
        EXPECT_EQ(m_brand->chartContainer()->getSelectedName(), "StudioPaint.pch");
        EXPECT_EQ(m_brand->threadList()->threadCount(), 5U);
    });
    // "03" as written: the chart's numbers lose their leading zeros.
    EXPECT_EQ(selected(), -1);
    ui([&] {
        // The lookup comes with selecting a layer, so the selection leaves layer 1 and returns to
        // it. That loads the thread chart and then the paint chart again, where "3" matches the
        // third row.
        m_design->getStopLayer(1)->getThreadData()->setText2("3");
        m_design->selectStopLayer(0);
        m_design->selectStopLayer(1);
    });
    EXPECT_EQ(selected(), 2);
}

// Hands out the bytes of a design file.
class CDesignFileReader : public SDDI::CDeviceCatalogReader {
public:
    explicit CDesignFileReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    using SDDI::CDeviceCatalogReader::read;
    // Works only for an object that takes raw bytes; for another type it returns false and leaves
    // the object untouched. The bytes are copied, so the reader can be used more than once.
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

std::string fileBytes(const std::string& path)
{
    return testsupport::readFile(path);
}

// The shipped square motif (one colour change: two stop layers) mapped to the
// shipped chart: every layer carries a row of the chart, its number and colour
// under the chart's name; the layers' colour names stay as they were.
TEST_F(ShippedThreadCharts, theShippedMotif_mappedToTheShippedChart_carriesItsRowsInEveryStopLayer)
{
    const std::string bytes = fileBytes(std::string(VXK_BUILT_DATA_DIR) +
                                        "/EBY_DATA/INTERN_EBY_DESIGNS/EmbroideryUserDesigns/Motifs/SQUARE.EXP");
    ASSERT_FALSE(bytes.empty());
    ui([&] {
        const PCC::CCatalogEntryRef entry(new PCC::CCatalogEntry("SQUARE.EXP", nullptr));
        const SDDI::CDeviceCatalogReaderRef reader(new CDesignFileReader(bytes));
        ASSERT_NE(m_design->loadAndAddDesign(*reader, *entry, UICEby::CUICEbyCombinedDesign::kPlaceEnd, false),
                  nullptr);
        ASSERT_TRUE(m_brand->isReady());
    });
    // Each row and layer as "number chart r,g,b"; the layers' colour names.
    const auto row = [](const UEPI::IThreadData& thread) {
        // Leaves the colour name out: a mapped layer keeps its own, so with the name included its
        // line would not match the chart's row.
        return std::string(thread.getText2()) + " " + thread.getText1() + " " + std::to_string(thread.getRed()) + "," +
               std::to_string(thread.getGreen()) + "," + std::to_string(thread.getBlue());
    };
    Lines rows;
    Lines mapped;
    Lines namesBefore;
    Lines namesAfter;
    ui([&] {
        ASSERT_EQ(m_design->getStopLayerCount(), 2);
        for (std::int32_t i = 0; i < m_design->getStopLayerCount(); ++i) {
            namesBefore.push_back(m_design->getStopLayer(i)->getThreadData()->getText3());
        }
        CThreadList* const list = m_brand->threadList();
        ASSERT_NE(list, nullptr);
        list->mapAllStopLayers();
        for (std::size_t i = 0; i < list->threadCount(); ++i) {
            rows.push_back(row(*list->threadAt(i)));
        }
        for (std::int32_t i = 0; i < m_design->getStopLayerCount(); ++i) {
            const UEPI::IThreadData* const thread = m_design->getStopLayer(i)->getThreadData();
            mapped.push_back(row(*thread));
            namesAfter.push_back(thread->getText3());
        }
    });
    ASSERT_EQ(rows.size(), 12U);
    ASSERT_EQ(mapped.size(), 2U);
    for (const std::string& line : mapped) {
        // The whole line has to equal one row, so number and colour must come from the same
        // thread.
        EXPECT_NE(std::find(rows.begin(), rows.end(), line), rows.end()) << line;
        EXPECT_NE(line.find(" Studio "), std::string::npos) << line;
    }
    // The motif's two colours, each by its nearest thread.
    EXPECT_EQ(mapped, (Lines{"1003 Studio 220,30,40", "1009 Studio 110,170,230"}));
    EXPECT_EQ(namesAfter, namesBefore);
    EXPECT_TRUE(assertions().empty());
}

// The chart's twelve rows in a list of twelve items on a plain panel, with the
// embroidery look: each row filled with its thread's colour, "number. name"
// in white on the dark threads and in black on the light ones; the selected
// row (the current layer's thread) framed.
TEST_F(ShippedThreadCharts, theThreadList_showsTheChartsRows_onAPlainPanel)
{
    constexpr int kColumns = 3;
    constexpr std::int16_t kItemWidth = 156;
    constexpr std::int16_t kItemHeight = 64;
    L32Screen screen(PegRect(0, 0, 479, 271));
    PegMessageQueue queue;
    std::unique_ptr<PegPresentationManager> root;
    // The look is a static switch, remembered here and put back at the end so that other tests
    // find it unchanged.
    const bool wasEmbroideryLook = UICEby::CUICEbyThreadBrand::isEmbroideryLook();
    UICEby::CUICEbyThreadBrand::setEmbroideryLook(true);
    ui([&] {
        addLayers(*m_design, {layer(60, 150, 70)});
        m_design->selectStopLayer(0);
        ASSERT_TRUE(m_brand->isReady());
        // The layer takes its nearest thread, which the list then selects.
        m_brand->threadList()->mapAllStopLayers();
        // The screen, the queue and the presentation are reached through static pointers to
        // objects of this test: set before the widgets are made, cleared again before the test
        // ends.
        PegThing::setScreen(&screen);
        PegThing::setMessageQueue(&queue);
        root = std::make_unique<PegPresentationManager>(screen.getRect());
        PegThing::setPresentation(root.get());
        auto* panel = new UIF::CUIFPanel(0, 0, 480, 272);
        auto* background = new UIF::CUIFVisualAspect(0);
        background->fillColor() = UIF::CUIFColor(255, 255, 255, 0);
        panel->addVisualAspect(background);
        auto* list = new UIF::CUIFList(0, 0, 480, 272, m_brand->threadList());
        UIF::CUIFPlacement textPlace;
        textPlace.set(0, 17, 1, 0, false);
        for (int index = 0; index < 12; ++index) {
            // Columns start at x = 4, 162 and 320, the last ending at 476 of 480; rows start at y
            // = 4, 70, 136 and 202, the last ending at 266 of 272. Item 5 is column 2, row 1, and
            // sits at 320, 70.
            auto* item = new UIF::CUIFActionButton(
                static_cast<std::int16_t>(4 + (index % kColumns) * (kItemWidth + 2)),
                static_cast<std::int16_t>(4 + (index / kColumns) * (kItemHeight + 2)), kItemWidth, kItemHeight);
            // State 2 gets a frame style of its own, which sets the selected row apart in the
            // picture.
            for (const std::uint32_t state : {0U, 2U}) {
                auto* aspect = new UIF::CUIFVisualAspect(state);
                aspect->setFrameStyle(state == 2 ? 2 : 1);
                aspect->frameColor() = UIF::CUIFColor(0, 0, 0, 0);
                aspect->secondaryText()->set(nullptr, textPlace, UIF::CUIFColor(0, 0, 0, 0), UIF::fontByIndex(1));
                item->addVisualAspect(aspect);
            }
            list->addItem(item);
        }
        list->setPageSize(12);
        panel->add(list);
        root->add(panel);
        PegMessage message;
        // Works off what was posted while the widgets were made and added; the picture is drawn
        // only once the queue is empty.
        while (queue.pop(message)) {
            root->dispatch(message);
        }
        UIF::CUIFWidget::redrawDirtyRegion();
        root->redraw();
    });
    ui([&] {
        // The layer's 60,150,70 is nearest to 1007, which is row 6.
        EXPECT_EQ(m_brand->threadList()->selectedIndex(), 6);
        EXPECT_TRUE(testsupport::compareScreen(VXK_EBYCOMBI_REF_DIR, "eby_thread_list.png", screen.getDisplayBuffer(),
                                               screen.getWidth(), screen.getHeight(), screen.getStride()));
        // The widgets go while the screen, queue and presentation are still set. The redraw then
        // works off any region they left dirty, and only after that are the pointers cleared.
        root.reset();
        UIF::CUIFWidget::redrawDirtyRegion();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    });
    UICEby::CUICEbyThreadBrand::setEmbroideryLook(wasEmbroideryLook);
}

}  // namespace
}  // namespace ebycombitest
