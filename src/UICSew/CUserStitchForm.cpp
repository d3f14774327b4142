/*
 * Turns a list of needle points into the form that is sewn and writes that form as element-tree
 * text. The constructor does the geometry on m_points in three steps: it expands triples, halves
 * long feed steps and gives the finished list its sideways offsets. A list that outgrows the limit
 * is dropped, which leaves an empty form. text() only reads the result: the version picks the
 * frame around the pattern, and the sideways flag picks some of the parameters.
 */
#include "UICSew/CUserStitchForm.h"

#include <algorithm>
#include <charconv>

namespace UICSew {

namespace {

// The reach to either side of an offset: a point at x is covered while it lies within 4500 of its
// offset.
constexpr std::int32_t kHalfWidth = CUserStitchForm::kMaxWidth / 2;

// Parameter ids of the text.
constexpr std::int32_t kMaxSpeed = 1;
constexpr std::int32_t kPatternScaleX = 6;
constexpr std::int32_t kPatternScaleY = 7;
constexpr std::int32_t kPatternOffsetX = 8;
constexpr std::int32_t kSegmentScaleX = 9;
constexpr std::int32_t kSegmentScaleY = 10;
constexpr std::int32_t kSegmentOffsetX = 11;
constexpr std::int32_t kBalanceX = 12;
constexpr std::int32_t kBalanceY = 13;
constexpr std::int32_t kThreadTension = 14;
constexpr std::int32_t kRepeatCount = 23;
constexpr std::int32_t kPermanentReverseYNotAllowed = 28;
constexpr std::int32_t kTemporaryReverseYNotAllowed = 29;
constexpr std::int32_t kMirrorHorizontal = 34;
constexpr std::int32_t kMirrorVertical = 37;
constexpr std::int32_t kInsertSecuringStitches = 56;
constexpr std::int32_t kShowPenetrationPoint = 114;
constexpr std::int32_t kAllowedInCombinationMode = 116;
constexpr std::int32_t kDesignVersion = 168;
constexpr std::int32_t kDesignAuthor = 169;
constexpr std::int32_t kSkipStitchesCount = 213;
constexpr std::int32_t kFootRecommendation = 217;
constexpr std::int32_t kFootAlternatives = 218;
constexpr std::int32_t kOrientationAngle = 334;
constexpr std::int32_t kBalanceUpperY = 408;
constexpr std::int32_t kFootPressure = 519;
constexpr std::int32_t kElongationSizeFactor = 520;
constexpr std::int32_t kDistortionX = 617;
constexpr std::int32_t kDistortionY = 618;

// The values are the parameters' own (floats, as 359.9 reads 359.899994).
void beginParameter(std::string& out, std::int32_t id)
{
    // Leaves the element open: the caller appends the values and the closing tag.
    out += "<Element v='Parameter'><ID>";
    out += std::to_string(id);
    out += "</ID>";
}

void valueParameter(std::string& out, std::int32_t id, float value)
{
    beginParameter(out, id);
    out += "<Def>" + CUserStitchForm::formatFixed(value) + "</Def></Element>";
}

void rangeParameter(std::string& out, std::int32_t id, float minimum, float standard, float maximum)
{
    beginParameter(out, id);
    out += "<Min>" + CUserStitchForm::formatFixed(minimum) + "</Min>";
    out += "<Def>" + CUserStitchForm::formatFixed(standard) + "</Def>";
    out += "<Max>" + CUserStitchForm::formatFixed(maximum) + "</Max></Element>";
}

// The text goes in unescaped, so it must hold no markup characters.
void textParameter(std::string& out, std::int32_t id, const std::string& text)
{
    beginParameter(out, id);
    out += "<Def>" + text + "</Def></Element>";
}

// Rounds up to whole sideways steps: 1 and 1000 give 1, 1001 gives 2. The value must not be
// negative, as the division truncates toward zero; the callers pass only positive excesses.
std::int64_t ceilThousands(std::int64_t value)
{
    return (value + CUserStitchForm::kSidewaysStep - 1) / CUserStitchForm::kSidewaysStep;
}

}  // namespace

// The order matters: the backward and repeated steps of a triple can be too long themselves, so
// they must exist before the splitting, and the points added by both steps need offsets. An
// incomplete list is cleared, so no partly split stitch can be read or written, and the sideways
// flag stays false.
CUserStitchForm::CUserStitchForm(const std::vector<SPoint>& points)
{
    expandTriples(points);
    splitFeedSteps();
    if (m_complete) {
        assignOffsets();
    } else {
        m_points.clear();
    }
}

std::string CUserStitchForm::formatFixed(double value)
{
    char text[64];
    // A value whose digits do not fit the buffer makes to_chars report an error, and zero is
    // written instead.
    const std::to_chars_result written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 6);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0.000000");
}

