// The table of a combination's lettering groups answers as a walk over the patterns would, for every combination of letters, markers and ordinary patterns up to six patterns long.
#include "USP/CPatternGroups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using USP::CPatternGroups;

constexpr std::int32_t kLetter = 31;
constexpr std::int32_t kLastLetter = 32;
constexpr std::int32_t kMarker = 35;

// The rules of the groups, walked pattern by pattern as they are stated.
class CWalkedGroups {
public:
    explicit CWalkedGroups(std::vector<std::int32_t> types) : m_types(std::move(types)) {}

    std::int32_t count() const { return static_cast<std::int32_t>(m_types.size()); }
    std::int32_t type(std::int32_t pattern) const
    {
        return pattern >= 0 && pattern < count() ? m_types[static_cast<std::size_t>(pattern)] : -1;
    }
    std::int32_t afterMarkerBefore(std::int32_t pattern) const
    {
        for (std::int32_t index = pattern - 1; index >= 0; --index) {
            if (type(index) == kMarker) {
                return index + 1;
            }
        }
        return 0;
    }
    std::int32_t markerAtOrBefore(std::int32_t pattern) const
    {
        for (std::int32_t index = pattern; index >= 0; --index) {
            if (type(index) == kMarker) {
                return index;
            }
        }
        return -1;
    }
    bool isLastOfGroup(std::int32_t pattern) const
    {
        for (std::int32_t index = pattern + 1; index < count(); ++index) {
            if (type(index) == kMarker) {
                return true;
            }
            if (type(index) != kLetter) {
                return false;
            }
        }
        return true;
    }
    // Stops when the walk comes back to where it began or has looked at
    // as many patterns as there are.
    std::int32_t nextLettering(std::int32_t pattern, bool skipLetters) const
    {
        if (count() == 0) {
            return -1;
        }
        const auto following = [&](std::int32_t at) { return at + 1 < count() ? at + 1 : afterMarkerBefore(at); };
        const std::int32_t start = following(pattern);
        std::int32_t index = start;
        for (std::int32_t steps = 0; steps < count(); ++steps) {
            const std::int32_t at = type(index);
            if (at == kMarker) {
                index = afterMarkerBefore(index);
            } else if ((at == kLetter || at == kLastLetter) && skipLetters) {
                index = following(index);
            } else {
                return index >= 0 && index < count() ? index : -1;
            }
            if (index == start) {
                return -1;
            }
        }
        return -1;
    }
    bool breaksAfter(std::int32_t pattern) const
    {
        const std::int32_t next = nextLettering(pattern, false);
        if (next < 0) {
            return false;
        }
        if (type(next) == kLetter && next != count() - 1) {
            return next > pattern && breaksAfter(next);
        }
        return type(next) == kLastLetter;
    }

private:
    std::vector<std::int32_t> m_types;
};

// Every sequence of up to `length` patterns drawn from `kinds`.
std::vector<std::vector<std::int32_t>> everySequence(const std::vector<std::int32_t>& kinds, std::size_t length)
{
    std::vector<std::vector<std::int32_t>> sequences{{}};
    std::vector<std::vector<std::int32_t>> last{{}};
    for (std::size_t size = 1; size <= length; ++size) {
        std::vector<std::vector<std::int32_t>> longer;
        for (const std::vector<std::int32_t>& shorter : last) {
            for (const std::int32_t kind : kinds) {
                std::vector<std::int32_t> sequence = shorter;
                sequence.push_back(kind);
                longer.push_back(sequence);
            }
        }
        sequences.insert(sequences.end(), longer.begin(), longer.end());
        last = std::move(longer);
    }
    return sequences;
}

TEST(UspPatternGroupsTest, everyAnswerIsTheOneTheWalkOverThePatternsGives)
{
    // No type, an ordinary pattern, the two letters, the marker and a type
    // above the marker's (a connecting pattern).
    const std::vector<std::int32_t> kinds{-1, 10, kLetter, kLastLetter, kMarker, 44};
    for (const std::vector<std::int32_t>& types : everySequence(kinds, 6)) {
        const CPatternGroups table(types);
        const CWalkedGroups walked(types);
        const std::string name = ::testing::PrintToString(types);
        // The walk may stand before the combination or, for a moment, on a
        // pattern number the combination no longer has.
        for (std::int32_t pattern = -2; pattern <= walked.count() + 1; ++pattern) {
            ASSERT_EQ(table.type(pattern), walked.type(pattern)) << name << " at " << pattern;
            ASSERT_EQ(table.afterMarkerBefore(pattern), walked.afterMarkerBefore(pattern)) << name << " at " << pattern;
            ASSERT_EQ(table.markerAtOrBefore(pattern), walked.markerAtOrBefore(pattern)) << name << " at " << pattern;
            ASSERT_EQ(table.isLastOfGroup(pattern), walked.isLastOfGroup(pattern)) << name << " at " << pattern;
            ASSERT_EQ(table.nextLettering(pattern, true), walked.nextLettering(pattern, true))
                << name << " at " << pattern;
            ASSERT_EQ(table.nextLettering(pattern, false), walked.nextLettering(pattern, false))
                << name << " at " << pattern;
            ASSERT_EQ(table.breaksAfter(pattern), walked.breaksAfter(pattern)) << name << " at " << pattern;
        }
    }
}

TEST(UspPatternGroupsTest, longGroupsAnswerAcrossAllTheirLetters)
{
    struct SCase {
        const char* name;
        std::vector<std::int32_t> types;
        // The pattern asked about and the answers.
        std::int32_t pattern;
        std::int32_t nextSkipping;
        std::int32_t nextLetter;
        bool lastOfGroup;
        bool breaks;
    };
    // 3,000 letters closed by the last letter, an ordinary pattern after them.
    std::vector<std::int32_t> closed(3000, kLetter);
    closed.push_back(kLastLetter);
    closed.push_back(10);
    // Two groups behind their markers, letters only: the search for an
    // ordinary pattern comes back to where it began.
    std::vector<std::int32_t> groups{kMarker};
    groups.insert(groups.end(), 1500, kLetter);
    groups.push_back(kMarker);
    groups.insert(groups.end(), 1500, kLetter);
    const std::vector<SCase> cases{
        {"closed group, first letter", closed, 0, 3001, 1, false, true},
        {"closed group, last letter", closed, 3000, 3001, 3001, false, false},
        // From the last pattern the search starts again at the first.
        {"closed group, ordinary pattern", closed, 3001, 3001, 0, true, false},
        {"two groups, first of the second", groups, 1502, -1, 1503, true, false},
        // The next marker leads back to the first letter of the group.
        {"two groups, end of the first", groups, 1500, -1, 1, true, false},
        {"two groups, last pattern", groups, 3001, -1, 1502, true, false},
    };
    for (const SCase& item : cases) {
        const CPatternGroups table(item.types);
        EXPECT_EQ(table.nextLettering(item.pattern, true), item.nextSkipping) << item.name;
        EXPECT_EQ(table.nextLettering(item.pattern, false), item.nextLetter) << item.name;
        EXPECT_EQ(table.isLastOfGroup(item.pattern), item.lastOfGroup) << item.name;
        EXPECT_EQ(table.breaksAfter(item.pattern), item.breaks) << item.name;
    }
}

}  // namespace
