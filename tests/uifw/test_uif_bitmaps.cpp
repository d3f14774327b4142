// Bitmap streams: the raw "peg" form, PNG/GIF/BMP files behind their tags, the exports and the streamed provider.
#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFBitmapStream.h"
#include "UIF/IUIFBitmapProvider.h"

#include "OSSLinux/COSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "kit/PegPng.h"

#include "CLockedTraceRecorder.h"
#include "CTestBitmapFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using UIF::CUIFBitmapStream;
using UIF::CUIFStreamedBitmapProvider;
using uifwtest::Bytes;
using uifwtest::pegStream;

// Hands back the decoded bitmap with its ownership, or null when the stream is refused. The tests
// below leave the last two arguments at their defaults, so a transparent colour they find comes
// from the stream's form itself.
std::unique_ptr<PegOwnedBitmap> decode(const Bytes& bytes, bool useTransparent = false, PegColor colour = 0xFFFFFF)
{
    return CUIFBitmapStream::decode(bytes.data(), bytes.size(), useTransparent, colour);
}

TEST(UIFBitmapStream, pegPixelsWidenToTrueColour_whiteOfTheSourceIsTransparent)
{
    struct Case {
        std::uint8_t depth;
        Bytes pixels;
        std::vector<PegColor> expected;
        PegColor transparent;
    };
    // Low bits are left at zero when a channel widens. 8 bits split 3-3-2, so 0xFF gives 7 << 5 =
    // 224 twice and 3 << 6 = 192. 16 bits split 5-6-5 with the high byte first: 0xF81F gives 31 <<
    // 3 = 248, 0, 248. The 24-bit bytes run red, green, blue, the 32-bit ones blue, green, red and
    // a fourth byte that does not reach the colour.
    const Case cases[] = {
        {8, {0xFF, 0x00}, {pegRgb(224, 224, 192), pegRgb(0, 0, 0)}, pegRgb(224, 224, 192)},
        {16, {0xF8, 0x1F, 0xFF, 0xFF}, {pegRgb(248, 0, 248), pegRgb(248, 252, 248)}, pegRgb(248, 252, 248)},
        {24, {1, 2, 3, 255, 255, 255}, {pegRgb(1, 2, 3), pegRgb(255, 255, 255)}, pegRgb(255, 255, 255)},
        {32, {3, 2, 1, 0, 0xFF, 0xFF, 0xFF, 0}, {pegRgb(1, 2, 3), pegRgb(255, 255, 255)}, pegRgb(255, 255, 255)},
        // Any other depth is read as 8 bits.
        {5, {0x00, 0xFF}, {pegRgb(0, 0, 0), pegRgb(224, 224, 192)}, pegRgb(224, 224, 192)},
    };
    for (const Case& c : cases) {
        auto bitmap = decode(pegStream(c.depth, 2, 1, c.pixels));
        ASSERT_NE(bitmap, nullptr) << int(c.depth);
        const PegBitmap& b = bitmap->bitmap();
        EXPECT_EQ(b.bitsPerPixel, 32);
        EXPECT_TRUE(b.hasTransparency());
        // The transparent colour is the widened form of the source's white, so at 8 bits it is
        // (224, 224, 192). Compared with plain 0xFFFFFF, no pixel of the 8 or 16 bit cases would
        // match.
        EXPECT_EQ(b.transparentColor, c.transparent) << int(c.depth);
        EXPECT_EQ(std::vector<PegColor>(b.pixels, b.pixels + 2), c.expected) << int(c.depth);
    }
}

