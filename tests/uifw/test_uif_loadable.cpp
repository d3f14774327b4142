// Named bitmaps of the resource factory: one provider per name, the reader first and the bytes second, GIFs as
// animations, and nothing without a factory.
#include "UIF/CUIFAnimatedGifProvider.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFThumbnailBitmapProvider.h"
#include "UIF/IUIFBitmapCB.h"

#include "CLockedTraceRecorder.h"
#include "CTestBitmapFactory.h"

#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "kit/L32Screen.h"
#include "kit/PegBitmapMemory.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPng.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace UIF;
using paramstest::CLockedTraceRecorder;
using uifwtest::Bytes;

// Every test in this fixture gets its own factory, installed globally before the body and removed
// in TearDown. The factory is a member, so it is destroyed only after TearDown has reset the
// global pointer. The bitmap cache is reached through a global accessor and outlives a single
// test, which is why providers are released by hand.
class UIFLoadableBitmap : public ::testing::Test {
protected:
    void SetUp() override { setBitmapStreamFactory(&m_factory); }
    void TearDown() override { setBitmapStreamFactory(nullptr); }
    uifwtest::CTestBitmapFactory m_factory;
};

TEST_F(UIFLoadableBitmap, oneProviderPerName_readerFirst_bytesSecond)
{
    const PegColor pixels[] = {pegRgb(9, 8, 7)};
    m_factory.files["test_logo"] = {"png", pegEncodePng(pixels, 1, 1, 1)};
    m_factory.streams["test_dot"] = {'p', 'e', 'g', 0, 24, 1, 0, 1, 0, 0, 0, 0, 0, 1, 2, 3};

    IUIFBitmapProvider* logo = getBitmapProvider("test_logo");
    // Looking up a name does not add a reference: the name is looked up twice here but retained
    // and released once, and afterwards the cache no longer finds it. A caller that keeps the
    // pointer must therefore retain it.
    logo->retain();
    EXPECT_EQ(getBitmapProvider("test_logo"), logo);
    ASSERT_NE(logo->bitmap(), nullptr);
    EXPECT_EQ(logo->bitmap()->pixels[0], pegRgb(9, 8, 7));
    // The counter covers only the byte stream path. It stays 0 while a reader supplies the picture
    // and becomes 1 once "test_dot", which has no entry in files, falls back to streams.
    EXPECT_EQ(m_factory.loads, 0);

    IUIFBitmapProvider* dot = getBitmapProvider("test_dot");
    dot->retain();
    ASSERT_NE(dot->bitmap(), nullptr);
    EXPECT_EQ(dot->bitmap()->pixels[0], pegRgb(1, 2, 3));
    EXPECT_EQ(m_factory.loads, 1);

    // Freed by the cache, decoded again on the next use.
    EXPECT_TRUE(logo->freeResources());
    EXPECT_NE(logo->bitmap(), nullptr);

    // An unknown name still yields a provider that can be retained and released; only its bitmap
    // is null. Callers test bitmap(), not the provider.
    IUIFBitmapProvider* missing = getBitmapProvider("test_missing");
    missing->retain();
    EXPECT_EQ(missing->bitmap(), nullptr);
    for (IUIFBitmapProvider* p : {logo, dot, missing}) {
        p->release();
    }
    // The last release also removes the name from the cache, so a later lookup with the same name
    // starts from a new provider.
    EXPECT_EQ(bitmapCache().find("test_logo"), nullptr);
}

