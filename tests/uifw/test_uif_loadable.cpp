// Named bitmaps of the resource factory: one provider per name, the reader first and the bytes second, GIFs as
// animations, and nothing without a factory.
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFLoadableBitmapProvider.h"

#include "kit/PegPng.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace UIF;
using Bytes = std::vector<std::uint8_t>;

class CMemoryReader : public CUIFStreamedBitmapProvider::IStreamReader {
public:
    CMemoryReader(std::string type, Bytes bytes) : m_type(std::move(type)), m_bytes(std::move(bytes)) {}
    std::uint32_t size() override { return static_cast<std::uint32_t>(m_bytes.size()); }
    const char* type() override { return m_type.c_str(); }
    std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override
    {
        // Small slices, as a file would give them.
        const std::uint32_t n = std::min<std::uint32_t>({count, 7, size() - m_pos});
        std::copy(m_bytes.begin() + m_pos, m_bytes.begin() + m_pos + n, buffer);
        m_pos += n;
        return n;
    }

private:
    std::string m_type;
    Bytes m_bytes;
    std::uint32_t m_pos{0};
};

class CFactory : public IUIFBitmapStreamFactory {
public:
    CUIFValueModel* createLanguagesModel() override { return nullptr; }
    CUIFValueModel* createThemesModel() override { return nullptr; }
    CUIFValueModel* createTexturesModel() override { return nullptr; }
    const std::uint8_t* loadBytes(const char* name, std::uint32_t& size) override
    {
        ++loads;
        const auto it = streams.find(name);
        if (it == streams.end()) {
            return nullptr;
        }
        size = static_cast<std::uint32_t>(it->second.size());
        return it->second.data();
    }
    std::unique_ptr<CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* name) override
    {
        const auto it = files.find(name);
        return it == files.end() ? nullptr : std::make_unique<CMemoryReader>(it->second.first, it->second.second);
    }
    bool exists(const char* name) override { return files.count(name) != 0; }
    void reload(const char* /*name*/) override {}

    std::map<std::string, std::pair<std::string, Bytes>> files;
    std::map<std::string, Bytes> streams;
    int loads{0};
};

class UIFLoadableBitmap : public ::testing::Test {
protected:
    void SetUp() override { setBitmapStreamFactory(&m_factory); }
    void TearDown() override { setBitmapStreamFactory(nullptr); }
    CFactory m_factory;
};

TEST_F(UIFLoadableBitmap, oneProviderPerName_readerFirst_bytesSecond)
{
    const PegColor pixels[] = {pegRgb(9, 8, 7)};
    m_factory.files["test_logo"] = {"png", pegEncodePng(pixels, 1, 1, 1)};
    m_factory.streams["test_dot"] = {'p', 'e', 'g', 0, 24, 1, 0, 1, 0, 0, 0, 0, 0, 1, 2, 3};

    IUIFBitmapProvider* logo = getBitmapProvider("test_logo");
    logo->retain();
    EXPECT_EQ(getBitmapProvider("test_logo"), logo);
    ASSERT_NE(logo->bitmap(), nullptr);
    EXPECT_EQ(logo->bitmap()->pixels[0], pegRgb(9, 8, 7));
    EXPECT_EQ(m_factory.loads, 0);

    IUIFBitmapProvider* dot = getBitmapProvider("test_dot");
    dot->retain();
    ASSERT_NE(dot->bitmap(), nullptr);
    EXPECT_EQ(dot->bitmap()->pixels[0], pegRgb(1, 2, 3));
    EXPECT_EQ(m_factory.loads, 1);

    // Freed by the cache, decoded again on the next use.
    EXPECT_TRUE(logo->freeResources());
    EXPECT_NE(logo->bitmap(), nullptr);

    IUIFBitmapProvider* missing = getBitmapProvider("test_missing");
    missing->retain();
    EXPECT_EQ(missing->bitmap(), nullptr);
    for (IUIFBitmapProvider* p : {logo, dot, missing}) {
        p->release();
    }
    EXPECT_EQ(bitmapCache().find("test_logo"), nullptr);
}

TEST_F(UIFLoadableBitmap, gifFromAReader_isAnAnimation)
{
    const Bytes gif = {'G',  'I',  'F',  '8',  '9', 'a',  1,  0, 1,    0,    0x80, 0,    0,  0, 0,  0, 0xFF,
                       0xFF, 0xFF, 0x21, 0xF9, 4,   0,    10, 0, 0,    0,    ',',  0,    0,  0, 0,  1, 0,
                       1,    0,    0,    2,    2,   0x44, 1,  0, 0x21, 0xF9, 4,    0,    10, 0, 0,  0, ',',
                       0,    0,    0,    0,    1,   0,    1,  0, 0,    2,    2,    0x4C, 1,  0, ';'};
    m_factory.files["test_movie"] = {"gif", gif};
    IUIFBitmapProvider* movie = getBitmapProvider("test_movie");
    movie->retain();
    ASSERT_NE(movie->bitmap(), nullptr);
    EXPECT_TRUE(movie->isAnimated());
    movie->release();
}

TEST(UIFLoadableBitmapNoFactory, withoutAFactory_thereIsNoBitmap)
{
    IUIFBitmapProvider* p = getBitmapProvider("test_nofactory");
    p->retain();
    EXPECT_EQ(p->bitmap(), nullptr);
    p->release();
}

}  // namespace
