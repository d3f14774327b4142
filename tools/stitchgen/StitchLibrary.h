// The stitch library as its definitions give it: categories, their folders and patterns, each pattern's segments
// with their stitches (needle position across and feed along, in mm) and the properties its kind asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stitchgen {

// The machine's ranges: the needle swings within +-kNeedleRangeMm, the feed moves at most kFeedRangeMm per stitch
// forward or back.
inline constexpr double kNeedleRangeMm = 4.5;
inline constexpr double kFeedRangeMm = 6.0;
static_assert(kNeedleRangeMm > 0.0 && kFeedRangeMm > 0.0);

// One stitch: where the needle goes in across the seam, and how far the fabric is fed before it.
struct SStitch {
    double x{0.0};
    double feed{0.0};
};

struct SSegment {
    std::string title;
    // Sewn again and again until the operator asks for the next segment (the reverse key).
    bool untilChange{false};
    // Sewn once, even where the segments around it are sewn until the operator ends them.
    bool once{false};
    std::vector<SStitch> stitches;
};

// The character kinds of an alphabet's letters, as the stitch selection's character bar filters them.
enum class ECharacterKind : std::int32_t { kUpper = 1, kLower = 2, kDigit = 3, kSign = 4 };

struct SCharacter {
    std::int32_t code{0};
    ECharacterKind kind{ECharacterKind::kUpper};
};

struct SPattern {
    std::int32_t number{0};
    std::string title;
    std::string family;
    // The storage device (the stitch category) and the folder in it; empty: the category's own list.
    std::string category;
    std::string folder;
    // Where it was defined, for messages.
    std::string source;
    std::string foot;
    std::string alternativeFeet;
    std::optional<double> tension;
    std::optional<std::int32_t> maxSpeed;
    // The stitch width and length the user may set, in mm; none: the design's own alone.
    std::optional<std::pair<double, double>> widthRange;
    std::optional<std::pair<double, double>> lengthRange;
    // The functions the pattern offers (see `kFeatureNames`).
    std::vector<std::string> features;
    std::optional<SCharacter> character;
    std::vector<SSegment> segments;

    bool has(const std::string& feature) const;
    // Where the needle stands before the first stitch: where the last one went in, so that a repeat joins on.
    double startX() const;
    // The needle's extent over all stitches (the start included).
    double minX() const;
    double maxX() const;
};

// The functions a pattern may offer, as the definitions name them.
inline const std::vector<std::string>& featureNames()
{
    static const std::vector<std::string> names = {"mirror",     "repeat", "securing",   "balance",
                                                   "elongation", "triple", "buttonhole", "alphabet"};
    return names;
}

struct SFolder {
    std::string name;
    // The catalog list of the folder's entries.
    std::int32_t listId{0};
};

// The categories the definitions fill, in their storage order, with the catalog lists the machine's storage keeps
// for them.
struct SCategory {
    std::string name;
    std::int32_t listId{0};
    std::vector<SFolder> folders;
};

struct SLibrary {
    std::vector<SCategory> categories;
    std::vector<SPattern> patterns;

    // The patterns of `category` in `folder` (empty: the category's own list), in definition order.
    std::vector<const SPattern*> patternsIn(const std::string& category, const std::string& folder) const;
    const SCategory* findCategory(const std::string& name) const;
};

// The sewing categories and the catalog lists of their storage devices.
struct SCategoryList {
    const char* name;
    std::int32_t listId;
};
inline constexpr SCategoryList kCategoryLists[] = {
    {"SewAlphabets", 3}, {"Buttonhole", 4}, {"Decorative", 5}, {"Quilt", 6}, {"Practical", 7}};
// The first list id that folders inside the categories take (the machine's own lists end before it).
inline constexpr std::int32_t kFirstFolderListId = 17;

}  // namespace stitchgen
