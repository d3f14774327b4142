/*
 * Answers questions about lettering groups from tables that the constructor derives from the
 * pattern types. The tables build on each other: the searches need the marker table, and the
 * breaks need the finished search without skipping. After construction the methods just read them,
 * so a changed combination needs a new object.
 */
#include "USP/CPatternGroups.h"

#include "USPModel/AElement.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace USP {

namespace {

constexpr std::int32_t kNone = -1;

bool isLetter(std::int32_t type)
{
    return type == CPatternGroups::kLetter || type == CPatternGroups::kLastLetter;
}

}  // namespace

CPatternGroups::CPatternGroups(std::vector<std::int32_t> types) : myTypes(std::move(types))
{
    const std::int32_t patterns = count();
    const auto size = static_cast<std::size_t>(patterns);
    myMarkerAtOrBefore.resize(size);
    std::int32_t marker = kNone;
    for (std::int32_t index = 0; index < patterns; ++index) {
        if (myTypes[static_cast<std::size_t>(index)] == kGroupMarker) {
            marker = index;
        }
        // For the types 35, 31, 4, 35, 4 the entries are 0, 0, 0, 3, 3: a marker counts as its
        // own.
        myMarkerAtOrBefore[static_cast<std::size_t>(index)] = marker;
    }
    myNextNonLetter.resize(size + 1);
    // The extra entry stands for the end, so the step to at + 1 below also works for the last
    // pattern.
    myNextNonLetter[size] = patterns;
    for (std::int32_t index = patterns - 1; index >= 0; --index) {
        const auto at = static_cast<std::size_t>(index);
        // Type 32 ends the run here just as an ordinary pattern does. The types 35, 31, 31, 32
        // give 0, 3, 3, 3 and the end entry 4.
        myNextNonLetter[at] = myTypes[at] == kLetter ? myNextNonLetter[at + 1] : index;
    }
    mySearchSkipping = resolveSearch(true);
    mySearchAll = resolveSearch(false);
    // A break over letters of type 31 looks further on only, so the table
    // fills from the end.
    myBreaks.resize(size);
    for (std::int32_t index = patterns - 1; index >= 0; --index) {
        myBreaks[static_cast<std::size_t>(index)] = breaksAfter(index);
    }
}

std::vector<std::int32_t> CPatternGroups::typesOf(const AElement* root)
{
    std::vector<std::int32_t> types;
    const std::int32_t patterns = root != nullptr ? root->getChildCount() : 0;
    types.reserve(static_cast<std::size_t>(std::max(patterns, 0)));
    for (std::int32_t index = 0; index < patterns; ++index) {
        const AElement* pattern = root->getChild(index);
        const PARI::CParameterRef type =
            pattern != nullptr ? pattern->findOwnParameter(Param::SEW_PATTERN_TYPE) : PARI::CParameterRef();
        // A missing child, parameter or scalar value still adds an entry, so that places in the
        // list match child indexes.
        const bool held = type && type->getValue() != nullptr && type->getValue()->isScalar();
        types.push_back(held ? type->getValue()->getLong() : kNone);
    }
    return types;
}

std::int32_t CPatternGroups::type(std::int32_t pattern) const
{
    return pattern >= 0 && pattern < count() ? myTypes[static_cast<std::size_t>(pattern)] : kNone;
}

std::int32_t CPatternGroups::markerAtOrBefore(std::int32_t pattern) const
{
    if (pattern < 0 || count() == 0) {
        return kNone;
    }
    // A pattern past the end is treated as the last one.
    return myMarkerAtOrBefore[static_cast<std::size_t>(std::min(pattern, count() - 1))];
}

std::int32_t CPatternGroups::afterMarkerBefore(std::int32_t pattern) const
{
    // Looking from pattern - 1 leaves out a marker at the pattern itself. With markers at 0 and 5,
    // pattern 5 gives 1 and pattern 6 gives 6. Without a marker, -1 + 1 gives the first pattern.
    return markerAtOrBefore(pattern - 1) + 1;
}