// A 1 x 1 PNG whose image data chunk claims 1.85 GB (the bytes of a fuzzing find).
Bytes damagedChunkLength()
{
    return {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0x70, 0x6e, 0x67, 0x00,
            0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x64, 0x62, 0x06, 0x00, 0x00, 0x0e, 0x00, 0x07, 0xd7,
            0x6f, 0xe4, 0x78, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
}

// A BMP header of `width` x `height` 24-bit pixels followed by `pixelBytes` bytes.
Bytes bmpOf(std::int32_t width, std::int32_t height, std::size_t pixelBytes)
{
    // 54 is the 14-byte file header plus the 40-byte info header. Everything starts at zero, so
    // header fields not set below, such as the compression type, read as 0, meaning uncompressed.
    Bytes out(54 + pixelBytes, 0);
    // BMP fields are little endian: the lowest byte goes first, so 54 is stored as 54, 0, 0, 0
    // whatever the byte order of the host.
    const auto put32 = [&out](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, static_cast<std::uint32_t>(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    // Plane count and bits per pixel are 16-bit fields; both values fit the low byte, and the high
    // byte is already zero.
    out[26] = 1;
    out[28] = 24;
    return out;
}

TEST(UIFPictureCheck, sizeIsReadFirst_aPictureBeyondTheLimitsOrShorterThanItClaimsIsRefused)
{
    int width = 0;
    int height = 0;
    const Bytes damaged = damagedChunkLength();
    EXPECT_EQ(pegCheckPicture(damaged.data(), damaged.size(), {}, width, height), PegPictureFault::kTruncated);
    // The size is reported even when the check fails, so a caller can name the dimensions of a
    // refused picture in its error message.
    EXPECT_EQ(width, 1);
    EXPECT_FALSE(pegDecodePicture(damaged.data(), damaged.size()).has_value());

    std::vector<PegColor> pixels(40 * 30, pegRgb(1, 2, 3));
    const Bytes png = pegEncodePng(pixels.data(), 40, 30, 40);
    // Limits are inclusive and apply to each side separately: a 40 x 30 picture passes at exactly
    // 40 x 30, while one pixel less in either direction refuses it.
    EXPECT_EQ(pegCheckPicture(png.data(), png.size(), {40, 30}, width, height), PegPictureFault::kNone);
    EXPECT_EQ(pegCheckPicture(png.data(), png.size(), {39, 30}, width, height), PegPictureFault::kTooLarge);
    EXPECT_EQ(pegCheckPicture(png.data(), png.size(), {40, 29}, width, height), PegPictureFault::kTooLarge);
    EXPECT_FALSE(pegDecodePicture(png.data(), png.size(), {39, 30}).has_value());
    // Cut before its end chunk.
    EXPECT_EQ(pegCheckPicture(png.data(), png.size() - 12, {}, width, height), PegPictureFault::kTruncated);

    // BMP rows are padded to a multiple of four bytes: ten 24-bit pixels take 30 bytes, stored as
    // 32. Ten rows need 320 bytes, so the 319 bytes below are already too short, although the
    // unpadded pixels would need only 300.
    const Bytes bmp = bmpOf(10, 10, 10 * 32);
    EXPECT_EQ(pegCheckPicture(bmp.data(), bmp.size(), {}, width, height), PegPictureFault::kNone);
    const Bytes shortBmp = bmpOf(10, 10, 10 * 32 - 1);
    EXPECT_EQ(pegCheckPicture(shortBmp.data(), shortBmp.size(), {}, width, height), PegPictureFault::kTruncated);
    // Data of no recognised format is reported as unreadable rather than truncated, even though it
    // is only four bytes long.
    const Bytes noise{1, 2, 3, 4};
    EXPECT_EQ(pegCheckPicture(noise.data(), noise.size(), {}, width, height), PegPictureFault::kUnreadable);
}

TEST_F(UIFLoadableBitmap, aPictureTheDecoderRefuses_isAnErrorLine_andItsPlaceholderIsShown)
{
    OSSLinux::COSServiceMGR services;
    CLockedTraceRecorder trace;
    // The trace controller is global and the recorder is a local, so the previous controller is
    // kept and put back before the recorder goes out of scope.
    TCSI::ITraceController* const previous = TCSI::getTraceController();
    TCSI::setTraceController(&trace);
    // PegRect corners are inclusive, so this screen is 480 x 272. The limit in the expected
    // message, 1920 x 1088, is four times that in each direction; changing the screen size means
    // changing the message too.
    L32Screen screen(PegRect(0, 0, 479, 271));
    PegThing::setScreen(&screen);
    m_factory.files["test_damaged"] = {"png", damagedChunkLength()};
    // 481 * 4 is 1924 pixels, just over the 1920 limit in width, while the height of 2 is far
    // below its own limit. Exceeding one side is enough.
    std::vector<PegColor> wide(481 * 4 * 2, pegRgb(1, 2, 3));
    m_factory.files["test_wide"] = {"png", pegEncodePng(wide.data(), 481 * 4, 2, 481 * 4)};
    const PegColor placeholderPixel[] = {pegRgb(255, 0, 0)};
    const Bytes placeholder = pegEncodePng(placeholderPixel, 1, 1, 1);
    // The placeholder data carries its format name in front, directly followed by the encoded
    // picture, whereas the entries in files keep the format as a separate field.
    m_factory.placeholder.assign({'p', 'n', 'g'});
    m_factory.placeholder.insert(m_factory.placeholder.end(), placeholder.begin(), placeholder.end());
    for (const char* name : {"test_damaged", "test_wide"}) {
        IUIFBitmapProvider* provider = getBitmapProvider(name);
        provider->retain();
        const PegBitmap* shown = provider->bitmap();
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->width, 1) << name;
        EXPECT_EQ(shown->pixels[0], pegRgb(255, 0, 0)) << name;
        provider->release();
    }
    // A picture refused after coming from a reader does not send the provider on to the byte
    // streams, and showing the placeholder is not counted as a load either.
    EXPECT_EQ(m_factory.loads, 0);
    EXPECT_EQ(
        trace.countLines(TCSI::Channel::UIF, TCSI::kError, "its data is shorter than it claims (1 x 1, 69 bytes)"), 1U);
    // The text stops after the dimensions because the byte count that follows depends on how well
    // the encoder compressed the picture.
    EXPECT_EQ(trace.countLines(TCSI::Channel::UIF, TCSI::kError, "larger than 1920 x 1088 (1924 x 2"), 1U);
    PegThing::setScreen(nullptr);
    TCSI::setTraceController(previous);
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

TEST_F(UIFLoadableBitmap, cacheFreesAMovie_whoseWatchersStartItAgainOnTheirNextDraw)
{
    const Bytes gif = {'G',  'I',  'F',  '8',  '9', 'a',  1,  0, 1,    0,    0x80, 0,    0,  0, 0,  0, 0xFF,
                       0xFF, 0xFF, 0x21, 0xF9, 4,   0,    10, 0, 0,    0,    ',',  0,    0,  0, 0,  1, 0,
                       1,    0,    0,    2,    2,   0x44, 1,  0, 0x21, 0xF9, 4,    0,    10, 0, 0,  0, ',',
                       0,    0,    0,    0,    1,   0,    1,  0, 0,    2,    2,    0x4C, 1,  0, ';'};
    m_factory.files["test_freed_movie"] = {"gif", gif};
    PegMessageQueue queue;
    // The queue is installed before watching starts playback and is removed only after the movie
    // has been released, so the local queue outlives its use by the animation.
    PegThing::setMessageQueue(&queue);
    CUIFLoadableBitmapProvider* movie = getBitmapProvider("test_freed_movie");
    movie->retain();
    ASSERT_NE(movie->bitmap(), nullptr);
    IUIFBitmapCB listener;
    listener.watchBitmap(movie);
    ASSERT_TRUE(movie->animation()->isPlaying());
    // One pixel at four bytes, the same rate as the pool sizes in the shortage test.
    EXPECT_EQ(movie->bitmapSize(), 4u);

    // Releasing drops the decoded picture, the animation object and the watcher registrations,
    // while the retained provider itself stays valid. A pointer obtained from animation() must not
    // be kept across this call.
    bitmapCache().releaseAllBitmaps();
    EXPECT_FALSE(movie->hasBitmap());
    EXPECT_EQ(movie->animation(), nullptr);
    EXPECT_EQ(IUIFBitmapCB::listenerCount(movie), 0);

    // The next draw decodes the movie again and the watcher starts it.
    ASSERT_NE(movie->bitmap(), nullptr);
    // Decoding alone does not bring the watcher back, because its registration went with the freed
    // movie; it has to watch again.
    listener.watchBitmap(movie);
    EXPECT_TRUE(movie->animation()->isPlaying());
    EXPECT_TRUE(movie->freeResources());
    listener.unwatchBitmaps(nullptr);
    movie->release();
    PegThing::setMessageQueue(nullptr);
}

TEST_F(UIFLoadableBitmap, thumbnail_parameterBytesFirst_factoryBytesSecond)
{
    m_factory.streams["test_thumb"] = uifwtest::solidPeg(1, 1, 1, 2, 3);
    const Bytes stored = uifwtest::solidPeg(2, 1, 255, 255, 255);
    PARI::CParameterRef withPicture(new PARI::CParameter(
        7, new PARI::CVariant(BTI::CByteArray(stored.data(), static_cast<std::uint32_t>(stored.size())))));
    PARI::CParameterRef withText(new PARI::CParameter(8, new PARI::CVariant("no picture")));

    CUIFThumbnailBitmapProvider* fromParameter = getThumbnailProvider("test_thumb_param", withPicture.get());
    fromParameter->retain();
    // The name alone identifies the provider. A second lookup returns the existing one even with a
    // null parameter, and the picture still comes from the parameter given first.
    EXPECT_EQ(getThumbnailProvider("test_thumb_param", nullptr), fromParameter);
    const PegBitmap* picture = fromParameter->bitmap();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 2);
    EXPECT_TRUE(picture->hasTransparency());
    EXPECT_EQ(picture->transparentColor, pegRgb(255, 255, 255));

    struct SCase {
        const char* what;
        PARI::CParameter* parameter;
    };
    // Both a null parameter and one whose value is not a byte array fall through to the factory
    // bytes. The cases share one name, so the release at the end of each pass matters: a provider
    // still registered would be returned again and the second parameter would go untested.
    for (const SCase& c : {SCase{"no parameter", nullptr}, SCase{"text value", withText.get()}}) {
        SCOPED_TRACE(c.what);
        CUIFThumbnailBitmapProvider* fromFactory = getThumbnailProvider("test_thumb", c.parameter);
        fromFactory->retain();
        ASSERT_NE(fromFactory->bitmap(), nullptr);
        EXPECT_EQ(fromFactory->bitmap()->pixels[0], pegRgb(1, 2, 3));
        EXPECT_TRUE(fromFactory->freeResources());
        EXPECT_FALSE(fromFactory->hasBitmap());
        fromFactory->release();
    }
    CUIFThumbnailBitmapProvider* missing = getThumbnailProvider("test_thumb_missing", withText.get());
    missing->retain();
    EXPECT_EQ(missing->bitmap(), nullptr);
    missing->release();
    fromParameter->release();
}

// The cache serves the kit's bitmap memory: a picture that does not fit frees
// the least recently used decoded bitmaps first, one per shortage call.
TEST_F(UIFLoadableBitmap, bitmapMemoryShortage_freesLeastRecentlyUsedBitmaps)
{
    // Installs the hooks; bitmaps an earlier test left decoded go first.
    while (bitmapCache().freeOne(100)) {
    }
    PegBitmapMemory& memory = PegBitmapMemory::instance();
    const std::size_t capacity = memory.getCapacity();
    // The pool may already hold memory, so every expectation is relative to this baseline, taken
    // after the cache has been emptied.
    const std::size_t before = memory.getPoolUsed();
    constexpr std::size_t kPicture = 5 * 5 * 4;
    // Room for exactly three pictures of 5 x 5 pixels at four bytes each: 300 bytes above the
    // baseline, so a fourth picture cannot fit without freeing one.
    memory.setCapacity(before + 3 * kPicture);
    for (const char* name : {"test_pool_a", "test_pool_b", "test_pool_c", "test_pool_d"}) {
        m_factory.streams[name] = uifwtest::solidPeg(5, 5, 9, 9, 9);
    }
    std::vector<CUIFLoadableBitmapProvider*> providers;
    for (const char* name : {"test_pool_a", "test_pool_b", "test_pool_c"}) {
        providers.push_back(getBitmapProvider(name));
        providers.back()->retain();
        ASSERT_NE(providers.back()->bitmap(), nullptr);
    }
    // Asking for a decoded bitmap counts as use. After loading A, B, C and then touching C and A,
    // the order from oldest to newest is B, C, A.
    providers[2]->bitmap();
    providers[0]->bitmap();
    EXPECT_EQ(memory.getPoolUsed(), before + 3 * kPicture);

    CUIFLoadableBitmapProvider* d = getBitmapProvider("test_pool_d");
    d->retain();
    ASSERT_NE(d->bitmap(), nullptr);
    EXPECT_FALSE(providers[1]->hasBitmap());  // B was least recently used
    EXPECT_TRUE(providers[0]->hasBitmap());
    EXPECT_TRUE(providers[2]->hasBitmap());
    // One 100-byte picture left and one came in, so the pool is exactly full again; freeing more
    // than needed would show up as a lower figure.
    EXPECT_EQ(memory.getPoolUsed(), before + 3 * kPicture);

    // A picture larger than the whole pool frees nothing and lives on the heap.
    m_factory.streams["test_pool_huge"] = uifwtest::solidPeg(20, 20, 9, 9, 9);
    CUIFLoadableBitmapProvider* huge = getBitmapProvider("test_pool_huge");
    huge->retain();
    ASSERT_NE(huge->bitmap(), nullptr);
    EXPECT_TRUE(providers[0]->hasBitmap());
    EXPECT_TRUE(d->hasBitmap());

    providers.push_back(d);
    providers.push_back(huge);
    for (CUIFLoadableBitmapProvider* p : providers) {
        p->release();
    }
    // Releasing the providers also returns their decoded pixels to the pool, without a separate
    // call to freeResources.
    EXPECT_EQ(memory.getPoolUsed(), before);
    // The memory object is a process-wide singleton, so the reduced capacity would otherwise carry
    // over into later tests.
    memory.setCapacity(capacity);
}

TEST_F(UIFLoadableBitmap, releaseAllBitmaps_marksTheWholeScreenForTheNextDrawingPass)
{
    L32Screen screen(PegRect(0, 0, 79, 39));
    PegThing::setScreen(&screen);
    {
        // The inner scope ends the presentation manager's life before the screen is uninstalled,
        // and the global pointer to it is cleared just before that.
        PegPresentationManager root(screen.getRect());
        PegThing::setPresentation(&root);
        // An empty drawing pass clears whatever is already marked invalid. With the count at 0,
        // the full-screen rectangle found afterwards can only come from releaseAllBitmaps.
        screen.beginDraw();
        screen.endDraw();
        ASSERT_EQ(screen.getInvalidCount(), 0);
        bitmapCache().releaseAllBitmaps();
        EXPECT_EQ(screen.getInvalidRect(), screen.getRect());
        PegThing::setPresentation(nullptr);
    }
    PegThing::setScreen(nullptr);
}

// This is a plain test without the fixture, so no factory is installed; the fixture resets the
// global pointer after each of its own tests. The lookup still returns a usable provider, just one
// without a bitmap.
TEST(UIFLoadableBitmapNoFactory, withoutAFactory_thereIsNoBitmap)
{
    IUIFBitmapProvider* p = getBitmapProvider("test_nofactory");
    p->retain();
    EXPECT_EQ(p->bitmap(), nullptr);
    p->release();
}

}  // namespace
