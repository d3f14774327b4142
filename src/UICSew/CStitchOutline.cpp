#include "UICSew/CStitchOutline.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <span>

namespace UICSew {
namespace {

constexpr std::uint32_t kWhiteStitchOutline = 0xFFFFFF;
// The seam in a dark thread, its needle points darker still.
constexpr std::uint32_t kThread = 0x2A5DA8;
constexpr std::uint32_t kPoint = 0x143058;
// A step larger than this (a move of a metre) is taken for a fault of the file and left out.
constexpr double kLargestStepMm = 1000.0;
constexpr int kMostPasses = 24;
// Needle points closer than this (in micrometres) to a straight run lie on it: the points are on a grid of one.
constexpr double kOnRunUm = 20.0;
// A letter's capitals reach this far up the needle's swing, its descenders as far down (micrometres).
constexpr std::int32_t kLetterTopUm = 4500;
// A letter's stitch longer than this (micrometres) and this many times as long as its usual one (its median stitch)
// carries the thread from one stroke to another: the alphabets sew their strokes in running stitches of at most a
// millimetre, a carry in one long stitch.
constexpr double kLongestStrokeStitchUm = 1250.0;
constexpr double kCarryToUsualStitch = 1.4;

// The number between "<tag>" and "</tag>" within `text`, or nothing.
bool readNumber(std::string_view text, std::string_view tag, double& value)
{
    const std::string open = "<" + std::string(tag) + ">";
    const std::size_t start = text.find(open);
    if (start == std::string_view::npos) {
        return false;
    }
    std::size_t first = start + open.size();
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t' || text[first] == '+')) {
        ++first;
    }
    const char* end = text.data() + text.size();
    const auto [rest, fault] = std::from_chars(text.data() + first, end, value);
    return fault == std::errc() && rest != text.data() + first && std::isfinite(value);
}

struct SStep {
    double dx{0};
    double dy{0};
};

constexpr std::string_view kPattern = "v=\"Pattern\"";

// The first pattern's own part of the text: from its element to its first child (its properties).
std::string_view patternHead(std::string_view text)
{
    const std::size_t start = text.find(kPattern);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t end = std::min(text.find("<Child>", start), text.size());
    return text.substr(start, end - start);
}

// How many of a letter's points draw its shape: all but its last straight run, the run along the baseline to the next
// letter's start. A letter that is one straight run (a space) keeps it.
std::size_t shapeOfLetter(std::span<const CStitchOutline::SPoint> points)
{
    const std::size_t count = points.size();
    if (count < 3) {
        return count;
    }
    const CStitchOutline::SPoint& end = points[count - 1];
    const double runX = static_cast<double>(end.x) - points[count - 2].x;
    const double runY = static_cast<double>(end.y) - points[count - 2].y;
    const double length = std::hypot(runX, runY);
    if (length <= 0.0) {
        return count;
    }
    // The run begins where a step leaves its line or turns back.
    std::size_t first = count - 2;
    while (first > 0) {
        const CStitchOutline::SPoint& from = points[first - 1];
        const CStitchOutline::SPoint& to = points[first];
        const double stepX = static_cast<double>(to.x) - from.x;
        const double stepY = static_cast<double>(to.y) - from.y;
        const double offLine =
            std::abs((static_cast<double>(from.x) - end.x) * runY - (static_cast<double>(from.y) - end.y) * runX) /
            length;
        if (stepX * runX + stepY * runY <= 0.0 || offLine > kOnRunUm) {
            break;
        }
        --first;
    }
    return first == 0 ? count : first + 1;
}

// Which of a letter's stitches (the one from point i to point i + 1) carry the thread between its strokes: those longer
// than a stroke's stitch and much longer than its usual one. A letter whose usual stitch is longer than a stroke's
// (each stroke one stitch) or whose stitches are all alike has none.
std::vector<bool> carriesOfLetter(std::span<const CStitchOutline::SPoint> points)
{
    std::vector<double> lengths;
    for (std::size_t i = 1; i < points.size(); ++i) {
        lengths.push_back(std::hypot(static_cast<double>(points[i].x) - points[i - 1].x,
                                     static_cast<double>(points[i].y) - points[i - 1].y));
    }
    std::vector<double> sorted;
    std::copy_if(lengths.begin(), lengths.end(), std::back_inserter(sorted),
                 [](double length) { return length > 0.0; });
    std::vector<bool> carries(lengths.size(), false);
    if (sorted.empty()) {
        return carries;
    }
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const double usual = *middle;
    if (usual > kLongestStrokeStitchUm) {
        return carries;
    }
    std::transform(lengths.begin(), lengths.end(), carries.begin(), [usual](double length) {
        return length > kLongestStrokeStitchUm && length >= kCarryToUsualStitch * usual - kOnRunUm;
    });
    return carries;
}

}  // namespace

