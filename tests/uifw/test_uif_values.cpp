// The toolkit's colour and placement records and the small-object allocator.
#include "UIF/CSmallObjectAllocator.h"
#include "UIF/CUIFColor.h"
#include "UIF/CUIFPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using UIF::CUIFColor;
using UIF::CUIFPlacement;

// Widens the three bytes to int, so that a failed comparison prints numbers instead of characters
// and the result compares directly with a vector of int. It reads through getRgb, so a colour
// marked unused comes back as black.
std::vector<int> rgb(const CUIFColor& colour)
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    colour.getRgb(r, g, b);
    return {r, g, b};
}

// Full green and blue with red at 0 or at 128 are replaced on the way in, by the constructor and
// by setRgb alike, so a getter never gives the key colour back. The match is exact: blue at 254
// instead of 255 is enough to keep the colour as given.
TEST(UIFColor, keyColours_areStoredAsTheToolkitsCyan_othersStay)
{
    EXPECT_EQ(rgb(CUIFColor(0, 255, 255, 0)), (std::vector<int>{160, 240, 245}));
    EXPECT_EQ(rgb(CUIFColor(128, 255, 255, 9)), (std::vector<int>{160, 240, 245}));
    EXPECT_EQ(rgb(CUIFColor(0, 255, 254, 0)), (std::vector<int>{0, 255, 254}));
    CUIFColor set;
    set.setRgb(0, 255, 255);
    EXPECT_EQ(rgb(set), (std::vector<int>{160, 240, 245}));
}