bool CPatternGroups::isLastOfGroup(std::int32_t pattern) const
{
    const std::int32_t from = pattern + 1;
    if (from >= count()) {
        return true;
    }
    if (from < 0) {
        // Before the combination there is no letter to follow.
        return false;
    }
    const std::int32_t next = myNextNonLetter[static_cast<std::size_t>(from)];
    return next == count() || type(next) == kGroupMarker;
}

std::int32_t CPatternGroups::following(std::int32_t pattern) const
{
    // The last pattern leads back into its own group: with 6 patterns and the last marker at 3,
    // pattern 5 is followed by 4.
    return pattern + 1 < count() ? pattern + 1 : afterMarkerBefore(pattern);
}

std::int32_t CPatternGroups::nextLettering(std::int32_t pattern, bool skipLetters) const
{
    const std::int32_t start = following(pattern);
    // In an empty combination the start is 0, which this check also turns away.
    if (start < 0 || start >= count()) {
        return kNone;
    }
    const std::vector<std::int32_t>& search = skipLetters ? mySearchSkipping : mySearchAll;
    return search[static_cast<std::size_t>(start)];
}

bool CPatternGroups::breaksAfter(std::int32_t pattern) const
{
    const std::int32_t next = nextLettering(pattern, false);
    if (next == kNone) {
        return false;
    }
    const std::int32_t found = type(next);
    // For the types 35, 31, 31, 32 pattern 2 finds the last letter directly, patterns 1 and 0 take
    // their answer from the entry after them, and pattern 3 leads back to 1 and gives false.
    // Without the test for a later pattern, such a way back would read an entry that is not filled
    // yet.
    if (found == kLetter && next != count() - 1) {
        // Each step moves one pattern on: the entry further on is known.
        return next > pattern && myBreaks[static_cast<std::size_t>(next)];
    }
    return found == kLastLetter;
}

// The search moves from pattern to pattern by a rule of each pattern's own,
// so each pattern leads to one answer: the first pattern the search stops
// at, or none when it runs into a circle (a group of letters only, markers
// that lead back). Each path is followed once; every pattern on it takes its
// answer.
std::vector<std::int32_t> CPatternGroups::resolveSearch(bool skipLetters) const
{
    // Both marks lie below -1, so they cannot be mistaken for an index or for the answer "none".
    constexpr std::int32_t kUnknown = -2;
    constexpr std::int32_t kOnPath = -3;
    const std::int32_t patterns = count();
    std::vector<std::int32_t> answers(static_cast<std::size_t>(patterns), kUnknown);
    std::vector<std::int32_t> path;
    for (std::int32_t first = 0; first < patterns; ++first) {
        std::int32_t index = first;
        std::int32_t answer = kNone;
        for (;;) {
            std::int32_t& known = answers[static_cast<std::size_t>(index)];
            // Coming back to a pattern of the current path means a circle, and the answer stays
            // -1. Marks of earlier paths cannot be met, because each path is settled before the
            // next begins.
            if (known == kOnPath) {
                break;
            }
            if (known != kUnknown) {
                answer = known;
                break;
            }
            const std::int32_t found = type(index);
            if (found == kGroupMarker) {
                known = kOnPath;
                path.push_back(index);
                // A marker with none before it leads to pattern 0. If it is pattern 0 itself, it
                // meets its own mark and gets -1.
                index = afterMarkerBefore(index);
            } else if (skipLetters && isLetter(found)) {
                known = kOnPath;
                path.push_back(index);
                index = following(index);
            } else {
                // An ordinary pattern, also one without a type, is its own answer, and so is a
                // letter when letters are not skipped.
                known = index;
                answer = index;
                break;
            }
        }
        for (const std::int32_t visited : path) {
            answers[static_cast<std::size_t>(visited)] = answer;
        }
        path.clear();
    }
    return answers;
}

}  // namespace USP