bool CStitchOutline::isLetter(std::string_view text)
{
    // `SEW_PATTERN_ASCII_VALUE`.
    return patternHead(text).find("<ID>111</ID>") != std::string_view::npos;
}

std::vector<CStitchOutline::SPoint> CStitchOutline::fromElementTree(std::string_view text)
{
    // Only the first pattern is drawn; its segments in order, each a list of steps.
    constexpr std::string_view kSegment = "v=\"Segment\"";
    constexpr std::string_view kAction = "v=\"Action\"";
    const std::size_t patternStart = text.find(kPattern);
    if (patternStart == std::string_view::npos) {
        return {};
    }
    const std::size_t patternEnd = std::min(text.find(kPattern, patternStart + kPattern.size()), text.size());
    const std::string_view pattern = text.substr(patternStart, patternEnd - patternStart);
    std::vector<std::vector<SStep>> segments;
    std::size_t pos = 0;
    std::size_t steps = 0;
    while (steps < kMaxPoints) {
        const std::size_t segment = pattern.find(kSegment, pos);
        const std::size_t action = pattern.find(kAction, pos);
        if (action == std::string_view::npos) {
            break;
        }
        if (segment < action || segments.empty()) {
            segments.emplace_back();
        }
        // The action's own fields run up to the next element.
        const std::size_t fieldsEnd = std::min(pattern.find("<Element", action + kAction.size()), pattern.size());
        const std::string_view fields = pattern.substr(action, fieldsEnd - action);
        SStep step;
        double value = 0.0;
        if (readNumber(fields, "X", value) && std::abs(value) < kLargestStepMm) {
            step.dx = value;
        }
        if (readNumber(fields, "Y", value) && std::abs(value) < kLargestStepMm) {
            step.dy = value;
        }
        segments.back().push_back(step);
        ++steps;
        pos = fieldsEnd;
    }
    if (steps == 0) {
        return {};
    }
    // One pass's course: how far it feeds and how wide it swings.
    double x = 0.0;
    double y = 0.0;
    double minX = 0.0;
    double maxX = 0.0;
    for (const std::vector<SStep>& segment : segments) {
        for (const SStep& step : segment) {
            x += step.dx;
            y += step.dy;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
        }
    }
    const double feed = std::abs(y);
    const double swing = std::max(maxX - minX, 2.0);
    // A figure that ends where it began (a buttonhole) and a letter are drawn once; a seam as often as shows its
    // course over about one and a half times its width.
    int passes = 1;
    if (feed > 0.05 && !isLetter(text)) {
        passes = std::clamp(static_cast<int>(std::ceil(1.5 * swing / feed)), 2, kMostPasses);
    }
    std::vector<SPoint> points;
    points.push_back({0, 0});
    x = 0.0;
    y = 0.0;
    for (int pass = 0; pass < passes && points.size() < kMaxPoints; ++pass) {
        for (const std::vector<SStep>& segment : segments) {
            for (const SStep& step : segment) {
                x += step.dx;
                y += step.dy;
                points.push_back({static_cast<std::int32_t>(std::lround(x * 1000.0)),
                                  static_cast<std::int32_t>(std::lround(y * 1000.0))});
            }
        }
    }
    return points;
}

std::vector<std::uint32_t> CStitchOutline::draw(const std::vector<SPoint>& points, int width, int height)
{
    return drawBelow(points, {}, width, height, 0, {});
}

std::vector<std::uint32_t> CStitchOutline::drawPattern(std::string_view text, int side)
{
    const std::vector<SPoint> points = fromElementTree(text);
    return isLetter(text) ? drawLetter(points, side, side, kLetterNumberRows) : draw(points, side, side);
}

std::vector<std::uint32_t> CStitchOutline::drawLetter(const std::vector<SPoint>& points, int width, int height,
                                                      int clearTop)
{
    // The letter begins at its first stitch, on the baseline: where the needle rests before it is no part of it.
    std::span<const SPoint> letter(points);
    if (letter.size() > 2) {
        letter = letter.subspan(1);
    }
    letter = letter.first(shapeOfLetter(letter));
    const std::vector<bool> carries = carriesOfLetter(letter);
    std::vector<SPoint> upright;
    upright.reserve(letter.size());
    for (const SPoint& point : letter) {
        // The lowest x has no opposite: it is taken one higher.
        upright.push_back({point.y, -std::max(point.x, -std::numeric_limits<std::int32_t>::max())});
    }
    // Every letter in one frame, the needle's whole swing high, so that a small letter stands smaller than a capital
    // and a descender below the baseline.
    const std::int32_t along = upright.empty() ? 0 : upright.front().x;
    const SPoint frame[] = {{along, -kLetterTopUm}, {along, kLetterTopUm}};
    return drawBelow(upright, carries, width, height, clearTop, frame);
}

