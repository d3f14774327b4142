// The user interface's resource factory over real archives and loose files: the lookup order, the placeholder of a
// missing picture, help pages, and the release of every decoded bitmap on a reload.
#include "UICUtil/CUIBitmapStreamFactory.h"

#include "UIF/CUIFLoadableBitmapProvider.h"

#include "../storage/StorageFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"

#include "kit/PegPng.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using UICUtil::CUIBitmapStreamFactory;

std::string pngFile(PegColor colour)
{
    const PegColor pixels[] = {colour, colour};
    const std::vector<std::uint8_t> bytes = pegEncodePng(pixels, 2, 1, 2);
    return std::string(bytes.begin(), bytes.end());
}

class BitmapStreamFactory : public storagetest::CStorageTest {
protected:
    void SetUp() override
    {
        CStorageTest::SetUp();
        const std::string data = m_folder.path() + "/bin/AppData";
        storagetest::makeFolder(data + "/PC_CARD/AppData");
        storagetest::writeFile(data + "/logo.png", pngFile(pegRgb(1, 2, 3)));
        storagetest::writeFile(data + "/both.bmp", "not a picture");
        ASSERT_TRUE(storagetest::runZip(data, {"ui_graphics.zip", "logo.png", "both.bmp"}));
        storagetest::writeFile(data + "/logo.png", pngFile(pegRgb(4, 5, 6)));
        storagetest::writeFile(data + "/both.png", pngFile(pegRgb(7, 8, 9)));
        storagetest::writeFile(data + "/help1.htm", "<body>Help one</body>");
        storagetest::writeFile(data + "/w5297.png", pngFile(0));
        ASSERT_TRUE(
            storagetest::runZip(data, {"ui_language_english.zip", "logo.png", "both.png", "help1.htm", "w5297.png"}));
        storagetest::writeFile(data + "/PC_CARD/AppData/loose.gif", "GIF89a");
        storagetest::writeFile(m_folder.path() + "/bin/outside.png", pngFile(0));
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_factory = std::make_unique<CUIBitmapStreamFactory>();
    }
    void TearDown() override
    {
        m_factory.reset();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        CStorageTest::TearDown();
    }

    std::string typeOf(const char* name)
    {
        auto reader = m_factory->openReader(name);
        return reader != nullptr ? std::string(reader->type()) + " " + std::to_string(reader->size()) : "none";
    }
    std::string page(const char* name)
    {
        UIF::IUIFTextProvider* text = m_factory->streamForName(name);
        if (text == nullptr) {
            return "none";
        }
        text->retain();
        std::string result = text->text();
        text->release();
        return result;
    }

    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<CUIBitmapStreamFactory> m_factory;
};

TEST_F(BitmapStreamFactory, namesAreFoundInArchiveOrderWithPictureEndings_thenAsLooseFiles)
{
    // The graphics archive comes before the language archive, and in an
    // archive ".png" before ".bmp".
    EXPECT_EQ(typeOf("logo"), "png " + std::to_string(pngFile(pegRgb(1, 2, 3)).size()));
    EXPECT_EQ(typeOf("both"), "bmp 13");
    EXPECT_EQ(typeOf("language::both"), "png " + std::to_string(pngFile(pegRgb(7, 8, 9)).size()));
    EXPECT_EQ(typeOf("loose"), "gif 6");
    EXPECT_EQ(typeOf("missing"), "none");
    EXPECT_EQ(typeOf(""), "none");
    // Loose files stay below the data directory.
    EXPECT_EQ(typeOf("..\\..\\..\\outside"), "none");
    EXPECT_TRUE(m_factory->exists("loose"));
    EXPECT_FALSE(m_factory->exists("missing"));
}

TEST_F(BitmapStreamFactory, installedForTheToolkit_missingPicturesShowThePlaceholder)
{
    EXPECT_EQ(UIF::bitmapStreamFactory(), m_factory.get());
    {
        CUIBitmapStreamFactory second;
        EXPECT_EQ(UIF::bitmapStreamFactory(), m_factory.get());
        ASSERT_EQ(assertions().size(), 1u);
        EXPECT_EQ(assertions()[0], (std::pair<std::string, std::int32_t>{"CUIBitmapStreamFactory", 545}));
        assertions().clear();
    }
    EXPECT_EQ(UIF::bitmapStreamFactory(), m_factory.get());

    UIF::CUIFLoadableBitmapProvider* logo = UIF::getBitmapProvider("logo");
    logo->retain();
    ASSERT_NE(logo->bitmap(), nullptr);
    EXPECT_EQ(logo->bitmap()->pixels[0], pegRgb(1, 2, 3));

    UIF::CUIFLoadableBitmapProvider* missing = UIF::getBitmapProvider("no_such_picture");
    missing->retain();
    takeTrace();
    const PegBitmap* placeholder = missing->bitmap();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->width, 40);
    EXPECT_EQ(placeholder->height, 30);
    EXPECT_NE(takeTrace().find("CUIBitmapStreamFactory bitmap not found: no_such_picture"), std::string::npos);
    std::uint32_t size = 0;
    EXPECT_EQ(CUIBitmapStreamFactory::placeholder(size)[0], 'p');
    EXPECT_EQ(size, 416u);

    // A reload frees every decoded bitmap; the next use decodes again.
    m_factory->reload("");
    EXPECT_FALSE(logo->hasBitmap());
    EXPECT_NE(logo->bitmap(), nullptr);
    missing->release();
    logo->release();
}

TEST_F(BitmapStreamFactory, helpPages_textImagePageOrNotFoundPage)
{
    EXPECT_EQ(page("help1.htm"), "<body>Help one</body>");
    EXPECT_EQ(page("picture.gif"), "<body><img src=\"picture.gif\"/></body>");
    EXPECT_EQ(page("w5297.htm"), "<body><img src=\"w5297.png\"/></body>");
    EXPECT_EQ(page("w0000"), "<body><font color=red>Page w0000 not found!</font></body>");
    // The name is shown as written and adds no tags to the page.
    EXPECT_EQ(page("x<a href=y>&amp;"),
              "<body><font color=red>Page x&lt;a href=y&gt;&amp;amp; not found!</font></body>");
    EXPECT_EQ(page(""), "none");
}

}  // namespace