// A triple point B after A becomes B, A, B: with A at y 0 and B at y 2000 the feed runs +2000,
// -2000, +2000. The point before is taken from the input, so its own expansion does not matter.
// The copy keeps that point's other flags. A triple at the very start has nothing to return to and
// becomes three equal points.
void CUserStitchForm::expandTriples(const std::vector<SPoint>& points)
{
    m_points.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SPoint point{points[i].flags, points[i].x, points[i].y, 0};
        const bool triple = (point.flags & kFlagTriple) != 0;
        point.flags &= ~kFlagTriple;
        m_points.push_back(point);
        if (triple) {
            // Forward, back to the point before and forward again.
            SPoint back =
                i > 0 ? SPoint{points[i - 1].flags & ~kFlagTriple, points[i - 1].x, points[i - 1].y, 0} : point;
            m_points.push_back(back);
            m_points.push_back(point);
        }
    }
}

// Halves each step until its feed is at most kMaxFeedStep; a step of exactly 6000 stays whole.
// From y 0 to 13000 the first half, 6500, is still too long, so the points become 3250, 6500, 9750
// and 13000. The first three carry only the transport flag, while the last keeps its own flags.
// The sideways way is halved along with the feed but never causes a split.
void CUserStitchForm::splitFeedSteps()
{
    if (m_points.empty()) {
        return;
    }
    std::vector<SPoint> split;
    split.reserve(m_points.size());
    split.push_back(m_points.front());
    // The halves still to split, the nearer one on top.
    std::vector<std::pair<SPoint, SPoint>> pending;
    for (std::size_t i = 1; i < m_points.size() && m_complete; ++i) {
        pending.emplace_back(split.back(), m_points[i]);
        while (!pending.empty() && m_complete) {
            const auto [a, b] = pending.back();
            pending.pop_back();
            const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
            if (std::llabs(dy) > kMaxFeedStep) {
                // The sums are 64-bit because two 32-bit coordinates can overflow when added.
                const SPoint middle{kFlagTransport,
                                    static_cast<std::int32_t>((static_cast<std::int64_t>(a.x) + b.x) / 2),
                                    static_cast<std::int32_t>((static_cast<std::int64_t>(a.y) + b.y) / 2), 0};
                // The far half goes on first, so the near half is popped next and points are
                // emitted in sewing order.
                pending.emplace_back(middle, b);
                pending.emplace_back(a, middle);
                continue;
            }
            split.push_back(b);
            // The limit counts the whole list, not just the inserted points. Clearing the flag
            // ends both loops and leaves a partial list, which the constructor then drops.
            if (split.size() > kMaxFormPoints) {
                m_complete = false;
            }
        }
    }
    m_points.swap(split);
}

