// The language page and the customization page over the built archives: the tick on the current language, a tap asking for another, a drag that scrolls and selects nothing; the theme and wallpaper lists asking for the style code and saving on release, the wallpaper list following the theme; the welcome text's edit box.
#include "SetupDataFixture.h"

#include "UICUtil/CUITexturePresentationModel.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFScrollablePanel.h"

#include <functional>

namespace setupwintest {
namespace {

constexpr std::int32_t kLanguage = 138;
constexpr std::int32_t kWelcomeText = 259;
constexpr std::int32_t kGuiStyle = 335;

// The setup menu's machine-settings and customization buttons with neither
// component, and the machine-settings menu's language button.
constexpr int kMachineButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kLanguageButton[] = {6 + 11 + 72, 42 + 8 + 51};
// Language item k: list window at (17, 50), items 105 apart across, 46 down.
constexpr int languageX(int k)
{
    return 17 + 11 + 105 * (k % 4) + 55;
}
constexpr int languageY(int k)
{
    return 50 + 7 + 46 * (k / 4) + 23;
}
// Theme item k (frame at (19, 93)) and wallpaper item k (frame at (312, 93)).
constexpr int themeX(int k)
{
    return 19 + 2 + 134 * (k % 2) + 71;
}
constexpr int themeY(int k)
{
    return 93 + 2 + 50 * (k / 2) + 26;
}
constexpr int wallpaperY(int k)
{
    return 93 + 2 + 50 * k + 26;
}
constexpr int kWallpaperX = 312 + 71;
constexpr int kWelcome[] = {61 + 199, 52 + 16};

class SetupWindowLanguage : public SetupDataFixture {
protected:
    void SetUp() override
    {
        SetupDataFixture::SetUp();
        defineText(kLanguage, "English");
        defineText(kWelcomeText, "Welcome");
        define(kGuiStyle, EKind::kLong, 101.0f, 101.0f, 9999.0f);
    }
    void openLanguagePage()
    {
        openMenu();
        selectPage(0);
        selectCard(window().machineSettingsDeck(), 0);
        tap(kMachineButton[0], kMachineButton[1]);
        tap(kLanguageButton[0], kLanguageButton[1]);
        rest();
        requests();
        changes();
    }
    void openCustomizationPage()
    {
        openMenu();
        selectPage(5);
        rest();
        requests();
        changes();
    }
    // The list under the page card (depth first).
    UIF::CUIFList* listOf(PegThing* root, int which = 0)
    {
        int seen = 0;
        UIF::CUIFList* found = nullptr;
        const std::function<void(PegThing*)> walk = [&](PegThing* thing) {
            if (found != nullptr) {
                return;
            }
            if (auto* list = dynamic_cast<UIF::CUIFList*>(thing); list != nullptr && seen++ == which) {
                found = list;
                return;
            }
            for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
                walk(child);
            }
        };
        runOn(m_thread, [&] { walk(root); });
        return found;
    }
    // Per item: its text (or "-" without an entry) and "*" where its tick
    // shows.
    Lines items(UIF::CUIFList* list, std::size_t count)
    {
        Lines seen;
        runOn(m_thread, [&] {
            for (std::size_t k = 0; k < count; ++k) {
                UIF::CUIFWidget* const item = list->itemWidget(k);
                UIF::CUIFPresentationModel* const model = item->model();
                std::string line = "-";
                if (model != nullptr && model->textProvider() != nullptr && model->textProvider()->text() != nullptr) {
                    line = model->textProvider()->text();
                }
                if (auto* texture = dynamic_cast<UICUtil::CUITexturePresentationModel*>(model)) {
                    line = texture->entryName();
                }
                auto* ticks = dynamic_cast<UIF::CUIFCardDeck*>(item->getFirstChild());
                if (ticks != nullptr && ticks->currentCard() == ticks->card(1)) {
                    line += " *";
                }
                seen.push_back(line);
            }
        });
        return seen;
    }
    PegThing* machineCard(int card)
    {
        return window().machineSettingsDeck()->card(static_cast<std::size_t>(card))->widget();
    }
    PegThing* customizationPage() { return window().pageDeck()->card(5)->widget(); }
};

TEST_F(SetupWindowLanguage, theTick_standsOnTheCurrentLanguage_aTapAsksForAnother_andTheTickMoves)
{
    openLanguagePage();
    UIF::CUIFList* const list = listOf(machineCard(1));
    ASSERT_NE(list, nullptr);
    const Lines before = items(list, 3);
    ASSERT_EQ(before.size(), 3u);
    // The archives of the data directory, the current one ticked; the third
    // item shows no entry.
    const int english = before[0].rfind("English", 0) == 0 ? 0 : 1;
    const int other = 1 - english;
    EXPECT_EQ(before[english], "English *");
    EXPECT_EQ(before[2], "-");
    const std::string otherName = before[other];

    // The current language again: nothing is asked.
    tap(languageX(english), languageY(english));
    EXPECT_EQ(changes(), Lines{});
    // Past the last language: nothing.
    tap(languageX(2), languageY(2));
    EXPECT_EQ(changes(), Lines{});
    tap(languageX(other), languageY(other));
    EXPECT_EQ(changes(), (Lines{"138=" + otherName}));
    const Lines after = items(list, 2);
    EXPECT_EQ(after[other], otherName + " *");
    EXPECT_EQ(after[english], "English");
    EXPECT_TRUE(expectScreen("setup_language_moved.png"));
}

TEST_F(SetupWindowLanguage, aVerticalDragOfSevenPixels_scrollsTheLanguages_andSelectsNothing)
{
    openLanguagePage();
    UIF::CUIFList* const list = listOf(machineCard(1));
    ASSERT_NE(list, nullptr);
    const int other = items(list, 1)[0].rfind("English", 0) == 0 ? 1 : 0;
    // The scrolling panel holding the list moves with the drag.
    std::int16_t top = 0;
    runOn(m_thread, [&] { top = list->getParent()->getRect().top; });
    const int x = languageX(other);
    const int y = languageY(other) + 10;
    press(x, y);
    // Four moves of 4 pixels up, each with its step as the window adapter
    // posts it.
    for (int step = 1; step <= 4; ++step) {
        PegMessage message(PegMsg::kPointerMove);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y - 4 * step)};
        message.rect.bottom = -4;
        message.data = 1;
        m_queue.post(message);
        pump();
    }
    ticks(1);
    release(x, y - 16);
    rest();
    EXPECT_EQ(changes(), Lines{});
    std::int16_t moved = 0;
    runOn(m_thread, [&] { moved = list->getParent()->getRect().top; });
    EXPECT_LT(moved, top);
}

