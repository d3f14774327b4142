#include "CStitchDefinitionReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace stitchgen {

namespace {

// Positions closer than this are the same place.
constexpr double kSamePlaceMm = 1e-6;
// The longest running stitch of a path unless it gives its own.
constexpr double kDefaultPathStepMm = 1.0;
// A repeat or a stitch count above this is a typing mistake.
constexpr long kMaxCount = 1000;

std::vector<std::string> wordsOf(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line.substr(0, line.find('#')));
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

bool parseNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

bool parseCount(const std::string& text, long& count)
{
    char* end = nullptr;
    count = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end == text.c_str() + text.size() && count >= 1 && count <= kMaxCount;
}

double onGrid(double mm)
{
    return std::round(mm * 1000.0) / 1000.0;
}

bool isStitchWord(const std::string& word)
{
    return word == "segment" || word == "satin" || word == "path" || word == "repeat" || word == "end" ||
           (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) != 0 || word[0] == '-' ||
                              word[0] == '+' || word[0] == '.'));
}

}  // namespace

CStitchDefinitionReader::CStitchDefinitionReader(SLibrary& library) : m_library(library)
{
    if (m_library.categories.empty()) {
        for (const SCategoryList& list : kCategoryLists) {
            m_library.categories.push_back(SCategory{list.name, list.listId, {}});
        }
    }
}

bool CStitchDefinitionReader::read(const std::string& text, const std::string& source)
{
    const std::size_t before = m_errors.size();
    m_source = source;
    m_category.clear();
    m_folder.clear();
    m_current = kNone;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        SLine line{wordsOf(raw), number};
        if (!line.words.empty()) {
            readLine(line);
        }
    }
    expandBody();
    return m_errors.size() == before;
}

void CStitchDefinitionReader::readLine(const SLine& line)
{
    const std::string& keyword = line.words.front();
    if (keyword == "category" || keyword == "folder" || keyword == "pattern") {
        expandBody();
    }
    if (keyword == "category") {
        const std::string name = rest(line, 1);
        if (m_library.findCategory(name) == nullptr) {
            fail(line, "no such category: '" + name + "'");
            return;
        }
        m_category = name;
        m_folder.clear();
        m_current = kNone;
    } else if (keyword == "folder") {
        if (m_category.empty()) {
            fail(line, "a folder outside a category");
            return;
        }
        m_folder = rest(line, 1);
        if (m_folder.empty()) {
            fail(line, "a folder without a name");
            return;
        }
        for (SCategory& category : m_library.categories) {
            if (category.name == m_category) {
                folderNamed(category, m_folder);
            }
        }
        m_current = kNone;
    } else if (keyword == "pattern") {
        beginPattern(line);
    } else if (m_current == kNone) {
        fail(line, "'" + keyword + "' outside a pattern");
    } else {
        readPatternLine(line);
    }
}

void CStitchDefinitionReader::beginPattern(const SLine& line)
{
    if (m_category.empty()) {
        fail(line, "a pattern outside a category");
        m_current = kNone;
        return;
    }
    double value = 0.0;
    if (line.words.size() < 3 || !number(line, 1, value) || value < 1.0 || value != std::floor(value)) {
        fail(line, "a pattern needs a whole number above 0 and a title");
        m_current = kNone;
        return;
    }
    SPattern pattern;
    pattern.number = static_cast<std::int32_t>(value);
    pattern.title = rest(line, 2);
    pattern.category = m_category;
    pattern.folder = m_folder;
    pattern.source = m_source + ":" + std::to_string(line.number);
    m_library.patterns.push_back(pattern);
    m_current = m_library.patterns.size() - 1;
    m_body.clear();
}