// Keeps every point within kHalfWidth of its sideways offset while moving the offset as little as
// possible.
void CUserStitchForm::assignOffsets()
{
    if (m_points.empty()) {
        return;
    }
    std::int64_t low = m_points.front().x;
    std::int64_t high = low;
    std::size_t run = 1;
    // The longest leading run that fits one swing shares the middle of its extent as offset. With
    // x 0, 3000, 9000 and 10000 the first three span 9000 and get 4500; the fourth would widen the
    // span to 10000 and ends the run.
    for (; run < m_points.size(); ++run) {
        const std::int64_t x = m_points[run].x;
        if (std::max(high, x) - std::min(low, x) > kMaxWidth) {
            break;
        }
        low = std::min(low, x);
        high = std::max(high, x);
    }
    const auto leading = static_cast<std::int32_t>((low + high) / 2);
    for (std::size_t i = 0; i < run; ++i) {
        m_points[i].sidewaysOffset = leading;
    }
    for (std::size_t i = run; i < m_points.size(); ++i) {
        const std::int64_t d = m_points[i - 1].sidewaysOffset;
        const std::int64_t x = m_points[i].x;
        // A later point inherits the offset before it and shifts it only when out of reach, by the
        // fewest whole steps. After 4500, x 10000 is 1000 too far and gives 5500; x 10001 gives
        // 6500.
        std::int64_t offset = d;
        if (x < d - kHalfWidth) {
            offset = d - ceilThousands(d - kHalfWidth - x) * kSidewaysStep;
        } else if (x > d + kHalfWidth) {
            offset = d + ceilThousands(x - d - kHalfWidth) * kSidewaysStep;
        }
        m_points[i].sidewaysOffset = static_cast<std::int32_t>(offset);
    }
    const std::int32_t first = m_points.front().sidewaysOffset;
    m_sideways = std::any_of(m_points.begin(), m_points.end(),
                             [first](const SPoint& point) { return point.sidewaysOffset != first; });
}

// Any version other than kFileVersion gets the served layout. An empty form still yields a full
// frame, with no actions in it.
std::string CUserStitchForm::text(std::int32_t version) const
{
    const bool file = version == kFileVersion;
    std::string out;
    out.reserve(4096 + m_points.size() * 80);
    out += "<root>";
    out += file ? "<ElementTreePacker ID='1' VERSION='2'>" : "<ElementTreePacker ID='1' VERSION='3'>";
    out +=
        "<Combination TYPE='Combination'><Title>'Created by embedded Seamcrafter'</Title>"
        "<Property TYPE='ParameterSet'><Content>";
    rangeParameter(out, kDesignVersion, 0.0f, 1.0f, 65536.0f);
    textParameter(out, kDesignAuthor, "Embedded Seamcrafter");
    out += "</Content></Property></Combination>";
    // The file layout refers to the pattern by id and puts it beside the reference; the served
    // layout nests it in a list. The closing tags after the actions must match the branch taken
    // here.
    if (file) {
        out +=
            "<PatternReference><Element v='PatternReference'><Alias>Pattern</Alias><ObjectId>1 </ObjectId>"
            "</Element></PatternReference><Pattern ID='1'>";
    } else {
        out += "<Patterns><Element TYPE='Pattern' VERSION='2'>";
    }
    out += "<Title>'Seamcrafter Pattern'</Title><Property TYPE='ParameterSet'><Content>";
    appendPatternParameters(out);
    out +=
        "</Content></Property><Child><Element v='Segment'><Title>'Created by Stitcheditor'</Title>"
        "<Property v='ParameterSet'><Content>";
    valueParameter(out, kSegmentScaleX, 1.0f);
    rangeParameter(out, kSegmentScaleY, 0.0f, 1.0f, 1000.0f);
    rangeParameter(out, kSegmentOffsetX, -1.0f, 0.0f, 1.0f);
    out += "</Content></Property><Child>";
    appendActions(out);
    out += "</Child>";
    out += file ? "</Element></Child></Pattern>" : "</Element></Child></Element></Patterns>";
    out += "<UserProperties></UserProperties></ElementTreePacker></root>";
    return out;
}