TEST(UIFColor, alphaAndRgbAreSetApart_unusedReadsBlack)
{
    CUIFColor colour;
    EXPECT_FALSE(colour.isDefined());
    colour.setRgb(1, 2, 3);
    colour.setAlpha(200);
    EXPECT_EQ(rgb(colour), (std::vector<int>{1, 2, 3}));
    colour.setRgb(4, 5, 6);
    EXPECT_EQ(colour.alpha(), 200);
    // Unused and undefined are separate states: switching off use makes getRgb answer black, while
    // isDefined stays true from the earlier setters.
    colour.setUsed(false);
    EXPECT_EQ(rgb(colour), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(colour.isDefined());
    // The three channels are summed and the limit itself does not count as bright: 200 + 200 + 50
    // = 450 fails, one more in blue passes.
    EXPECT_FALSE(CUIFColor(200, 200, 50, 0).isBright()) << "450 is not above 450";
    EXPECT_TRUE(CUIFColor(200, 200, 51, 0).isBright());
    // 98 is 0x62, repeated in the three low bytes; the top byte stays zero.
    EXPECT_EQ(CUIFColor::grey98().value(), 0x00626262u);
}

// Mode 7 has no flags of its own and falls back to those of mode 0. Each case starts with a fresh
// colour, so no flag can carry over from the case before.
TEST(UIFColor, blendModes_giveTheKitsBrushFlags)
{
    const std::pair<int, int> cases[] = {{0, 0x01}, {1, 0x21}, {2, 0x11}, {7, 0x01}};
    for (const auto& [mode, flags] : cases) {
        CUIFColor colour;
        colour.setBlendMode(mode);
        EXPECT_EQ(colour.blendFlags(), flags) << mode;
        EXPECT_TRUE(colour.isUsed());
    }
}

// Both directions stop at the ends of the channel range instead of wrapping round: 100 raised by
// 500 ends at 255, and 200 lowered by 500 ends at 0.
TEST(UIFColor, changeLightness_movesTowardsWhiteOrBlack_andKeepsAlpha)
{
    CUIFColor grey(100, 100, 100, 77);
    grey.changeLightness(500);
    EXPECT_EQ(rgb(grey), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(grey.alpha(), 77);
    CUIFColor red(200, 0, 0, 0);
    red.changeLightness(-500);
    EXPECT_EQ(rgb(red), (std::vector<int>{0, 0, 0}));
}

// In the tables mode 0 places at the left or top, 1 in the centre and 2 at the right or bottom. At
// an edge the offset moves the item inwards: hMode 2 with offset 5 ends a 20 wide item at 99 - 5 =
// 94.
struct SPlaceCase {
    int hMode;
    int hOffset;
    int vMode;
    int vOffset;
    bool cut;
    PegRect item;
    PegRect remaining;
};

// Rectangles include their last pixel, so 0 to 99 is 100 wide and a centred width of 20 gives (100
// - 20) / 2 = 40 to 59. A cut along the horizontal side takes precedence over the vertical one and
// keeps the full height. The rest begins on the item's own edge, not one past it: an item ending
// at 22 leaves 22 to 99.
TEST(UIFPlacement, tableOfPlacesAndCuts)
{
    const PegRect rect(0, 0, 99, 49);
    const SPlaceCase cases[] = {
        {1, 0, 1, 0, true, PegRect(40, 20, 59, 29), PegRect(59, 29, 99, 49)},
        {2, 5, 1, 0, true, PegRect(75, 20, 94, 29), PegRect(0, 0, 75, 49)},
        {0, 3, 0, 2, true, PegRect(3, 2, 22, 11), PegRect(22, 0, 99, 49)},
        {1, 0, 2, 0, true, PegRect(40, 40, 59, 49), PegRect(0, 0, 99, 40)},
        {1, 0, 0, 0, true, PegRect(40, 0, 59, 9), PegRect(0, 9, 99, 49)},
        {0, 0, 0, 0, false, PegRect(0, 0, 19, 9), rect},
    };
    for (const SPlaceCase& c : cases) {
        CUIFPlacement placement;
        placement.set(c.hMode, static_cast<std::int16_t>(c.hOffset), c.vMode, static_cast<std::int16_t>(c.vOffset),
                      c.cut);
        // Starts as the whole rectangle, which is what the row without the cut flag must still
        // find afterwards.
        PegRect remaining = rect;
        EXPECT_EQ(placement.place(rect, 20, 10, &remaining), c.item) << c.hMode << "/" << c.vMode;
        EXPECT_EQ(remaining, c.remaining) << c.hMode << "/" << c.vMode;
    }
    EXPECT_EQ(CUIFPlacement().place(rect, 20, 10), PegRect(40, 20, 59, 29)) << "default: centred";
}

// What a picture leaves the items after it: what `place` cuts, but a picture centred both ways (offset or not) cuts
// nothing, and one without the cut flag leaves the whole.
TEST(UIFPlacement, pictureRest_isTheCutPart_butACentredPictureLeavesTheWhole)
{
    const PegRect rect(0, 0, 99, 49);
    const SPlaceCase cases[] = {
        {1, 0, 1, 0, true, PegRect(), rect},
        {1, -4, 1, 3, true, PegRect(), rect},
        {0, 3, 1, 0, true, PegRect(), PegRect(22, 0, 99, 49)},
        {2, 5, 1, 0, true, PegRect(), PegRect(0, 0, 75, 49)},
        {1, 0, 0, 0, true, PegRect(), PegRect(0, 9, 99, 49)},
        {1, 0, 2, 0, true, PegRect(), PegRect(0, 0, 99, 40)},
        {0, 0, 0, 0, false, PegRect(), rect},
    };
    // The item column is not read here, hence its empty rectangles. The first row shows the
    // difference from place, which would leave 59, 29, 99, 49 for the same settings.
    for (const SPlaceCase& c : cases) {
        CUIFPlacement placement;
        placement.set(c.hMode, static_cast<std::int16_t>(c.hOffset), c.vMode, static_cast<std::int16_t>(c.vOffset),
                      c.cut);
        EXPECT_EQ(placement.pictureRest(rect, 20, 10), c.remaining) << c.hMode << "/" << c.vMode;
    }
}

// A chunk holds 255 blocks, so the 256th allocation is the one that opens a second chunk.
TEST(SmallObjectAllocator, chunksOpenAndCloseAtTheirEdges)
{
    UIF::CFixedAllocator fixed(16);
    std::vector<void*> blocks;
    for (int i = 0; i < 255; ++i) {
        blocks.push_back(fixed.allocate());
    }
    EXPECT_EQ(fixed.getChunkCount(), 1U);
    blocks.push_back(fixed.allocate());
    EXPECT_EQ(fixed.getChunkCount(), 2U);
    // The second chunk's only block goes: the chunk stays (the first is in use).
    ASSERT_TRUE(fixed.release(blocks.back()));
    blocks.pop_back();
    EXPECT_EQ(fixed.getChunkCount(), 2U);
    // Released in any order and taken again: no new chunk.
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        ASSERT_TRUE(fixed.release(blocks[i]));
    }
    // Refills exactly the slots released above, indexes 0, 2, up to 254. Every pointer in the
    // vector is then live once, which the final loop needs to release each block a single time.
    for (std::size_t i = 0; i < blocks.size(); i += 2) {
        blocks[i] = fixed.allocate();
    }
    EXPECT_EQ(fixed.getChunkCount(), 2U);
    for (void* block : blocks) {
        ASSERT_TRUE(fixed.release(block));
    }
    EXPECT_EQ(fixed.getChunkCount(), 1U) << "one empty chunk stays";
}

// 64 bytes is the largest size served by a fixed allocator. Release takes the size again, so it
// must be given the same size as the allocation.
TEST(SmallObjectAllocator, objectsAbove64Bytes_neverTouchTheFixedAllocators)
{
    UIF::CSmallObjectAllocator& allocator = UIF::CSmallObjectAllocator::instance();
    void* large = allocator.allocate(65);
    EXPECT_EQ(allocator.findFixed(65), nullptr);
    allocator.release(large, 65);
    void* small = allocator.allocate(24);
    EXPECT_NE(allocator.findFixed(24), nullptr);
    allocator.release(small, 24);
}

// Small objects are made and let go on several threads (a catalog's models
// end on the catalog's thread): each thread gets blocks nobody else holds,
// and every block goes back.
TEST(SmallObjectAllocator, threadsAllocatingAndReleasingTogether_neverShareABlock)
{
    UIF::CSmallObjectAllocator& allocator = UIF::CSmallObjectAllocator::instance();
    constexpr std::size_t kSize = 40;
    constexpr int kRounds = 200;
    constexpr int kBlocks = 150;
    // Each thread writes only its own element, and the test reads both after the join, so the
    // flags need no lock.
    bool clean[2] = {true, true};
    auto churn = [&](int thread) {
        std::vector<std::uint8_t*> blocks;
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kBlocks; ++i) {
                auto* block = static_cast<std::uint8_t*>(allocator.allocate(kSize));
                // Marks the block with the thread's own value, 1 or 2. If the other thread were
                // given the same block, its value would show up in the count below.
                std::fill(block, block + kSize, static_cast<std::uint8_t>(thread + 1));
                blocks.push_back(block);
            }
            for (std::uint8_t* block : blocks) {
                if (std::count(block + 1, block + kSize, static_cast<std::uint8_t>(thread + 1)) != kSize - 1) {
                    clean[thread] = false;
                }
                allocator.release(block, kSize);
            }
            blocks.clear();
        }
    };
    std::thread other(churn, 1);
    churn(0);
    other.join();
    EXPECT_TRUE(clean[0]);
    EXPECT_TRUE(clean[1]);
}

}  // namespace
