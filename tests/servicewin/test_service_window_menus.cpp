// The service menus "7 Embroidery", "2 Display", "4 Signals" and "6 Adjustments": every tile against the menus'
// tables (letter, place, picture, the page it requests or the screen it opens), the screens and pages they turn
// between, the optional entries without their components, and the guarded thread-tension offset.
#include "ServiceWinFixture.h"

#include "../uifw/CTestBitmapFactory.h"
#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "UICSrc/CServiceAccessConfiguration.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFValueModel.h"

#include <deque>

namespace servicewintest {
namespace {

// A menu's tile: its line in the lister's output (rect in its parent), the
// letter and picture of its normal aspect ("none": none), where a tap on the
// screen hits it, and what the tap sends ("" nothing, or the request).
struct STileRow {
    const char* rect;
    const char* letter;
    const char* bitmap;
    int x;
    int y;
    const char* sends;
    // The menu card the tap opens instead (-1: the menu stays).
    int opens{-1};
};

// Where the start menu's tiles are tapped to open the menus.
constexpr int kOpenEmbroidery[] = {90, 180};
constexpr int kOpenDisplay[] = {240, 68};
constexpr int kOpenSignals[] = {90, 123};
constexpr int kOpenAdjustments[] = {390, 123};

constexpr STileRow kEmbroideryTiles[] = {
    {"(18,37,83,58)", "a", "AS5-L", 59, 66, "Mode 2,55"},
    {"(198,37,83,58)", "c", "AS6-C", 239, 66, "Mode 2,142"},
    {"(288,37,83,58)", "d", "AS6-D", 329, 66, "Mode 2,143"},
    {"(378,37,83,58)", "e", "AS6-E", 419, 66, "Mode 2,144"},
    {"(18,99,83,58)", "f", "AS6-F", 59, 128, "Mode 2,145"},
    {"(110,99,83,58)", "g", "AS6-G", 151, 128, "Mode 2,146"},
    {"(198,99,83,58)", "h", "AS6-H", 239, 128, "Mode 2,148"},
    {"(288,99,83,58)", "i", "AS6-I", 329, 128, "Mode 2,152"},
    {"(378,99,83,58)", "j", "USEREMBROIDERY", 419, 128, "Mode 2,153"},
    {"(0,0,83,58)", "k", "SRC_DETECTHOOP", 23 + 41, 189, "Mode 2,154"},
    {"(0,0,83,58)", "none", "none", 110 + 41, 189, ""},
    {"(88,0,83,58)", "none", "none", 198 + 41, 189, ""},
    {"(0,0,83,58)", "n 2min", "AS6-E", 288 + 41, 189, "Mode 2,147"},
    {"(90,0,83,58)", "none", "none", 378 + 41, 189, ""},
};

constexpr STileRow kDisplayTiles[] = {
    {"(108,37,83,58)", "b", "AS2-B", 149, 66, "Mode 2,28"},   {"(198,37,83,58)", "c", "AS2-C", 239, 66, "Mode 2,30"},
    {"(288,37,83,58)", "d", "AS2-D", 329, 66, "Mode 2,29"},   {"(378,37,83,58)", "e", "none", 419, 66, "Mode 2,34"},
    {"(18,104,83,58)", "f", "SRC_3C", 59, 133, "Mode 2,33"},  {"(0,0,83,58)", "none", "none", 149, 133, ""},
    {"(198,104,83,58)", "h", "LIGHT", 239, 133, "Mode 2,31"},
};

// Rows at y 2, 64 and 126 of the paged area, 35 below the screen's top.
constexpr STileRow kSignalsTiles[] = {
    {"(18,2,83,58)", "a", "SRC_3B", 59, 66, "Mode 2,38"},
    {"(108,2,83,58)", "b", "SRC_3C", 149, 66, "Mode 2,39"},
    {"(198,2,83,58)", "c", "SRC_3D", 239, 66, "Mode 2,40"},
    {"(287,2,83,58)", "d", "AS3-D", 328, 66, "Mode 2,41"},
    {"(0,0,83,58)", "e", "AS3P", 418, 66, "Mode 2,58"},
    {"(0,0,83,58)", "f", "AS4-H", 59, 128, "Mode 2,48"},
    {"(0,0,83,58)", "g", "SRC_4T", 149, 128, "Mode 2,49"},
    {"(0,0,83,58)", "h", "MAGNETIC_ENCODER", 239, 128, "Mode 2,51"},
    {"(287,64,83,58)", "i", "AUDIO_ON", 328, 128, "Mode 2,32"},
    {"(377,64,83,58)", "j", "AS5-J", 418, 128, "Mode 2,53"},
    {"(0,0,83,58)", "k", "AS4-I", 59, 190, "Mode 2,99"},
    {"(0,0,83,58)", "l", "OPTIC", 149, 190, "Mode 2,50"},
    {"(0,0,83,58)", "m", "AS3U", 239, 190, "Mode 2,57"},
};

constexpr STileRow kAdjustmentsFirstTiles[] = {
    {"(0,0,83,58)", "a", "AS5-A", 59, 66, "", 12},
    {"(0,0,83,58)", "b", "AS5-B", 149, 66, "Mode 2,108"},
    {"(0,0,83,58)", "c", "AS5-C", 239, 66, "Mode 2,109"},
    {"(0,0,83,58)", "d", "AS4-N", 329, 66, "Mode 2,100"},
    {"(378,2,83,58)", "e", "AS4-J", 419, 66, "Mode 2,101"},
    {"(0,0,83,58)", "f", "AS5-E", 59, 128, "Mode 2,115"},
    {"(108,64,83,58)", "g", "VXK_RESET_SETTINGS", 149, 128, "Mode 2,118"},
    {"(288,64,83,58)", "none", "none", 329, 128, ""},
    {"(0,0,83,58)", "j", "THREADTENSIONOFFSET", 419, 128, "Mode 2,121"},
    {"(0,0,83,58)", "k", "SECURINGFUNCTION", 59, 190, "Mode 2,106"},
    {"(108,126,83,58)", "l", "SRC_4I", 149, 190, "Mode 2,95"},
    {"(198,126,83,58)", "m", "SRC_4J", 239, 190, "Mode 2,96"},
    {"(0,0,83,58)", "n", "SRC_4T", 329, 190, "Mode 2,6"},
    {"(0,0,83,58)", "o", "MAGNETIC_ENCODER", 419, 190, "Mode 2,105"},
};

constexpr STileRow kAdjustmentsSecondTiles[] = {
    {"(18,2,83,58)", "none", "none", 59, 66, ""},
    {"(108,2,83,58)", "r", "DIFFERENCEWEIGHTMEASUREMENTTEST", 149, 66, "Mode 2,127"},
    {"(198,2,83,58)", "s", "THREADTENSIONCALIBRATIONTEST", 239, 66, "Mode 2,126"},
    {"(376,2,83,58)", "u", "ICONSERVICEHOOKNOISEADJUSTMENT", 417, 66, "Mode 2,128"},
};

// The PIN box as the test answers it: each show takes the next answer (none
// left: cancelled); a confirmed entry goes into the caller's parameter.
class CPinBoxes : public UICUtil::IUIWinMsgBox::IFactory {
public:
    struct SAnswer {
        bool confirmed;
        std::string entry;
    };