// Sideways motion lowers the default speed from 9999 to 500, changes the recommended foot and
// leaves out two parameters. The order of the calls is the order in the text.
void CUserStitchForm::appendPatternParameters(std::string& out) const
{
    rangeParameter(out, kMaxSpeed, 0.0f, m_sideways ? 500.0f : 9999.0f, 9999.0f);
    valueParameter(out, kPatternScaleX, 1.0f);
    rangeParameter(out, kPatternScaleY, 0.0f, 1.0f, 1000.0f);
    rangeParameter(out, kPatternOffsetX, -1.0f, 0.0f, 1.0f);
    rangeParameter(out, kBalanceX, -0.5f, 0.0f, 0.5f);
    rangeParameter(out, kBalanceY, -0.5f, 0.0f, 0.5f);
    rangeParameter(out, kThreadTension, 0.0f, 0.25f, 1.0f);
    rangeParameter(out, kRepeatCount, 0.0f, 0.0f, 9.0f);
    valueParameter(out, kPermanentReverseYNotAllowed, 0.0f);
    valueParameter(out, kTemporaryReverseYNotAllowed, 0.0f);
    valueParameter(out, kMirrorHorizontal, 0.0f);
    valueParameter(out, kMirrorVertical, 0.0f);
    valueParameter(out, kInsertSecuringStitches, 0.0f);
    valueParameter(out, kShowPenetrationPoint, 0.0f);
    valueParameter(out, kAllowedInCombinationMode, 1.0f);
    rangeParameter(out, kDistortionX, -1.0f, 0.0f, 1.0f);
    rangeParameter(out, kDistortionY, -1.0f, 0.0f, 1.0f);
    rangeParameter(out, kSkipStitchesCount, 0.0f, 0.0f, 1.0f);
    rangeParameter(out, kOrientationAngle, 0.0f, 0.0f, 359.9f);
    textParameter(out, kFootRecommendation, m_sideways ? kSidewaysFoot : kStandardFoot);
    if (!m_sideways) {
        rangeParameter(out, kBalanceUpperY, -0.5f, 0.0f, 0.5f);
        rangeParameter(out, kElongationSizeFactor, 0.1f, 1.0f, 10.0f);
    }
    textParameter(out, kFootAlternatives, std::string(kStandardFoot) + "," + kSidewaysFoot);
    rangeParameter(out, kFootPressure, 0.0f, 0.5f, 1.0f);
}

// Writes each point as a move from the one before, in millimetres. For x 2000, 5000 and 3000 the
// lateral moves are 2, 3 and -4, which add up to 1. A single point gives a lateral move of 0.
void CUserStitchForm::appendActions(std::string& out) const
{
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const SPoint& point = m_points[i];
        // The first step comes from the needle centre; the last one's
        // lateral move is reduced by the first x, so that the lateral moves
        // add up to last x - first x.
        const std::int64_t fromX = i > 0 ? m_points[i - 1].x : 0;
        // The first point is its own feed origin, so its feed move is 0 wherever the stitch
        // starts.
        const std::int64_t fromY = i > 0 ? m_points[i - 1].y : point.y;
        std::int64_t dx = point.x - fromX;
        const std::int64_t dy = point.y - fromY;
        if (i + 1 == m_points.size()) {
            dx -= m_points.front().x;
        }
        out += "<Element TYPE='Action'><X>" + formatFixed(static_cast<double>(dx) / 1000.0) + "</X><Y>" +
               formatFixed(static_cast<double>(dy) / 1000.0) + "</Y>";
        // Holds for the middles made by splitFeedSteps and for input points that came with the
        // flag. The spaces around the property are part of the text.
        if ((point.flags & kFlagTransport) != 0) {
            out +=
                " <Property v='ParameterSet'><Content><Element v='Parameter'><ID>127</ID><Def>1</Def></Element>"
                "</Content></Property> </Element>";
        } else {
            out += "</Element>";
        }
    }
}

}  // namespace UICSew