std::vector<std::uint32_t> CStitchOutline::drawBelow(const std::vector<SPoint>& points,
                                                     const std::vector<bool>& carries, int width, int height,
                                                     int clearTop, std::span<const SPoint> frame)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || points.size() < 2 || clearTop < 0 ||
        clearTop >= height) {
        return {};
    }
    // The stitches drawn (the one from point i - 1 to point i), and the needle points at their ends.
    const auto drawn = [&carries](std::size_t i) { return i > carries.size() || !carries[i - 1]; };
    std::vector<bool> marked(points.size(), false);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (drawn(i)) {
            marked[i - 1] = true;
            marked[i] = true;
        }
    }
    double minX = std::numeric_limits<double>::max();
    double minY = minX;
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = maxX;
    const auto extend = [&](const SPoint& point) {
        minX = std::min(minX, static_cast<double>(point.x));
        maxX = std::max(maxX, static_cast<double>(point.x));
        minY = std::min(minY, static_cast<double>(point.y));
        maxY = std::max(maxY, static_cast<double>(point.y));
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (marked[i]) {
            extend(points[i]);
        }
    }
    std::for_each(frame.begin(), frame.end(), extend);
    // Fitted with a margin into the rows below `clearTop`; a straight seam keeps a width of a few millimetres so that
    // it is not stretched.
    const int areaHeight = height - clearTop;
    const double margin = std::max(2.0, std::min(width, areaHeight) * 0.1);
    const double spanX = std::max(maxX - minX, 3000.0);
    const double spanY = std::max(maxY - minY, 3000.0);
    const double scale = std::max(0.0, std::min((width - 2 * margin) / spanX, (areaHeight - 2 * margin) / spanY));
    const double offsetX = width / 2.0 - (minX + maxX) / 2.0 * scale;
    const double offsetY = clearTop + areaHeight / 2.0 - (minY + maxY) / 2.0 * scale;
    std::vector<float> thread(static_cast<std::size_t>(width) * height, 0.0f);
    std::vector<float> marks(thread.size(), 0.0f);
    const double lineWidth = std::clamp(std::min(width, height) / 40.0, 1.0, 2.5);
    auto stroke = [&](std::vector<float>& cover, double x1, double y1, double x2, double y2, double half) {
        const int left = std::max(0, static_cast<int>(std::floor(std::min(x1, x2) - half - 1)));
        const int right = std::min(width - 1, static_cast<int>(std::ceil(std::max(x1, x2) + half + 1)));
        const int top = std::max(0, static_cast<int>(std::floor(std::min(y1, y2) - half - 1)));
        const int bottom = std::min(height - 1, static_cast<int>(std::ceil(std::max(y1, y2) + half + 1)));
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        const double length2 = dx * dx + dy * dy;
        for (int py = top; py <= bottom; ++py) {
            for (int px = left; px <= right; ++px) {
                const double cx = px + 0.5;
                const double cy = py + 0.5;
                double t = length2 <= 0 ? 0.0 : ((cx - x1) * dx + (cy - y1) * dy) / length2;
                t = std::clamp(t, 0.0, 1.0);
                const double distance = std::hypot(cx - (x1 + t * dx), cy - (y1 + t * dy));
                const float coverage = static_cast<float>(std::clamp(half + 0.5 - distance, 0.0, 1.0));
                float& cell = cover[static_cast<std::size_t>(py) * width + px];
                cell = std::max(cell, coverage);
            }
        }
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!drawn(i)) {
            continue;
        }
        const double x1 = offsetX + points[i - 1].x * scale;
        const double y1 = offsetY + points[i - 1].y * scale;
        const double x2 = offsetX + points[i].x * scale;
        const double y2 = offsetY + points[i].y * scale;
        stroke(thread, x1, y1, x2, y2, lineWidth / 2.0);
    }
    const double dot = lineWidth * 0.9;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!marked[i]) {
            continue;
        }
        const double x = offsetX + points[i].x * scale;
        const double y = offsetY + points[i].y * scale;
        stroke(marks, x, y, x, y, dot);
    }
    auto blend = [](std::uint32_t under, std::uint32_t over, float share) {
        std::uint32_t result = 0;
        for (const int shift : {16, 8, 0}) {
            const float a = static_cast<float>((under >> shift) & 0xFF);
            const float b = static_cast<float>((over >> shift) & 0xFF);
            result |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
        }
        return result;
    };
    std::vector<std::uint32_t> pixels(thread.size(), kWhiteStitchOutline);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t pixel = blend(kWhiteStitchOutline, kThread, thread[i]);
        pixel = blend(pixel, kPoint, marks[i]);
        pixels[i] = pixel;
    }
    return pixels;
}

}  // namespace UICSew
