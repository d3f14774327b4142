// The lettering groups of a combination as a table: each pattern's type, the group marker before it, the next pattern the walk goes to and whether the group breaks after it.
#pragma once

#include <cstdint>
#include <vector>

namespace USP {

class AElement;

// Patterns of type 31 and 32 are letters (32 the last letter of a group),
// 35 marks the start of a group; a pattern without a type counts as -1.
// Every question the command walk asks about the groups is answered from
// the table in constant time, whatever the letters that follow: the table
// is made once, in one pass over the patterns, when the combination changes.
class CPatternGroups {
public:
    static constexpr std::int32_t kLetter = 31;
    static constexpr std::int32_t kLastLetter = 32;
    static constexpr std::int32_t kGroupMarker = 35;

    CPatternGroups() = default;
    explicit CPatternGroups(std::vector<std::int32_t> types);

    // The own `SEW_PATTERN_TYPE` of each pattern of `root` (-1 without one).
    static std::vector<std::int32_t> typesOf(const AElement* root);

    std::int32_t count() const { return static_cast<std::int32_t>(myTypes.size()); }
    // -1 outside the combination.
    std::int32_t type(std::int32_t pattern) const;
    // The pattern after the last marker before `pattern`, or 0.
    std::int32_t afterMarkerBefore(std::int32_t pattern) const;
    // The last marker at or before `pattern`, -1 when there is none.
    std::int32_t markerAtOrBefore(std::int32_t pattern) const;
    // Whether every pattern after `pattern` up to the next marker is a
    // letter of type 31 (the last pattern is always the last of its group).
    bool isLastOfGroup(std::int32_t pattern) const;
    // The lettering search from the pattern after `pattern` (after the last
    // pattern: the one after the last marker before it, or 0): the first
    // ordinary pattern, or letter when `skipLetters` is false; a marker
    // leads on after the marker before it. -1 when the search comes back to
    // where it began, or starts outside the combination.
    std::int32_t nextLettering(std::int32_t pattern, bool skipLetters) const;
    // Whether the lettering group breaks after `pattern`: the search without
    // skipping finds the last letter (type 32), directly or over letters of
    // type 31 that lie further on.
    bool breaksAfter(std::int32_t pattern) const;

private:
    // The pattern the search starts at, after `pattern`.
    std::int32_t following(std::int32_t pattern) const;
    // The search's answer from each pattern, -1 for none.
    std::vector<std::int32_t> resolveSearch(bool skipLetters) const;

    std::vector<std::int32_t> myTypes;
    std::vector<std::int32_t> myMarkerAtOrBefore;
    // The first pattern at or after each index that is not of type 31;
    // the pattern count when there is none (one entry more than patterns).
    std::vector<std::int32_t> myNextNonLetter;
    std::vector<std::int32_t> mySearchSkipping;
    std::vector<std::int32_t> mySearchAll;
    std::vector<bool> myBreaks;
};

}  // namespace USP