    std::int32_t showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& value,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowed*/) override
    {
        shown.push_back(std::to_string(boxType) + " " + (text != nullptr ? text : ""));
        if (answers.empty()) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        const SAnswer answer = answers.front();
        answers.pop_front();
        if (!answer.confirmed) {
            return UICUtil::IUIWinMsgBox::kNotConfirmed;
        }
        if (value) {
            value->setValue(new PARI::CVariant(answer.entry));
        }
        return UICUtil::IUIWinMsgBox::kConfirmed;
    }

    std::deque<SAnswer> answers;
    std::vector<std::string> shown;
};

// The access configuration with `code` (empty: none at all); read when the
// window is built.
void configureAccessCode(const std::string& code)
{
    testsupport::CObjectTextPersistence::instance().set(
        UICSrc::CServiceAccessConfiguration::kClassName, UICSrc::CServiceAccessConfiguration::kObjectId,
        code.empty() ? std::string()
                     : "<root><UICSrc_ServiceAccess ID=\"1\" VERSION=\"0\"><AccessCode>" + code +
                           "</AccessCode></UICSrc_ServiceAccess></root>");
}

// The access configuration as the shipped data directory holds it.
void configureShippedAccessCode()
{
    const std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/UICSrc_ServiceAccess1.xml");
    ASSERT_FALSE(text.empty());
    testsupport::CObjectTextPersistence::instance().set(UICSrc::CServiceAccessConfiguration::kClassName,
                                                        UICSrc::CServiceAccessConfiguration::kObjectId, text);
}

class ServiceWindowMenus : public ServiceWinFixture {
protected:
    void SetUp() override
    {
        configureShippedAccessCode();
        ServiceWinFixture::SetUp();
        components({"EBY", "WFC", "ASL", "NBC", "SWC", "FFY", "LMS"});
    }
    void TearDown() override
    {
        ServiceWinFixture::TearDown();
        configureAccessCode("");
    }
    // Enters the start menu and opens the menu whose tile is at `at`.
    void open(const int (&at)[2], int menu)
    {
        enter(2, 1);
        tap(at[0], at[1]);
        ASSERT_EQ(shown(window().menuDeck()), menu);
        requests();
    }
    // The menu card's tree with its aspects.
    Lines menuLines(int menu) { return treeLines(window().menuDeck()->card(menu)->widget(), true); }
    // Checks each row against the lister's lines of the menu (in the rows'
    // order) and taps it; the taps leave the menu in place.
    void checkTiles(int menu, std::span<const STileRow> rows)
    {
        const Lines lines = menuLines(menu);
        auto from = lines.begin();
        for (const STileRow& row : rows) {
            SCOPED_TRACE(std::string(row.letter) + " " + row.rect);
            const auto found = std::find_if(from, lines.end(), [&](const std::string& line) {
                return line.find("CUIFActionButton " + std::string(row.rect)) != std::string::npos;
            });
            ASSERT_NE(found, lines.end());
            ASSERT_NE(found + 1, lines.end());
            const std::string& aspect = *(found + 1);
            EXPECT_NE(aspect.find("aspect 0 frame 4"), std::string::npos) << aspect;
            const std::string letter =
                std::string(row.letter) == "none" ? "text1 none" : "text1 \"" + std::string(row.letter) + "\"";
            EXPECT_NE(aspect.find(letter), std::string::npos) << aspect;
            if (std::string(row.bitmap) == "none") {
                EXPECT_EQ(aspect.find("bg \""), std::string::npos) << aspect;
                EXPECT_EQ(aspect.find("fg \""), std::string::npos) << aspect;
            } else {
                EXPECT_NE(aspect.find("\"" + std::string(row.bitmap) + "\""), std::string::npos) << aspect;
            }
            from = found + 1;

            tap(row.x, row.y);
            const Lines expected = std::string(row.sends).empty() ? Lines{} : Lines{row.sends};
            EXPECT_EQ(requests(), expected);
            EXPECT_EQ(selected(window().menuDeck()), row.opens < 0 ? menu : row.opens);
            if (row.opens >= 0) {
                runOn(m_thread, [&] { window().menuDeck()->selector()->setValue(static_cast<float>(menu)); });
                pump();
                requests();
            }
        }
    }
    void publishNumber(std::int32_t id, std::int32_t value)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(value))));
        settle();
        pump();
    }
    // The deck that is the only card deck child of `parent`'s subtree at
    // depth one.
    static UIF::CUIFCardDeck* childDeck(PegThing* parent)
    {
        for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
            if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(child)) {
                return deck;
            }
        }
        return nullptr;
    }
    // The child of `parent` placed at (x, y) in it; null when none.
    static UIF::CUIFWidget* childAt(PegThing* parent, int x, int y)
    {
        for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
            UIF::CUIFWidget* const widget = UIF::CUIFWidget::asWidget(child);
            if (widget != nullptr && widget->position().x == x && widget->position().y == y) {
                return widget;
            }
        }
        return nullptr;
    }
    // Whether the page button at (x, y) of the shown page of `pages` is
    // enabled.
    bool pageButtonEnabled(UIF::CUIFCardDeck* pages, int x, int y)
    {
        bool enabled = false;
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const button = childAt(pages->currentCard()->widget(), x, y);
            enabled = button != nullptr && button->isEnabled();
        });
        return enabled;
    }
};