void CStitchDefinitionReader::readPatternLine(const SLine& line)
{
    const std::string& keyword = line.words.front();
    SPattern& pattern = current();
    double first = 0.0;
    double second = 0.0;
    if (isStitchWord(keyword)) {
        m_body.push_back(line);
    } else if (keyword == "family" && line.words.size() == 2) {
        pattern.family = line.words[1];
    } else if (keyword == "foot" && line.words.size() == 2) {
        pattern.foot = line.words[1];
    } else if (keyword == "alternatives" && line.words.size() == 2) {
        pattern.alternativeFeet = line.words[1];
    } else if (keyword == "tension" && line.words.size() == 2 && number(line, 1, first)) {
        if (first < 0.0 || first > 1.0) {
            fail(line, "the tension lies between 0 and 1");
        }
        pattern.tension = first;
    } else if (keyword == "speed" && line.words.size() == 2 && number(line, 1, first)) {
        pattern.maxSpeed = static_cast<std::int32_t>(first);
    } else if ((keyword == "width" || keyword == "length") && line.words.size() == 3 && number(line, 1, first) &&
               number(line, 2, second)) {
        if (first < 0.0 || second < first) {
            fail(line, "a range runs from its lower end up to its upper");
        }
        (keyword == "width" ? pattern.widthRange : pattern.lengthRange) = std::make_pair(first, second);
    } else if (keyword == "features") {
        for (std::size_t index = 1; index < line.words.size(); ++index) {
            const std::string& name = line.words[index];
            if (std::find(featureNames().begin(), featureNames().end(), name) == featureNames().end()) {
                fail(line, "no such feature: '" + name + "'");
            } else if (!pattern.has(name)) {
                pattern.features.push_back(name);
            }
        }
    } else if (keyword == "character" && line.words.size() == 3 && number(line, 1, first)) {
        static const std::map<std::string, ECharacterKind> kinds = {{"upper", ECharacterKind::kUpper},
                                                                    {"lower", ECharacterKind::kLower},
                                                                    {"digit", ECharacterKind::kDigit},
                                                                    {"sign", ECharacterKind::kSign}};
        const auto kind = kinds.find(line.words[2]);
        if (kind == kinds.end() || first < 32.0 || first > 255.0) {
            fail(line, "a character is its code (32 to 255) and its kind: upper, lower, digit or sign");
            return;
        }
        pattern.character = SCharacter{static_cast<std::int32_t>(first), kind->second};
    } else {
        fail(line, "not understood: '" + rest(line, 0) + "'");
    }
}

void CStitchDefinitionReader::expandBody()
{
    if (m_current == kNone) {
        return;
    }
    m_x = 0.0;
    m_along = 0.0;
    m_placed = false;
    m_declaredStart.reset();
    expandLines(m_body, 0, m_body.size());
    m_body.clear();
    SPattern& pattern = current();
    const auto empty = [](const SSegment& segment) { return segment.stitches.empty(); };
    if (pattern.segments.empty() || std::any_of(pattern.segments.begin(), pattern.segments.end(), empty)) {
        fail(pattern.source, "every segment of '" + pattern.title + "' needs a stitch");
    } else if (m_declaredStart.has_value() && std::fabs(*m_declaredStart - pattern.startX()) > kSamePlaceMm) {
        fail(pattern.source, "'" + pattern.title + "' ends elsewhere than its path begins");
    }
    m_current = kNone;
}

void CStitchDefinitionReader::expandLines(const std::vector<SLine>& lines, std::size_t begin, std::size_t end)
{
    for (std::size_t at = begin; at < end; ++at) {
        const SLine& line = lines[at];
        const std::string& keyword = line.words.front();
        if (keyword == "repeat") {
            long count = 0;
            if (line.words.size() != 2 || !parseCount(line.words[1], count)) {
                fail(line, "repeat needs a count from 1 to 1000");
                return;
            }
            // Its end: the matching "end".
            int depth = 1;
            std::size_t close = at + 1;
            for (; close < end; ++close) {
                const std::string& word = lines[close].words.front();
                depth += word == "repeat" ? 1 : (word == "end" ? -1 : 0);
                if (depth == 0) {
                    break;
                }
            }
            if (close == end) {
                fail(line, "a repeat without its end");
                return;
            }
            for (long time = 0; time < count; ++time) {
                expandLines(lines, at + 1, close);
            }
            at = close;
        } else if (keyword == "end") {
            fail(line, "an end without its repeat");
        } else if (keyword == "segment") {
            SSegment segment;
            std::size_t titleFrom = 1;
            for (; titleFrom < line.words.size(); ++titleFrom) {
                if (line.words[titleFrom] == "change") {
                    segment.untilChange = true;
                } else if (line.words[titleFrom] == "once") {
                    segment.once = true;
                } else {
                    break;
                }
            }
            segment.title = rest(line, titleFrom);
            if (segment.title.empty()) {
                segment.title = current().title;
            }
            current().segments.push_back(segment);
        } else if (keyword == "satin") {
            expandSatin(line);
        } else if (keyword == "path") {
            expandPath(line);
        } else {
            expandStitch(line);
        }
    }
}

