// Themes and textures of the GUI style code: the code's parts, the theme and texture lists and what choosing from them
// asks for, their pictures, the background image that follows the code, and the resource factory that hands them out.
#include "StylesFixture.h"

#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UICUtil/CUIModelTextures.h"
#include "UICUtil/CUIModelThemes.h"
#include "UICUtil/GuiStyleCode.h"

#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"

#include <string>
#include <vector>

namespace stylestest {
namespace {

using UICUtil::CUIBackgroundImagePresentationModel;
using UICUtil::CUIModelTextures;
using UICUtil::CUIModelThemes;

// Checks how one style code selects a theme archive and a texture in it, from the arithmetic up to
// the models and the background image. The fixture builds four small skin archives whose colours
// and sizes tell which picture was read. Choosing in a list only sends a change request; the
// models move on when a code is broadcast, which the tests do with publishStyle. The background
// image is a single shared instance, so each test that creates it must also see it released.
TEST(UiGuiStyleCode, codeIsThemeTimesHundredPlusTexture_eachOneAtLeast)
{
    struct SCase {
        std::int32_t code;
        std::int32_t theme;
        std::int32_t texture;
        const char* wallpaper;
    };
    // Code 304 splits into 304 / 100 = 3 and 304 % 100 = 4. Code 3 gives theme 0, which is raised
    // to 1, and texture 3. Zero and negative codes end at 1 and 1. The texture number is padded to
    // two digits in the path, the theme number is not.
    const SCase cases[] = {
        {304, 3, 4, "ui_skin_3.zip|wallpapertexture04.png"},  {3, 1, 3, "ui_skin_1.zip|wallpapertexture03.png"},
        {0, 1, 1, "ui_skin_1.zip|wallpapertexture01.png"},    {-1, 1, 1, "ui_skin_1.zip|wallpapertexture01.png"},
        {-250, 1, 1, "ui_skin_1.zip|wallpapertexture01.png"}, {1212, 12, 12, "ui_skin_12.zip|wallpapertexture12.png"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(UICUtil::themeOfCode(c.code), c.theme) << c.code;
        EXPECT_EQ(UICUtil::textureOfCode(c.code), c.texture) << c.code;
        EXPECT_EQ(UICUtil::wallpaperPath(c.code), c.wallpaper) << c.code;
    }
    EXPECT_EQ(CUIModelThemes::themeNumberOf("ui_skin_12.zip"), 12);
    // A name without a number after the prefix gives -1, which no real theme uses.
    EXPECT_EQ(CUIModelThemes::themeNumberOf("ui_skin_x.zip"), -1);
}

class UiThemesTextures : public StylesFixture {
protected:
    void SetUp() override
    {
        StylesFixture::SetUp();
        // Theme 2 has textures 5, 1 and 2 (listed out of order); theme 3 no
        // first small texture; theme 10 sorts after 3.
        makeArchive("ui_skin_1.zip", {{"WallpaperTextureSmall01.png", pngFile(pegRgb(11, 11, 11))},
                                      {"wallpapertexture01.png", pngFile(pegRgb(12, 12, 12), 8, 8)}});
        // The grey values are a key: theme number followed by texture number for small textures,
        // as in 25, and followed by 9 for the skin preview, as in 29. The wallpaper is 5 pixels
        // wide against 8 in theme 1, so width alone tells them apart.
        makeArchive("ui_skin_2.zip", {{"WallpaperTextureSmall05.png", pngFile(pegRgb(25, 25, 25))},
                                      {"WallpaperTextureSmall01.png", pngFile(pegRgb(21, 21, 21))},
                                      {"WallpaperTextureSmall02.png", pngFile(pegRgb(22, 22, 22))},
                                      {"wallpapertexture05.png", pngFile(pegRgb(26, 26, 26), 5, 5)},
                                      {"skin_preview.png", pngFile(pegRgb(29, 29, 29))}});
        makeArchive("ui_skin_3.zip", {{"skin_preview.png", pngFile(pegRgb(39, 39, 39))},
                                      {"wallpapertexturesmall07.png", pngFile(pegRgb(37, 37, 37))}});
        makeArchive("ui_skin_10.zip", {{"skin_preview.png", pngFile(pegRgb(109, 109, 109))}});
        // Does not fit the name of a skin archive and must stay out of the theme list.
        storagetest::writeFile(m_data + "/ui_graphics.zip.txt", "not a skin");
    }
    template <typename T> T* make()
    {
        T* made = nullptr;
        runOn(m_thread, [&] {
            made = new T();
            // Keeps the model alive for the test until drop releases it, again on the window
            // thread.
            made->retain();
        });
        return made;
    }
    template <typename T> void drop(T* model)
    {
        runOn(m_thread, [&] { model->release(); });
    }
    // "number:first pixel" of every entry, the first pixel as its red channel.
    template <typename T> std::string entries(T* list)
    {
        std::string text;
        runOn(m_thread, [&] {
            // An empty list has a maximum of -1, so the loop does not run and the text stays
            // empty.
            for (std::int32_t i = 0; i <= static_cast<std::int32_t>(list->maximum()); ++i) {
                UIF::CUIFPresentationModel* item = list->itemModel(static_cast<float>(i));
                ASSERT_NE(item, nullptr) << i;
                UIF::IUIFBitmapProvider* picture = item->bitmapProvider();
                const PegBitmap* bitmap = picture != nullptr ? picture->bitmap() : nullptr;
                // Shifting by 16 and masking takes the red channel; the test pictures are grey, so
                // any channel would do. An entry without a picture shows a dash.
                text += std::string(i == 0 ? "" : " ") + item->textProvider()->text() + ":" +
                        (bitmap != nullptr ? std::to_string((bitmap->pixels[0] >> 16) & 0xFF) : "-");
            }
        });
        return text;
    }
    float valueOf(UIF::CUIFValueModel* model)
    {
        float value = 0.0f;
        runOn(m_thread, [&] { value = model->value(); });
        return value;
    }
};

TEST_F(UiThemesTextures, themes_areTheSkinArchivesByNumber_withTheirPreviews)
{
    auto* themes = make<CUIModelThemes>();
    // The first small texture stands for the theme if there is one, so theme 2 shows 21 although
    // it also has a preview of 29. Themes 3 and 10 lack that texture and show their previews.
    // Sorting is by number: by text, 10 would come before 2.
    EXPECT_EQ(entries(themes), "1:11 2:21 3:39 10:109");
    // No style code yet: no current theme.
    EXPECT_EQ(valueOf(themes), -1.0f);
    publishStyle(304);
    // The value is a position in the list, not a theme number: theme 3 is the third entry, index
    // 2.
    EXPECT_EQ(valueOf(themes), 2.0f);
    drop(themes);
}

TEST_F(UiThemesTextures, choosingATheme_keepsTheTexture_choosingATexture_keepsTheTheme)
{
    auto* themes = make<CUIModelThemes>();
    auto* textures = make<CUIModelTextures>();
    publishStyle(201);
    EXPECT_EQ(entries(textures), "1:21 2:22 5:25");
    EXPECT_EQ(valueOf(textures), 0.0f);
    runOn(m_thread, [&] {
        // Index 2 is texture 5, so with theme 2 kept the request is for 205.
        textures->setValue(2.0f);
        // Outside the list: nothing.
        textures->setValue(3.0f);
        textures->setValue(-1.0f);
        // Theme 3 has no texture 1: asked for all the same.
        themes->setValue(2.0f);
    });
    settle();
    // The second request is 301 and not 305: choosing texture 5 only asked for a change, and
    // without a broadcast the current code is still 201. The two values outside the list sent
    // nothing.
    EXPECT_EQ(m_owner->take(), (std::vector<std::int32_t>{205, 301}));
    drop(textures);
    drop(themes);
}

TEST_F(UiThemesTextures, textures_followTheTheme_lowerCaseEntriesCount)
{
    auto* textures = make<CUIModelTextures>();
    // Without a style code there are none.
    EXPECT_EQ(entries(textures), "");
    publishStyle(307);
    // This entry is spelled in lower case in the archive, unlike those of themes 1 and 2, and is
    // found all the same.
    EXPECT_EQ(entries(textures), "7:37");
    EXPECT_EQ(valueOf(textures), 0.0f);
    publishStyle(101);
    // Theme 1 also holds a full-size wallpaper, which is not listed; the small pictures alone make
    // up the list.
    EXPECT_EQ(entries(textures), "1:11");
    // A theme without archive: an empty list.
    publishStyle(901);
    EXPECT_EQ(entries(textures), "");
    drop(textures);
}

TEST_F(UiThemesTextures, backgroundImage_readsTheWallpaperOfTheCode_andAgainAfterAChange)
{
    CUIBackgroundImagePresentationModel* background = nullptr;
    runOn(m_thread, [&] { background = CUIBackgroundImagePresentationModel::getInstance(); });
    EXPECT_TRUE(CUIBackgroundImagePresentationModel::exists());
    int changes = 0;
    class CCounter : public UIF::CUIFModelCB {
    public:
        explicit CCounter(int& count) : m_count(count) {}
        // Counts in a plain int: publishStyle settles before it returns, so the test reads the
        // count after the notification has been delivered.
        void modelChanged() override { ++m_count; }

    private:
        int& m_count;
    } counter(changes);
    auto widthOf = [&] {
        int width = 0;
        runOn(m_thread, [&] {
            UIF::IUIFBitmapProvider* picture = background->bitmapProvider();
            // 0: no picture.
            width = picture != nullptr && picture->bitmap() != nullptr ? picture->bitmap()->width : 0;
        });
        return width;
    };
    runOn(m_thread, [&] { background->addObserver(&counter); });
    // No code has been published yet, so there is no wallpaper to read.
    EXPECT_EQ(widthOf(), 0);
    publishStyle(205);
    // One broadcast gives exactly one notification.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(widthOf(), 5);
    publishStyle(101);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(widthOf(), 8);
    // Texture 3 of theme 1 has no wallpaper.
    publishStyle(103);
    EXPECT_EQ(widthOf(), 0);
    runOn(m_thread, [&] {
        // The counter is a local object, so it is taken off the model before it goes out of scope.
        background->removeObserver(&counter);
        CUIBackgroundImagePresentationModel::releaseInstance();
    });
    EXPECT_FALSE(CUIBackgroundImagePresentationModel::exists());
}

TEST_F(UiThemesTextures, backgroundImage_isTheBackgroundOfWidgetsWhoseLookHasAForegroundPicture)
{
    publishStyle(101);
    runOn(m_thread, [&] {
        CUIBackgroundImagePresentationModel* background = CUIBackgroundImagePresentationModel::getInstance();
        UIF::CUIFPanel panel(0, 0, 10, 10);
        auto* aspect = new UIF::CUIFVisualAspect(0);
        panel.addVisualAspect(aspect);
        // No foreground picture: no background is made.
        background->setAuxiliaryState(&panel);
        // findBackgroundBitmap only looks and may return null, whereas foregroundBitmap is used
        // below without a check on an aspect that was given no picture.
        EXPECT_EQ(aspect->findBackgroundBitmap(), nullptr);
        // What matters is that a foreground picture is present; the background's own provider
        // merely serves as one.
        aspect->foregroundBitmap()->setProviderOnly(background->bitmapProvider());
        // The model looks at the panel's aspects during this call, so the test repeats it after
        // each change of the foreground.
        background->setAuxiliaryState(&panel);
        ASSERT_NE(aspect->findBackgroundBitmap(), nullptr);
        EXPECT_EQ(aspect->findBackgroundBitmap()->provider(), background->bitmapProvider());
        // The foreground picture goes: so does the background.
        aspect->foregroundBitmap()->setProviderOnly(nullptr);
        background->setAuxiliaryState(&panel);
        // The background bitmap itself stays once made and only loses its provider, so the pointer
        // may be used here without a null check.
        EXPECT_EQ(aspect->findBackgroundBitmap()->provider(), nullptr);
        // Lets go of the panel while it still exists; it is local to this lambda.
        background->setAuxiliaryState(nullptr);
        CUIBackgroundImagePresentationModel::releaseInstance();
    });
}

TEST_F(UiThemesTextures, resourceFactory_handsOutTheModels_andLeavesTheRedrawToTheBackgroundModel)
{
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> factory = makeOn<UICUtil::CUIBitmapStreamFactory>(m_thread);
    // The factory reacts to broadcasts of the style parameter, so it has to listen for that id
    // before the first publishStyle.
    runOn(m_thread, [&] { factory->setListening(kStyleId, true); });
    publishStyle(101);
    runOn(m_thread, [&] {
        UIF::CUIFValueModel* themes = factory->createThemesModel();
        themes->retain();
        // Four skin archives give a last index of 3; theme 1 has a single small texture, hence the
        // 0 below.
        EXPECT_EQ(themes->maximum(), 3.0f);
        themes->release();
        UIF::CUIFValueModel* textures = factory->createTexturesModel();
        textures->retain();
        EXPECT_EQ(textures->maximum(), 0.0f);
        textures->release();
    });
    // Without a background model a later style change redraws the screen.
    m_root->redraw();
    publishStyle(201);
    EXPECT_GT(m_screen.getInvalidCount(), 0);
    m_root->redraw();
    UIF::CUIFPresentationModel* background = nullptr;
    // Asking for the background model creates the shared instance, and from then on the factory
    // leaves the redraw to it.
    runOn(m_thread, [&] { background = factory->backgroundImageModel(); });
    EXPECT_EQ(background, CUIBackgroundImagePresentationModel::getInstance());
    publishStyle(101);
    // The code did change, from 201 to 101, yet nothing is invalidated: no widget shows the
    // background here, and the factory no longer asks for a redraw.
    EXPECT_EQ(m_screen.getInvalidCount(), 0);
    destroyOn(m_thread, factory);
    // The test never calls releaseInstance itself; destroying the factory ends the instance it
    // handed out.
    EXPECT_FALSE(CUIBackgroundImagePresentationModel::exists());
}

}  // namespace
}  // namespace stylestest