TEST_F(ServiceWindowMenus, embroidery_everyTileAsTheTableGivesIt_andItsRequest)
{
    open(kOpenEmbroidery, 1);
    checkTiles(1, kEmbroideryTiles);
}

TEST_F(ServiceWindowMenus, display_everyTileAsTheTableGivesIt_andItsRequest)
{
    open(kOpenDisplay, 2);
    checkTiles(2, kDisplayTiles);
    // The placeholder at (18, 37) does nothing.
    tap(59, 66);
    EXPECT_EQ(requests(), Lines{});
}

// The watch tile of "2 Display" over a screen whose only picture is the
// watch. Its look puts the watch in the pressed state (4), which a button
// without a model of its own never reaches: held, a button shows its
// selected face (state 2, the cyan fill). So the watch never shows; held,
// the tile is cyan; released, yellow again; it sends nothing.
TEST_F(ServiceWindowMenus, display_theWatchTile_heldShowsTheSelectedFace_neverTheWatch_andSendsNothing)
{
    uifwtest::CTestBitmapFactory pictures;
    pictures.streams["WATCH_SMALL"] = uifwtest::solidPeg(40, 30, 200, 0, 200);
    UIF::IUIFBitmapStreamFactory* const before = UIF::bitmapStreamFactory();
    UIF::bitmapCache().releaseAllBitmaps(false);
    UIF::setBitmapStreamFactory(&pictures);
    open(kOpenDisplay, 2);
    // Where the picture would stand (centred across, 2 below the top), and
    // a point of the fill below it.
    const auto pixel = [&](int x, int y) { return m_screen.getPixel(x, y) & 0xFFFFFFu; };
    const int watchX = 108 + 41;
    const int watchY = 104 + 2 + 15;
    const int fillX = 108 + 10;
    const int fillY = 104 + 50;
    constexpr PegColor kYellow = 0xFFFF00u;
    // A held button is filled with the toolkit's held colour (34, 153, 255).
    constexpr PegColor kHeldFill = 0x2299FFu;
    constexpr PegColor kWatch = 0xC800C8u;
    EXPECT_EQ(pixel(fillX, fillY), kYellow);
    pointer(PegMsg::kPointerDown, 108 + 41, 104 + 29);
    EXPECT_EQ(pixel(fillX, fillY), kHeldFill);
    EXPECT_NE(pixel(watchX, watchY), kWatch);
    EXPECT_TRUE(expectScreen("display_watch_held.png"));
    pointer(PegMsg::kPointerUp, 108 + 41, 104 + 29);
    EXPECT_EQ(pixel(fillX, fillY), kYellow);
    EXPECT_NE(pixel(watchX, watchY), kWatch);
    EXPECT_TRUE(expectScreen("display_watch_released.png"));
    EXPECT_EQ(requests(), Lines{});
    UIF::setBitmapStreamFactory(before);
    UIF::bitmapCache().releaseAllBitmaps(false);
}