void CStitchDefinitionReader::expandStitch(const SLine& line)
{
    double x = 0.0;
    double feed = 0.0;
    long count = 1;
    const bool counted = line.words.size() == 3 && line.words[2].size() > 1 && line.words[2][0] == '*' &&
                         parseCount(line.words[2].substr(1), count);
    if ((line.words.size() != 2 && !counted) || !number(line, 0, x) || !number(line, 1, feed)) {
        fail(line, "a stitch is its needle position and its feed, and maybe *count");
        return;
    }
    for (long time = 0; time < count; ++time) {
        addStitch(x, feed, line);
    }
}

void CStitchDefinitionReader::expandSatin(const SLine& line)
{
    double values[6] = {};
    for (std::size_t index = 0; index < 6; ++index) {
        if (line.words.size() != 7 || !number(line, index + 1, values[index])) {
            fail(line, "satin needs the left and right edge at its start and end, its length and its feed");
            return;
        }
    }
    const auto [fromLeft, fromRight, toLeft, toRight, length, feed] =
        std::tuple(values[0], values[1], values[2], values[3], values[4], values[5]);
    if (feed <= 0.0 || length <= 0.0) {
        fail(line, "a satin column has a length and a feed above 0");
        return;
    }
    const long count = std::lround(length / feed);
    if (count < 1 || count > kMaxCount) {
        fail(line, "a satin column of 1 to 1000 stitches");
        return;
    }
    const double start = m_along;
    for (long index = 1; index <= count; ++index) {
        const double part = static_cast<double>(index) / static_cast<double>(count);
        const bool right = index % 2 == 1;
        const double x = right ? fromRight + (toRight - fromRight) * part : fromLeft + (toLeft - fromLeft) * part;
        addStitch(x, start + length * part - m_along, line);
    }
}

void CStitchDefinitionReader::expandPath(const SLine& line)
{
    double step = kDefaultPathStepMm;
    std::vector<std::pair<double, double>> points;
    for (std::size_t index = 1; index < line.words.size(); ++index) {
        const std::string& word = line.words[index];
        if (word == "step") {
            if (index + 2 != line.words.size() || !number(line, index + 1, step) || step <= 0.0) {
                fail(line, "step is followed by the longest stitch and ends the path");
                return;
            }
            break;
        }
        const std::size_t comma = word.find(',');
        double x = 0.0;
        double y = 0.0;
        if (comma == std::string::npos || !parseNumber(word.substr(0, comma), x) ||
            !parseNumber(word.substr(comma + 1), y)) {
            fail(line, "a path point is x,y: '" + word + "'");
            return;
        }
        points.emplace_back(x, y);
    }
    if (points.size() < 2) {
        fail(line, "a path needs a start and at least one further point");
        return;
    }
    const auto [startX, startY] = points.front();
    if (std::fabs(startY - m_along) > kSamePlaceMm || (m_placed && std::fabs(startX - m_x) > kSamePlaceMm)) {
        fail(line, "the path begins elsewhere than the needle stands");
        return;
    }
    if (!m_placed) {
        m_x = startX;
        m_placed = true;
        m_declaredStart = startX;
    }
    for (std::size_t index = 1; index < points.size(); ++index) {
        const auto [fromX, fromY] = points[index - 1];
        const auto [toX, toY] = points[index];
        const double distance = std::hypot(toX - fromX, toY - fromY);
        const long pieces = std::max(1L, static_cast<long>(std::ceil(distance / step - kSamePlaceMm)));
        for (long piece = 1; piece <= pieces; ++piece) {
            const double part = static_cast<double>(piece) / static_cast<double>(pieces);
            // Fed to where the stitch lies along the line, so that the rounding adds up nowhere.
            addStitch(fromX + (toX - fromX) * part, fromY + (toY - fromY) * part - m_along, line);
        }
    }
}