TEST_F(SetupWindowLanguage, aTheme_asksForItsSkinWithTheTexture_theWallpapersFollow_andEachReleaseSaves)
{
    openCustomizationPage();
    UIF::CUIFList* const themes = listOf(customizationPage(), 0);
    UIF::CUIFList* const wallpapers = listOf(customizationPage(), 1);
    ASSERT_NE(themes, nullptr);
    ASSERT_NE(wallpapers, nullptr);
    // Items show their skin's number or their texture (the thumbnail's entry).
    EXPECT_EQ(items(themes, 3), (Lines{"1 *", "2", "-"}));
    EXPECT_EQ(items(wallpapers, 3), (Lines{"WallpaperTextureSmall01.png *", "WallpaperTextureSmall02.png", "-"}));
    // Skin 2 keeps the texture set before.
    publish(kGuiStyle, 102.0f);
    changes();
    press(themeX(1), themeY(1));
    EXPECT_EQ(requests(), Lines{});
    release(themeX(1), themeY(1));
    EXPECT_EQ(changes(), (Lines{"335=202"}));
    EXPECT_EQ(requests(), (Lines{"Save"}));
    EXPECT_EQ(items(themes, 2), (Lines{"1", "2 *"}));
    EXPECT_EQ(items(wallpapers, 3), (Lines{"WallpaperTextureSmall01.png", "WallpaperTextureSmall02.png *", "-"}));
    // The wallpaper list reads skin 2's archive now.
    std::string archive;
    runOn(m_thread, [&] {
        auto* texture = dynamic_cast<UICUtil::CUITexturePresentationModel*>(wallpapers->itemWidget(0)->model());
        ASSERT_NE(texture, nullptr);
        archive = texture->archive();
    });
    EXPECT_EQ(archive, "ui_skin_2.zip");
    tap(kWallpaperX, wallpaperY(0));
    EXPECT_EQ(changes(), (Lines{"335=201"}));
    EXPECT_EQ(requests(), (Lines{"Save"}));
    // An item below the textures shows no entry and takes no tap.
    tap(kWallpaperX, wallpaperY(2));
    EXPECT_EQ(changes(), Lines{});
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SetupWindowLanguage, theWelcomeText_cancelledLeavesIt_confirmedSetsItAndTheButtonShowsIt)
{
    openCustomizationPage();
    EXPECT_EQ(textAt(kWelcome[0], kWelcome[1]), "Welcome");
    // The box opens on the press.
    press(kWelcome[0], kWelcome[1]);
    EXPECT_EQ(m_boxes.shown, (Lines{"5 259"}));
    release(kWelcome[0], kWelcome[1]);
    EXPECT_EQ(changes(), Lines{});
    EXPECT_EQ(textAt(kWelcome[0], kWelcome[1]), "Welcome");
    m_boxes.answers.push_back({true, "Hello"});
    tap(kWelcome[0], kWelcome[1]);
    EXPECT_EQ(changes(), (Lines{"259=Hello"}));
    EXPECT_EQ(textAt(kWelcome[0], kWelcome[1]), "Hello");
    EXPECT_EQ(requests(), Lines{});
}

TEST_F(SetupWindowLanguage, theTitleBars_leadToTheSetupMenuAndTheMachineSettingsOnPress_andHomeOnRelease)
{
    const struct {
        const char* page;
        int crumbX;
        int pageCard;
        int machineCard;
    } crumbs[] = {
        {"language", 20, 0, 1},
        {"language", 75, 6, 0},
        {"customization", 20, 0, -1},
    };
    for (const auto& crumb : crumbs) {
        SCOPED_TRACE(std::string(crumb.page) + " " + std::to_string(crumb.crumbX));
        if (std::string(crumb.page) == "language") {
            openLanguagePage();
        } else {
            openCustomizationPage();
        }
        press(crumb.crumbX, 22);
        EXPECT_EQ(selected(window().pageDeck()), crumb.pageCard);
        if (crumb.machineCard >= 0) {
            EXPECT_EQ(selected(window().machineSettingsDeck()), crumb.machineCard);
        }
        release(crumb.crumbX, 22);
        requests();
        selectCard(window().machineSettingsDeck(), 0);
    }
    for (const bool language : {true, false}) {
        if (language) {
            openLanguagePage();
        } else {
            openCustomizationPage();
        }
        press(456, 22);
        EXPECT_EQ(requests(), Lines{});
        release(456, 22);
        EXPECT_EQ(requests(), (Lines{"Mode 3,183"}));
    }
}

}  // namespace
}  // namespace setupwintest
