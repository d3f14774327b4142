// The needle points of a stitch pattern read from its element-tree text, and the small picture they draw: the
// picture of a pattern button. Plain data and the kit's pixels only, so that the resource generator draws the shipped
// patterns with it at build time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace UICSew {

class CStitchOutline {
public:
    // A needle point in micrometres: x across the needle swing, y along the feed.
    struct SPoint {
        std::int32_t x{0};
        std::int32_t y{0};
    };
    // A picture larger than this or a pattern of more steps is not drawn.
    static constexpr int kMaxSide = 512;
    static constexpr std::size_t kMaxPoints = 20000;
    // The top rows of a letter's picture that the tiles showing letters keep for its number: they write it in the
    // medium font (14 rows high) two rows from their top, and a 48 x 48 picture is centred on a tile of 54 x 64.
    static constexpr int kLetterNumberRows = 10;

    // The needle points of the first pattern of an element tree in its text form (the "ElementTreePacker" of a
    // pattern file): each action's X and Y are the step from the point before, in millimetres; a segment is walked
    // as often as the picture needs to show the pattern's course (at least twice, more for a short one). Empty for
    // a text that holds no action. A letter is walked once.
    static std::vector<SPoint> fromElementTree(std::string_view text);
    // Whether the first pattern of an element tree is a letter of an alphabet: its own properties give its character
    // code (`SEW_PATTERN_ASCII_VALUE`).
    static bool isLetter(std::string_view text);

    // The points drawn into a picture of `width` x `height` (0xRRGGBB, rows top-down): the seam runs down the
    // picture from the top, scaled to fit with a margin, in the thread's colour with the needle points marked; the
    // rest is white, the colour the screens leave out of a thumbnail. Empty for a size outside 1 to `kMaxSide` or
    // fewer than two points.
    static std::vector<std::uint32_t> draw(const std::vector<SPoint>& points, int width, int height);
    // A letter's points drawn as the letter reads: a letter is sewn with its height across the needle swing (up is
    // +x) and its run along the feed (+y), so it is turned upright, its run to the right, and fitted below the top
    // `clearTop` rows, which the tiles that show letters keep for the letter's number. It is drawn from its first
    // stitch, on the baseline; its last straight run, which the sewing needs to reach the next letter's start, is no
    // part of its shape and is left out. In a letter sewn in short stitches (its median stitch at most 1.25 mm), a
    // stitch much longer (above 1.25 mm and at least 1.4 times the median) carries the thread from one stroke to
    // another, as the needle climbs from the baseline to a bar above it or runs along the baseline to a stem further
    // in: it is left out too. Every letter is drawn to one scale, the needle's whole swing high, so that small letters
    // stand smaller than capitals and descenders reach below the baseline. Empty as `draw`, and for a `clearTop` that
    // leaves no room.
    static std::vector<std::uint32_t> drawLetter(const std::vector<SPoint>& points, int width, int height,
                                                 int clearTop);
    // The square picture of side `side` of the first pattern of an element tree, as a pattern's button shows it: a
    // letter (`isLetter`) upright below the rows its tile's number takes (`drawLetter`), any other pattern as a seam
    // (`draw`). The shipped patterns and those read from a stick are drawn by it alike.
    static std::vector<std::uint32_t> drawPattern(std::string_view text, int side);

private:
    // The points drawn as they are, fitted into the rows below `clearTop` together with the points of `frame`, which
    // are not drawn; a stitch that `carries` marks (the one from point i to point i + 1) is left out, and so is a
    // needle point of no stitch drawn.
    static std::vector<std::uint32_t> drawBelow(const std::vector<SPoint>& points, const std::vector<bool>& carries,
                                                int width, int height, int clearTop, std::span<const SPoint> frame);
};

}  // namespace UICSew