void CStitchDefinitionReader::addStitch(double x, double feed, const SLine& line)
{
    if (std::fabs(x) > kNeedleRangeMm + kSamePlaceMm) {
        fail(line, "the needle swings from -4.5 to 4.5 mm, not to " + std::to_string(x));
    }
    if (std::fabs(feed) > kFeedRangeMm + kSamePlaceMm) {
        fail(line, "the feed moves at most 6 mm a stitch, not " + std::to_string(feed));
    }
    SPattern& pattern = current();
    if (pattern.segments.empty()) {
        pattern.segments.push_back(SSegment{pattern.title, false, false, {}});
    }
    // On the grid of a thousandth of a mm, the feeds rounded along the seam so that they add up to where the
    // definition puts the stitch.
    const double along = onGrid(m_along + feed);
    pattern.segments.back().stitches.push_back(SStitch{onGrid(x), onGrid(along - m_along)});
    m_x = onGrid(x);
    m_along = along;
    m_placed = true;
}

bool CStitchDefinitionReader::finish()
{
    const std::size_t before = m_errors.size();
    std::map<std::int32_t, std::string> numbers;
    std::set<std::pair<std::string, std::int32_t>> characters;
    for (const SPattern& pattern : m_library.patterns) {
        const auto [at, added] = numbers.emplace(pattern.number, pattern.source);
        if (!added) {
            fail(pattern.source, "the number " + std::to_string(pattern.number) + " is taken by " + at->second);
        }
        if (pattern.character.has_value() &&
            !characters.emplace(pattern.category + "/" + pattern.folder, pattern.character->code).second) {
            fail(pattern.source, "the character " + std::to_string(pattern.character->code) + " twice in a folder");
        }
        checkPattern(pattern);
    }
    return m_errors.size() == before;
}

void CStitchDefinitionReader::checkPattern(const SPattern& pattern)
{
    if (pattern.family.empty()) {
        fail(pattern.source, "'" + pattern.title + "' needs a family");
    }
    if (pattern.has("alphabet") != pattern.character.has_value()) {
        fail(pattern.source, "a letter of an alphabet has its character, and only a letter has one");
    }
    // A segment sewn until the operator ends it repeats: it ends where it began.
    double x = pattern.startX();
    for (const SSegment& segment : pattern.segments) {
        if (segment.untilChange && std::fabs(segment.stitches.back().x - x) > kSamePlaceMm) {
            fail(pattern.source, "the segment '" + segment.title + "' repeats, so it ends where it begins");
        }
        x = segment.stitches.back().x;
    }
}

SFolder& CStitchDefinitionReader::folderNamed(SCategory& category, const std::string& name)
{
    for (SFolder& folder : category.folders) {
        if (folder.name == name) {
            return folder;
        }
    }
    category.folders.push_back(SFolder{name, m_nextFolderList++});
    return category.folders.back();
}

void CStitchDefinitionReader::fail(const SLine& line, const std::string& message)
{
    fail(m_source + ":" + std::to_string(line.number), message);
}

void CStitchDefinitionReader::fail(const std::string& where, const std::string& message)
{
    m_errors.push_back(where + ": " + message);
}

bool CStitchDefinitionReader::number(const SLine& line, std::size_t index, double& value)
{
    return index < line.words.size() && parseNumber(line.words[index], value);
}

std::string CStitchDefinitionReader::rest(const SLine& line, std::size_t from)
{
    std::string text;
    for (std::size_t index = from; index < line.words.size(); ++index) {
        text += (text.empty() ? "" : " ") + line.words[index];
    }
    return text;
}

}  // namespace stitchgen