TEST_F(ServiceWindowMenus, signals_everyTileAsTheTableGivesIt_andItsRequest)
{
    open(kOpenSignals, 3);
    checkTiles(3, kSignalsTiles);
}

TEST_F(ServiceWindowMenus, adjustments_everyTileOfBothPagesAsTheTablesGiveThem_andTheirRequests)
{
    // The encoder tile is enabled by its parameter's value.
    publishNumber(740, 1234);
    open(kOpenAdjustments, 4);
    checkTiles(4, kAdjustmentsFirstTiles);
    tap(252 + 30, 35 + 193 + 20);
    checkTiles(4, kAdjustmentsSecondTiles);
}

TEST_F(ServiceWindowMenus, embroidery_b_showsTheOperationTime_itsEscTheMenu_andTheMenuRemembersTheScreen)
{
    publishNumber(472, 1234);
    open(kOpenEmbroidery, 1);
    UIF::CUIFCardDeck* const screens = childDeck(window().menuDeck()->card(1)->widget());
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(shown(screens), 0);
    tap(110 + 41, 37 + 29);
    EXPECT_EQ(shown(screens), 1);
    EXPECT_EQ(requests(), Lines{});
    const Lines lines = menuLines(1);
    const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("CUIFPanel (6,121,467,28) look styleInfoTimeWorking") != std::string::npos;
    });
    ASSERT_NE(row, lines.end());
    EXPECT_NE((row + 1)->find("text1 \"Time Working:\""), std::string::npos) << *(row + 1);
    // Leaving for the start menu and coming back shows the screen last shown.
    enter(2, 1);
    tap(kOpenEmbroidery[0], kOpenEmbroidery[1]);
    EXPECT_EQ(shown(screens), 1);
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(shown(screens), 0);
    EXPECT_EQ(shown(window().menuDeck()), 1);
    // Screen 1 asks for idle as it shows again.
    EXPECT_EQ(requests(), Lines{"Mode 2,1"});
    tap(410 + 30, 228 + 20);
    EXPECT_EQ(shown(window().menuDeck()), 0);
}

