/*
 * Answers questions about a library by scanning its vectors on each call, without caching, so the
 * results follow later changes to stitches and patterns.
 */
#include "StitchLibrary.h"

#include <algorithm>

namespace stitchgen {

bool SPattern::has(const std::string& feature) const
{
    return std::find(features.begin(), features.end(), feature) != features.end();
}

// Searches from the end because trailing segments may be empty; a pattern without stitches starts
// at 0.
double SPattern::startX() const
{
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        if (!segment->stitches.empty()) {
            return segment->stitches.back().x;
        }
    }
    return 0.0;
}

// Beginning at startX gives a pattern without stitches 0 here and in maxX, hence a width of 0.
double SPattern::minX() const
{
    double lowest = startX();
    for (const SSegment& segment : segments) {
        for (const SStitch& stitch : segment.stitches) {
            lowest = std::min(lowest, stitch.x);
        }
    }
    return lowest;
}

double SPattern::maxX() const
{
    double highest = startX();
    for (const SSegment& segment : segments) {
        for (const SStitch& stitch : segment.stitches) {
            highest = std::max(highest, stitch.x);
        }
    }
    return highest;
}

// The pointers lead into the library's own vector and hold only until it changes.
std::vector<const SPattern*> SLibrary::patternsIn(const std::string& category, const std::string& folder) const
{
    std::vector<const SPattern*> found;
    for (const SPattern& pattern : patterns) {
        if (pattern.category == category && pattern.folder == folder) {
            found.push_back(&pattern);
        }
    }
    return found;
}

// Null when no category has the name.
const SCategory* SLibrary::findCategory(const std::string& name) const
{
    for (const SCategory& category : categories) {
        if (category.name == name) {
            return &category;
        }
    }
    return nullptr;
}

}  // namespace stitchgen