TEST(UIFBitmapStream, badStreams_decodeToNothing)
{
    // Each entry fails at another point: no tag, an unknown tag, too few pixels, no width, or a
    // known tag before a damaged file. The 0xFFFF x 0xFFFF stream would need 8,589,672,450 bytes,
    // a number that does not fit in 32 bits.
    const Bytes cases[] = {
        {},
        {'p', 'e', 'g'},
        {'x', 'y', 'z', 1, 2, 3},
        pegStream(32, 2, 2, {1, 2, 3, 4}),      // pixels missing
        pegStream(16, 0xFFFF, 0xFFFF, {1, 2}),  // claims far more than it holds
        pegStream(8, 0, 5, {}),
        {'p', 'n', 'g', 0x89, 'P', 'N', 'G', 1, 2},
        {'g', 'i', 'f', 'G', 'I', 'F', '8', '9', 'a'},
        {'b', 'm', 'p', 'B', 'M', 0, 0},
    };
    for (const Bytes& bytes : cases) {
        EXPECT_EQ(decode(bytes), nullptr) << bytes.size();
    }
    // A BMP header claiming 5000 x 5000 pixels is refused before anything is allocated.
    Bytes huge{'b', 'm', 'p', 'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0, 40, 0, 0, 0};
    // Width and height are little-endian: 0x88, 0x13 is 0x1388 = 5000. One plane and 24 bits per
    // pixel follow.
    huge.insert(huge.end(), {0x88, 0x13, 0, 0, 0x88, 0x13, 0, 0, 1, 0, 24, 0});
    // Fills the header up to its 54 bytes behind the three tag bytes, so that it is not simply cut
    // short.
    huge.resize(3 + 54, 0);
    EXPECT_EQ(decode(huge), nullptr);
}

TEST(UIFBitmapStream, pegExport_readsBackEqual)
{
    PegOwnedBitmap source(2, 2, false);
    // White is among the pixels on purpose: a decoded peg bitmap declares white transparent, and
    // the pixel's value must still come back unchanged.
    const PegColor pixels[] = {pegRgb(1, 2, 3), pegRgb(255, 255, 255), pegRgb(0, 128, 0), pegRgb(9, 8, 7)};
    // Copies sizeof pixels bytes unchecked, so the array must hold exactly width x height colours,
    // here 4.
    std::memcpy(source.bitmap().pixels, pixels, sizeof pixels);
    const Bytes bytes = CUIFBitmapStream::encodeBitmapAsPeg(source.bitmap());
    // Pins the size of the exported form, tag and header included. A change of the header or of
    // the pixel depth shows here, even if the decoder was changed along with it.
    EXPECT_EQ(bytes.size(), 29u);
    auto back = decode(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->bitmap().width, 2);
    EXPECT_EQ(back->bitmap().height, 2);
    EXPECT_EQ(std::vector<PegColor>(back->bitmap().pixels, back->bitmap().pixels + 4),
              std::vector<PegColor>(pixels, pixels + 4));
}

TEST(UIFBitmapStream, bmpExport_padsRowsAndStoresThemBottomUp_andDecodesBack)
{
    PegOwnedBitmap source(3, 1, false);
    const PegColor pixels[] = {pegRgb(10, 20, 30), pegRgb(40, 50, 60), pegRgb(70, 80, 90)};
    std::memcpy(source.bitmap().pixels, pixels, sizeof pixels);
    const Bytes bytes = CUIFBitmapStream::encodeBitmapAsBmp(source.bitmap());
    // Three pixels take 9 bytes, and BMP rows are padded to a multiple of 4, hence 12. With the
    // tag and the 54 header bytes that makes 69.
    ASSERT_EQ(bytes.size(), 3u + 54u + 12u);
    EXPECT_EQ(bytes[3], 'B');
    EXPECT_EQ(bytes[4], 'M');
    // Offsets of the BMP header are shifted by 3 because the tag stands before the file.
    EXPECT_EQ(bytes[3 + 28], 24);  // bits per pixel
    // 57 is 3 + 54, the first byte of pixel data.
    const Bytes row(bytes.begin() + 57, bytes.end());
    // BMP stores blue, green, red, so (10, 20, 30) becomes 30, 20, 10. The last three zeros are
    // the padding.
    EXPECT_EQ(row, (Bytes{30, 20, 10, 60, 50, 40, 90, 80, 70, 0, 0, 0}));

    // The two rows differ in colour, so turning the row order on only one of the two ways would
    // swap them here.
    PegOwnedBitmap tall(1, 2, false);
    tall.bitmap().pixels[0] = pegRgb(255, 0, 0);
    tall.bitmap().pixels[1] = pegRgb(0, 0, 255);
    auto back = decode(CUIFBitmapStream::encodeBitmapAsBmp(tall.bitmap()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->bitmap().pixels[0], pegRgb(255, 0, 0));
    EXPECT_EQ(back->bitmap().pixels[1], pegRgb(0, 0, 255));
    // Unlike a peg stream, a BMP gets no transparent colour unless the caller asks for one.
    EXPECT_FALSE(back->bitmap().hasTransparency());
}

TEST(UIFBitmapStream, pngBehindItsTag_takesTheProvidersTransparentColour)
{
    const PegColor pixels[] = {pegRgb(255, 255, 255), pegRgb(1, 2, 3)};
    Bytes bytes{'p', 'n', 'g'};
    const Bytes png = pegEncodePng(pixels, 2, 1, 2);
    bytes.insert(bytes.end(), png.begin(), png.end());
    // The provider is counted by references: it is retained once here and given back with
    // release() at the end, not deleted.
    auto* held = new CUIFStreamedBitmapProvider();
    held->retain();
    CUIFStreamedBitmapProvider& provider = *held;
    // Must be set before the stream is read, since decoding uses it. Index 255 is white in the 332
    // table, so the white first pixel becomes the transparent one.
    provider.setTransparentColorIndex(255);
    ASSERT_TRUE(provider.initFromStream(bytes.data(), bytes.size()));
    const PegBitmap* b = provider.bitmap();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->hasTransparency());
    EXPECT_EQ(b->transparentColor, pegRgb(255, 255, 255));
    EXPECT_EQ(b->pixels[1], pegRgb(1, 2, 3));
    // Two pixels of 4 bytes each, the size after decoding and not that of the PNG file.
    EXPECT_EQ(provider.bitmapSize(), 8u);

    const Bytes broken{'p', 'n', 'g', 1, 2, 3, 4};
    // A failed read also drops the bitmap of the earlier successful one, so the provider does not
    // go on showing an old picture.
    EXPECT_FALSE(provider.initFromStream(broken.data(), broken.size()));
    EXPECT_FALSE(provider.hasBitmap());
    held->release();
}

TEST(UIFBitmapStream, paletteIsThe332Table)
{
    EXPECT_EQ(CUIFBitmapStream::paletteColor(0), pegRgb(0, 0, 0));
    EXPECT_EQ(CUIFBitmapStream::paletteColor(0xFF), pegRgb(0xFF, 0xFF, 0xFF));
    // 0x25 is 001 001 01 in bits: step 1 of red and of green gives 0x22, step 1 of blue 0x44. This
    // table is not the widening of 8-bit peg pixels, where 0xFF becomes (224, 224, 192) and not
    // full white.
    EXPECT_EQ(CUIFBitmapStream::paletteColor(0x25), pegRgb(0x22, 0x22, 0x44));
}

}  // namespace