TEST_F(ServiceWindowMenus, adjustments_pageButtonsFollowThePage_andTheMenuKeepsItsPage)
{
    open(kOpenAdjustments, 4);
    UIF::CUIFCardDeck* const pages = childDeck(window().menuDeck()->card(4)->widget());
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(shown(pages), 0);
    EXPECT_FALSE(pageButtonEnabled(pages, 161, 193));
    EXPECT_TRUE(pageButtonEnabled(pages, 252, 193));
    tap(252 + 30, 35 + 193 + 20);
    EXPECT_EQ(shown(pages), 1);
    EXPECT_TRUE(pageButtonEnabled(pages, 161, 193));
    EXPECT_FALSE(pageButtonEnabled(pages, 252, 193));
    // ESC of page 2, then the "6" tile: page 2 again.
    tap(410 + 30, 35 + 193 + 20);
    EXPECT_EQ(shown(window().menuDeck()), 0);
    tap(kOpenAdjustments[0], kOpenAdjustments[1]);
    EXPECT_EQ(shown(window().menuDeck()), 4);
    EXPECT_EQ(shown(pages), 1);
}

TEST_F(ServiceWindowMenus, signals_oneTilePage_bothPageButtonsDisabled)
{
    open(kOpenSignals, 3);
    UIF::CUIFCardDeck* const screens = childDeck(window().menuDeck()->card(3)->widget());
    ASSERT_NE(screens, nullptr);
    EXPECT_FALSE(pageButtonEnabled(screens, 161, 193));
    EXPECT_FALSE(pageButtonEnabled(screens, 252, 193));
    tap(410 + 30, 35 + 193 + 20);
    EXPECT_EQ(shown(window().menuDeck()), 0);
}

TEST_F(ServiceWindowMenus, adjustments_o_showsTheEncodersLowerLimit)
{
    publishNumber(740, 1234);
    open(kOpenAdjustments, 4);
    const Lines lines = menuLines(4);
    const auto tile = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("look styleTileMagneticEncoder") != std::string::npos;
    });
    ASSERT_NE(tile, lines.end());
    std::string text;
    UIF::CUIFCardDeck* const pages = childDeck(window().menuDeck()->card(4)->widget());
    runOn(m_thread, [&] {
        // The tile's model is the parameter's adapter: the tile shows its
        // value text.
        UIF::CUIFWidget* const holder = childAt(pages->card(0)->widget(), 378, 126);
        UIF::CUIFWidget* const button =
            holder != nullptr ? UIF::CUIFWidget::asWidget(holder->getFirstChild()) : nullptr;
        if (button != nullptr && button->model() != nullptr && button->model()->textProvider() != nullptr) {
            text = button->model()->textProvider()->text();
        }
    });
    EXPECT_EQ(text, "1234");
}