namespace {

using UIF::bitmapCache;

// A cached provider holding a decoded 1x1 bitmap.
CUIFStreamedBitmapProvider* cachedProvider(const std::string& name)
{
    auto* provider = new CUIFStreamedBitmapProvider(name, true);
    // The reference belongs to the caller, who must release it. Otherwise the entry stays in the
    // shared cache and disturbs the counts of later tests.
    provider->retain();
    const Bytes bytes = pegStream(24, 1, 1, {1, 2, 3});
    provider->initFromStream(bytes.data(), bytes.size());
    return provider;
}

TEST(UIFBitmapCache, freeOne_freesLeastRecentlyUsedFirst)
{
    // Bitmaps an earlier test left decoded go before these.
    while (bitmapCache().freeOne(100)) {
    }
    CUIFStreamedBitmapProvider* a = cachedProvider("test_a");
    CUIFStreamedBitmapProvider* b = cachedProvider("test_b");
    CUIFStreamedBitmapProvider* c = cachedProvider("test_c");
    // Asking for the bitmap counts as a use. The order from oldest to newest was a, b, c and is b,
    // c, a after these two calls.
    c->bitmap();
    a->bitmap();
    EXPECT_TRUE(bitmapCache().freeOne(100));
    EXPECT_FALSE(b->hasBitmap());
    EXPECT_TRUE(bitmapCache().freeOne(100));
    EXPECT_FALSE(c->hasBitmap());
    EXPECT_TRUE(a->hasBitmap());
    EXPECT_TRUE(bitmapCache().freeOne(100));
    EXPECT_FALSE(a->hasBitmap());
    // With no decoded bitmap left, freeOne() reports false, which is also what ends the emptying
    // loop above.
    EXPECT_FALSE(bitmapCache().freeOne(100));
    for (auto* p : {a, b, c}) {
        p->release();
    }
    // The last release takes the entry out of the cache as well, so no name leads to a provider
    // that is gone.
    EXPECT_EQ(bitmapCache().find("test_a"), nullptr);
}

TEST(UIFBitmapCache, duplicateNameIsRefused_emptyNameIsNotFound_releaseAllKeepsEntries)
{
    // The cache is shared by the whole process, so sizes are compared with this start value and
    // not with zero.
    const std::size_t before = bitmapCache().size();
    CUIFStreamedBitmapProvider* first = cachedProvider("test_same");
    CUIFStreamedBitmapProvider* second = cachedProvider("test_same");
    CUIFStreamedBitmapProvider* unnamed = cachedProvider("");
    EXPECT_EQ(bitmapCache().find("test_same"), first);
    EXPECT_EQ(bitmapCache().find(""), nullptr);
    EXPECT_NE(second->bitmap(), nullptr);  // works outside the cache
    second->release();
    // The refused provider has the same name as the cached one. Its release must not remove the
    // entry of the first.
    EXPECT_EQ(bitmapCache().find("test_same"), first);
    // The two are the first provider and the unnamed one, which takes an entry although find("")
    // does not return it.
    EXPECT_EQ(bitmapCache().size(), before + 2);
    bitmapCache().releaseAllBitmaps();
    EXPECT_FALSE(first->hasBitmap());
    EXPECT_FALSE(unnamed->hasBitmap());
    EXPECT_EQ(bitmapCache().size(), before + 2);
    first->release();
    unnamed->release();
    EXPECT_EQ(bitmapCache().size(), before);
}

// The cache's Info lines (a picture added, freed and removed, the pool's
// allocations and frees) come only when the kit's channel traces Info; the
// Warning of a full pool comes at its Warning level as well.
TEST(UIFBitmapCache, infoLinesOnlyWhenInfoIsTraced_theFullPoolsWarningAtWarning)
{
    OSSLinux::COSServiceMGR services;
    paramstest::CLockedTraceRecorder trace;
    // The recorder is a local object, so the earlier controller has to be put back before the test
    // ends.
    TCSI::ITraceController* const previous = TCSI::getTraceController();
    TCSI::setTraceController(&trace);
    const std::int32_t level = TCSI::Channel::UIF.getCurrentLevel();
    // Counts the channel's lines of one level that end with the text. The size is compared first
    // because the subtraction is unsigned and would wrap for a shorter line.
    const auto lines = [&trace](std::int32_t at, const std::string& text) {
        const std::vector<paramstest::SRecordedLine> all = trace.getLines();
        return std::count_if(all.begin(), all.end(), [&](const paramstest::SRecordedLine& line) {
            // The text ends with the line's own (the record's time comes first).
            return line.channelId == TCSI::Channel::UIF.getId() && line.level == at &&
                   line.text.size() >= text.size() &&
                   line.text.compare(line.text.size() - text.size(), text.size(), text) == 0;
        });
    };
    for (const std::int32_t traced : {TCSI::kInfo, TCSI::kWarning}) {
        SCOPED_TRACE(traced);
        TCSI::Channel::UIF.setCurrentLevel(traced);
        // Bitmaps an earlier test left decoded go first.
        while (bitmapCache().freeOne(100)) {
        }
        // Drops the lines that emptying the cache has just written, so the counts below start at
        // zero in both rounds.
        trace.clearLines();
        CUIFStreamedBitmapProvider* provider = cachedProvider("test_traced");
        ASSERT_NE(provider->bitmap(), nullptr);
        // Read while the bitmap is still decoded, because the line written on freeing names this
        // size.
        const std::string size = std::to_string(provider->bitmapSize());
        EXPECT_TRUE(bitmapCache().freeOne(100));
        provider->release();
        // The four kinds give one line each: three at Info, one of them without the number, and
        // the full pool's at Warning.
        for (std::int32_t kind = 0; kind < 4; ++kind) {
            bitmapCache().reportPoolEvent(kind, 4321);
        }
        // A higher level traces more. At kInfo each Info line is expected once, at kWarning not at
        // all.
        const std::ptrdiff_t info = traced >= TCSI::kInfo ? 1 : 0;
        const std::vector<std::string> infoLines = {
            "add bitmap test_traced to cache",      "Free Image: test_traced Size: " + size,
            "remove bitmap test_traced from cache", "BitmapPool: Allocated in pool: 4321",
            "BitmapPool: Deallocated from heap",    "BitmapPool: Deallocated from pool: 4321"};
        for (const std::string& text : infoLines) {
            EXPECT_EQ(lines(TCSI::kInfo, text), info) << text;
        }
        EXPECT_EQ(lines(TCSI::kWarning, "BitmapPool: Allocated in heap: 4321. Pool might be full."), 1);
    }
    TCSI::Channel::UIF.setCurrentLevel(level);
    TCSI::setTraceController(previous);
}

}  // namespace