struct SPinCase {
    const char* name;
    bool confirmed;
    const char* entry;
    Lines sent;
};

TEST_F(ServiceWindowMenus, adjustments_t_asksForThePin_andOnlyTheRightCodeRequestsTheOffsetPage)
{
    const SPinCase kCases[] = {
        {"right", true, "738293", {"Mode 2,123"}},
        {"wrong", true, "738294", {}},
        {"empty", true, "", {}},
        {"cancelled", false, "738293", {}},
    };
    CPinBoxes boxes;
    UICUtil::IUIWinMsgBox::IFactory* const before = UICUtil::IUIWinMsgBox::factory();
    UICUtil::IUIWinMsgBox::setFactory(&boxes);
    open(kOpenAdjustments, 4);
    tap(252 + 30, 35 + 193 + 20);
    requests();
    for (const SPinCase& one : kCases) {
        SCOPED_TRACE(one.name);
        boxes.answers.push_back({one.confirmed, one.entry});
        tap(287 + 41, 35 + 2 + 29);
        EXPECT_EQ(requests(), one.sent);
    }
    UICUtil::IUIWinMsgBox::setFactory(before);
    EXPECT_EQ(boxes.shown, (std::vector<std::string>(4, "6 PIN")));
}

// One access configuration and the entries tried against it.
struct SSettingCase {
    const char* name;
    const char* setting;
    std::vector<SPinCase> entries;
};

TEST_F(ServiceWindowMenus, adjustments_t_acceptsTheConfiguredCode_aChangedSettingChangesIt_noneOpensNothing)
{
    const SSettingCase kSettings[] = {
        {"other code",
         "4711",
         {{"new code", true, "4711", {"Mode 2,123"}},
          {"shipped code", true, "738293", {}},
          {"longer", true, "47110", {}},
          {"empty", true, "", {}},
          {"cancelled", false, "4711", {}}}},
        {"no configuration", "", {{"shipped code", true, "738293", {}}, {"empty", true, "", {}}}},
        {"shipped code again", "738293", {{"shipped code", true, "738293", {"Mode 2,123"}}, {"old", true, "4711", {}}}},
    };
    CPinBoxes boxes;
    UICUtil::IUIWinMsgBox::IFactory* const before = UICUtil::IUIWinMsgBox::factory();
    UICUtil::IUIWinMsgBox::setFactory(&boxes);
    for (const SSettingCase& setting : kSettings) {
        SCOPED_TRACE(setting.name);
        configureAccessCode(setting.setting);
        // The next entry into Service builds the window with the setting.
        enter(0);
        open(kOpenAdjustments, 4);
        tap(252 + 30, 35 + 193 + 20);
        requests();
        for (const SPinCase& one : setting.entries) {
            SCOPED_TRACE(one.name);
            boxes.answers.push_back({one.confirmed, one.entry});
            tap(287 + 41, 35 + 2 + 29);
            EXPECT_EQ(requests(), one.sent);
        }
    }
    UICUtil::IUIWinMsgBox::setFactory(before);
    EXPECT_EQ(boxes.shown.size(), 9u);
}

TEST_F(ServiceWindowMenus, withoutTheOptionalComponents_theirPlacesShowPlaceholders_andDoNothing)
{
    components({});
    open(kOpenSignals, 3);
    for (const auto& at : {std::pair{149, 128}, std::pair{59, 190}, std::pair{239, 190}}) {
        tap(at.first, at.second);
        EXPECT_EQ(requests(), Lines{});
    }
    tap(410 + 30, 35 + 193 + 20);
    tap(kOpenAdjustments[0], kOpenAdjustments[1]);
    requests();
    for (const auto& at : {std::pair{59, 66}, std::pair{149, 66}, std::pair{239, 66}, std::pair{329, 190}}) {
        tap(at.first, at.second);
        EXPECT_EQ(requests(), Lines{});
        EXPECT_EQ(shown(window().menuDeck()), 4);
    }
}

}  // namespace
}  // namespace servicewintest
