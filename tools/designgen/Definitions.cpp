/*
 * Parses the line-based text that describes folders, designs, fonts and named shapes into an
 * SDefinitions. readDefinitions feeds the lines in order to one CReader, which remembers the
 * current folder and the open design, and calls finish at the end to catch a design left open.
 * readLine picks the handler by the first word; whatever is no keyword is taken as a stitch of the
 * design's last layer and goes through readElement, readSettings and readShapes. Handlers return
 * false through fail, and the first failure ends the reading.
 */
#include "Definitions.h"

#include <cstdlib>
#include <functional>
#include <numbers>
#include <sstream>

namespace designgen {

namespace {

// These words also end a shape's own arguments in readShape, so a new modifier needs an entry here
// as well as a branch there.
const char* const kModifiers[] = {"at", "turn", "scale", "mirror"};

bool isModifier(const std::string& word)
{
    for (const char* modifier : kModifiers) {
        if (word == modifier) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> splitWords(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

// Yields an empty string for blank text, which readLine relies on to skip blank lines.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The whole text must be a number: "12" passes, "12mm" and "" do not. value is written even on
// failure, so a caller must not pass a variable whose old value it still needs.
bool toNumber(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

// Keeps the reading state between lines. It holds a reference to the definitions, which must
// outlive it, and adds to them as it goes, so what was read before an error stays in them.
class CReader {
public:
    CReader(const std::string& name, SDefinitions& definitions) : m_name(name), m_definitions(definitions) {}

    bool readLine(const std::string& raw, int number);
    bool finish();
    const std::string& error() const { return m_error; }

private:
    bool fail(const std::string& what);
    bool readFolder(const std::vector<std::string>& words);
    bool readDesign(const std::string& rest);
    bool readFont(const std::string& rest);
    bool readLayer(const std::vector<std::string>& words);
    bool readElement(const std::string& text);
    bool readSettings(const std::vector<std::string>& words, std::size_t from, SElement& element);
    bool readShapes(const std::string& text, std::vector<SPolyline>& outlines);
    bool readShape(const std::vector<std::string>& words, std::vector<SPolyline>& outlines);
    bool readMoves(const std::string& text, SElement& element);
    // The quoted title at the start of `rest`, the remaining words after it.
    bool readTitle(const std::string& rest, std::string& title, std::string& after);

    std::string m_name;
    SDefinitions& m_definitions;
    // Points into m_definitions.folders, so it must be set again after anything is added to that
    // vector, as readFolder does. Null until the first folder line.
    SFolder* m_folder{nullptr};
    // The design between its "design" and "end" lines, null outside. It points into the current
    // folder's designs; readDesign and readFolder refuse to run while it is set, so neither vector
    // grows under it.
    SDesign* m_design{nullptr};
    int m_line{0};
    std::string m_error;
};

// Always returns false, so a caller can report and leave in one statement. Only the first message
// is kept, in the form name:line: text.
bool CReader::fail(const std::string& what)
{
    if (m_error.empty()) {
        m_error = m_name + ":" + std::to_string(m_line) + ": " + what;
    }
    return false;
}

bool CReader::readLine(const std::string& raw, int number)
{
    m_line = number;
    // A '#' starts a comment wherever it stands, even inside a quoted title, so no title can
    // contain one. Without a '#', find gives npos and the whole line is kept.
    const std::string text = trimmed(raw.substr(0, raw.find('#')));
    if (text.empty()) {
        return true;
    }
    const std::vector<std::string> words = splitWords(text);
    const std::string& keyword = words.front();
    const std::string rest = trimmed(text.substr(keyword.size()));
    if (keyword == "folder") {
        return readFolder(words);
    }
    // Tested before any check for an open design, so shapes may be defined anywhere, also before
    // the first folder or inside a design. They are stored with their modifiers already applied.
    if (keyword == "shape") {
        if (words.size() < 3) {
            return fail("shape: a name and a shape are needed");
        }
        std::vector<SPolyline> outlines;
        if (!readShapes(trimmed(rest.substr(words[1].size())), outlines)) {
            return false;
        }
        // emplace leaves an existing entry alone and reports it in second, so a repeated name is
        // an error and does not replace the first shape.
        if (!m_definitions.shapes.emplace(words[1], outlines).second) {
            return fail("shape " + words[1] + " is named twice");
        }
        return true;
    }
    if (keyword == "design") {
        return readDesign(rest);
    }
    if (keyword == "font") {
        return readFont(rest);
    }
    if (keyword == "end") {
        if (m_design == nullptr) {
            return fail("end without a design");
        }
        // Layers and hoop are checked only here, so the hoop line may stand before or after the
        // layers.
        if (m_design->layers.empty()) {
            return fail("design " + m_design->name + " has no layer");
        }
        if (m_design->hoop.empty()) {
            return fail("design " + m_design->name + " names no hoop");
        }
        m_design = nullptr;
        return true;
    }
    if (m_design == nullptr) {
        return fail("\"" + keyword + "\" outside a design");
    }
    if (keyword == "hoop") {
        if (words.size() != 2) {
            return fail("hoop: one hoop name is needed");
        }
        m_design->hoop = words[1];
        return true;
    }
    if (keyword == "layer") {
        return readLayer(words);
    }
    // Elements are added to layers.back(), which needs at least one layer.
    if (m_design->layers.empty()) {
        return fail("a stitch before the first layer");
    }
    return readElement(text);
}

bool CReader::finish()
{
    // The message carries the number of the last line read, as m_line is not changed here.
    if (m_design != nullptr) {
        return fail("design " + m_design->name + " has no end");
    }
    return true;
}

bool CReader::readFolder(const std::vector<std::string>& words)
{
    if (m_design != nullptr) {
        return fail("folder inside a design");
    }
    if (words.size() != 2) {
        return fail("folder: one path is needed");
    }
    // Naming a folder again returns to it, so its designs may be spread over the text. The search
    // also finds folders that were in the definitions before this reader started.
    for (SFolder& folder : m_definitions.folders) {
        if (folder.path == words[1]) {
            m_folder = &folder;
            return true;
        }
    }
    m_definitions.folders.push_back(SFolder{words[1], {}, {}});
    m_folder = &m_definitions.folders.back();
    return true;
}

bool CReader::readTitle(const std::string& rest, std::string& title, std::string& after)
{
    if (rest.empty() || rest.front() != '"') {
        return fail("a quoted title is needed");
    }
    // The title ends at the next quote; there is no escape for a quote within it. For "Rose"
    // followed by source=a, close is 5, the title is the 4 characters from position 1, and after
    // is "source=a".
    const std::size_t close = rest.find('"', 1);
    if (close == std::string::npos) {
        return fail("the title has no closing quote");
    }
    title = rest.substr(1, close - 1);
    after = trimmed(rest.substr(close + 1));
    return true;
}

bool CReader::readDesign(const std::string& rest)
{
    if (m_folder == nullptr) {
        return fail("design before the first folder");
    }
    if (m_design != nullptr) {
        return fail("design inside a design");
    }
    const std::vector<std::string> words = splitWords(rest);
    if (words.empty()) {
        return fail("design: a file name is needed");
    }
    SDesign design;
    design.name = words[0];
    design.line = m_line;
    std::string after;
    // Only the file name is taken from the split words. The title is read from the unsplit text,
    // which keeps the spaces inside it.
    if (!readTitle(trimmed(rest.substr(words[0].size())), design.title, after)) {
        return false;
    }
    if (!after.empty()) {
        return fail("design: \"" + after + "\" after the title");
    }
    // The design is added only after its line has passed all checks, and the pointer is taken
    // after push_back, since adding may move the elements.
    m_folder->designs.push_back(design);
    m_design = &m_folder->designs.back();
    return true;
}

bool CReader::readFont(const std::string& rest)
{
    // A font is complete on its own line and has no "end", so it leaves the reading state as it
    // was.
    if (m_folder == nullptr || m_design != nullptr) {
        return fail("font outside a folder or inside a design");
    }
    const std::vector<std::string> words = splitWords(rest);
    if (words.empty()) {
        return fail("font: a file name is needed");
    }
    SFont font;
    font.name = words[0];
    font.line = m_line;
    std::string after;
    if (!readTitle(trimmed(rest.substr(words[0].size())), font.title, after)) {
        return false;
    }
    for (const std::string& word : splitWords(after)) {
        const std::size_t equals = word.find('=');
        // Without "=", key is the whole word and value is empty, which no branch below accepts. A
        // known key with a bad value, such as height=0, also falls through to the error.
        const std::string key = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : word.substr(equals + 1);
        double number = 0.0;
        if (key == "source" && !value.empty()) {
            font.source = value;
        } else if (key == "stitch" && (value == "triple" || value == "run")) {
            font.triple = value == "triple";
        } else if (key == "height" && toNumber(value, number) && number > 0.0) {
            font.height = number;
        } else if (key == "length" && toNumber(value, number) && number > 0.0) {
            font.run.length = number;
        } else {
            return fail("font: \"" + word + "\" is no setting");
        }
    }
    if (font.source.empty()) {
        return fail("font " + font.name + " names no source");
    }
    m_folder->fonts.push_back(font);
    return true;
}

bool CReader::readLayer(const std::vector<std::string>& words)
{
    double number = 0.0;
    if (words.size() != 2 || !toNumber(words[1], number) || number <= 0.0) {
        return fail("layer: one thread number is needed");
    }
    m_design->layers.push_back(SLayer{static_cast<int>(number), {}});
    return true;
}

bool CReader::readElement(const std::string& text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return fail("a stitch needs \":\" before its shapes");
    }
    const std::vector<std::string> head = splitWords(text.substr(0, colon));
    const std::string shapes = trimmed(text.substr(colon + 1));
    if (head.empty()) {
        return fail("a stitch kind is missing");
    }
    // "around N cx cy" and "repeat N dx dy" copy the element.
    std::size_t at = 0;
    int copies = 1;
    STransform step;
    if (head[0] == "around" || head[0] == "repeat") {
        double n = 0.0;
        double a = 0.0;
        double b = 0.0;
        // Five words are required so that a stitch kind is left at head[4], behind the name, the
        // count and the two numbers.
        if (head.size() < 5 || !toNumber(head[1], n) || n < 1.0 || !toNumber(head[2], a) || !toNumber(head[3], b)) {
            return fail(head[0] + ": a count and two numbers are needed");
        }
        copies = static_cast<int>(n);
        // "around 4 0 0" gives a step of 90 degrees about (0, 0), so the copies share the full
        // circle evenly. "repeat 3 10 0" shifts each copy by (10, 0) from the one before. A
        // fractional count is cut to a whole one first.
        step = head[0] == "around" ? STransform::turn(360.0 / copies, a, b) : STransform::shift(a, b);
        at = 4;
    }
    SElement element;
    element.line = m_line;
    const std::string& kind = head[at];
    if (kind == "run") {
        element.kind = SElement::EKind::kRun;
    } else if (kind == "triple") {
        element.kind = SElement::EKind::kTriple;
    } else if (kind == "satin") {
        element.kind = SElement::EKind::kSatin;
    } else if (kind == "zigzag") {
        // A zigzag is a satin with other starting values. They must be set before readSettings
        // runs, so that width, spacing or underlay on the line can still change them.
        element.kind = SElement::EKind::kSatin;
        element.satin.spacing = 1.5;
        element.satin.width = 2.0;
        element.satin.underlay = false;
    } else if (kind == "fill") {
        element.kind = SElement::EKind::kFill;
    } else if (kind == "moves") {
        element.kind = SElement::EKind::kMoves;
        // Moves leave early, because the text after the colon is a list of steps and not shapes.
        // There are no outlines for a copy transform to act on, hence no copies.
        if (copies != 1 || head.size() != at + 1) {
            return fail("moves take no settings and no copies");
        }
        if (!readMoves(shapes, element)) {
            return false;
        }
        m_design->layers.back().elements.push_back(element);
        return true;
    } else {
        return fail("\"" + kind + "\" is no stitch kind");
    }
    if (!readSettings(head, at + 1, element)) {
        return false;
    }
    std::vector<SPolyline> outlines;
    if (!readShapes(shapes, outlines)) {
        return false;
    }
    STransform copy;
    // The first pass uses the default transform and each later one has the step applied once more:
    // "repeat 3 10 0" places copies at shifts of 0, 10 and 20. Each copy becomes an element of its
    // own with the same settings and line number.
    for (int c = 0; c < copies; ++c) {
        SElement placed = element;
        for (const SPolyline& outline : outlines) {
            placed.outlines.push_back(transformed(outline, copy));
        }
        m_design->layers.back().elements.push_back(placed);
        copy = step.after(copy);
    }
    return true;
}

bool CReader::readSettings(const std::vector<std::string>& words, std::size_t from, SElement& element)
{
    for (std::size_t i = from; i < words.size(); ++i) {
        const std::size_t equals = words[i].find('=');
        double value = 0.0;
        if (equals == std::string::npos || !toNumber(words[i].substr(equals + 1), value)) {
            return fail("\"" + words[i] + "\" is no setting (name=number)");
        }
        const std::string key = words[i].substr(0, equals);
        // The same key can belong to different stitches: length goes to the run settings for run
        // and triple but to the fill settings for a fill, and a satin refuses it. A value that
        // must be positive but is not falls through to the last error.
        const bool outline = element.kind == SElement::EKind::kRun || element.kind == SElement::EKind::kTriple;
        const bool satin = element.kind == SElement::EKind::kSatin;
        const bool fill = element.kind == SElement::EKind::kFill;
        if (key == "length" && outline && value > 0.0) {
            element.run.length = value;
        } else if (key == "length" && fill && value > 0.0) {
            element.fill.length = value;
        } else if (key == "width" && satin && value > 0.0) {
            element.satin.width = value;
        } else if (key == "spacing" && satin && value > 0.0) {
            element.satin.spacing = value;
        } else if (key == "underlay" && satin) {
            element.satin.underlay = value != 0.0;
        } else if (key == "spacing" && fill && value > 0.0) {
            element.fill.spacing = value;
        } else if (key == "angle" && fill) {
            element.fill.angle = value;
        } else {
            return fail("\"" + words[i] + "\" is no setting of this stitch");
        }
    }
    return true;
}

bool CReader::readShapes(const std::string& text, std::vector<SPolyline>& outlines)
{
    std::size_t start = 0;
    // The test is <= so that a semicolon at the end is noticed. In "circle 0 0 5;" the size is 13
    // and the next start is 13 too, so one more pass finds no words and fails. Empty text fails
    // the same way. After the last real shape, start is size + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::vector<std::string> words = splitWords(text.substr(start, end - start));
        if (words.empty()) {
            return fail("a shape is missing");
        }
        if (!readShape(words, outlines)) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool CReader::readShape(const std::vector<std::string>& words, std::vector<SPolyline>& outlines)
{
    const std::string& kind = words[0];
    std::size_t end = 1;
    // Words from 1 up to end are the shape's own arguments, the rest are modifiers.
    while (end < words.size() && !isModifier(words[end])) {
        ++end;
    }
    std::vector<double> numbers;
    std::vector<SPolyline> made;
    if (kind == "path") {
        std::string data;
        // The path data was split at spaces with the rest of the line, so it is joined again for
        // parsePath.
        for (std::size_t i = 1; i < end; ++i) {
            data += words[i] + " ";
        }
        std::string error;
        made = parsePath(data, error);
        if (!error.empty()) {
            return fail(error);
        }
        if (made.empty()) {
            return fail("path: no outline");
        }
    } else if (kind == "use") {
        if (end != 2) {
            return fail("use: one shape name is needed");
        }
        const auto found = m_definitions.shapes.find(words[1]);
        if (found == m_definitions.shapes.end()) {
            return fail("use: no shape \"" + words[1] + "\"");
        }
        // A copy, so the modifiers of this use do not alter the stored shape. Only shapes defined
        // on earlier lines can be found.
        made = found->second;
    } else {
        for (std::size_t i = 1; i < end; ++i) {
            double value = 0.0;
            if (!toNumber(words[i], value)) {
                return fail(kind + ": \"" + words[i] + "\" is no number");
            }
            numbers.push_back(value);
        }
        // Both lambdas return fail's false after setting the message, so the branches below only
        // pass it on.
        const auto need = [&](std::size_t count) {
            return numbers.size() == count || fail(kind + ": " + std::to_string(count) + " numbers are needed");
        };
        const auto points = [&](bool closed) {
            // At least two points are needed, and an odd count would leave an x without its y.
            if (numbers.size() < 4 || numbers.size() % 2 != 0) {
                return fail(kind + ": pairs of numbers are needed");
            }
            SPolyline line;
            line.closed = closed;
            for (std::size_t i = 0; i < numbers.size(); i += 2) {
                line.points.push_back({numbers[i], numbers[i + 1]});
            }
            made.push_back(line);
            return true;
        };
        if (kind == "circle") {
            if (!need(3)) {
                return false;
            }
            made.push_back(circle({numbers[0], numbers[1]}, numbers[2]));
        } else if (kind == "ellipse") {
            if (!need(4)) {
                return false;
            }
            made.push_back(ellipse({numbers[0], numbers[1]}, numbers[2], numbers[3], 0.0));
        } else if (kind == "rect") {
            if (!need(4)) {
                return false;
            }
            made.push_back(rectangle({numbers[0], numbers[1]}, numbers[2], numbers[3]));
        } else if (kind == "star") {
            if (!need(5)) {
                return false;
            }
            made.push_back(star({numbers[0], numbers[1]}, numbers[2], numbers[3], static_cast<int>(numbers[4]), 0.0));
        } else if (kind == "arc") {
            if (!need(5)) {
                return false;
            }
            made.push_back(arc({numbers[0], numbers[1]}, numbers[2], numbers[3], numbers[4]));
        } else if (kind == "spiral") {
            if (!need(5)) {
                return false;
            }
            made.push_back(spiral({numbers[0], numbers[1]}, numbers[2], numbers[3], numbers[4]));
        } else if (kind == "line") {
            // points alone would accept more than two points; this check limits a line to exactly
            // two.
            if (!need(4)) {
                return false;
            }
            if (!points(false)) {
                return false;
            }
        } else if (kind == "polygon" || kind == "polyline") {
            if (!points(kind == "polygon")) {
                return false;
            }
        } else {
            return fail("\"" + kind + "\" is no shape");
        }
    }
    // The modifiers, in the order written.
    STransform t;
    // Each modifier is applied after the ones before it, so order matters: the point (0, 0) ends
    // at (20, 0) with "at 10 0 scale 2" but at (10, 0) with "scale 2 at 10 0". There is no step in
    // the loop header because each branch skips its own words.
    for (std::size_t i = end; i < words.size();) {
        const std::string& modifier = words[i];
        double a = 0.0;
        double b = 0.0;
        if (modifier == "mirror") {
            t = STransform::scale(-1.0, 1.0).after(t);
            i += 1;
        } else if (modifier == "at" && i + 2 < words.size() && toNumber(words[i + 1], a) && toNumber(words[i + 2], b)) {
            t = STransform::shift(a, b).after(t);
            i += 3;
        } else if (modifier == "turn" && i + 1 < words.size() && toNumber(words[i + 1], a)) {
            t = STransform::turn(a, 0.0, 0.0).after(t);
            i += 2;
        } else if (modifier == "scale" && i + 1 < words.size() && toNumber(words[i + 1], a)) {
            // One factor for both axes, or one for each.
            b = a;
            // A separate variable is needed because toNumber writes its result even when it fails.
            // In "scale 2 at 5 0" the word "at" would otherwise turn b from 2 into 0.
            double second = 0.0;
            if (i + 2 < words.size() && toNumber(words[i + 2], second)) {
                b = second;
                i += 1;
            }
            t = STransform::scale(a, b).after(t);
            i += 2;
        } else {
            // Also reached by a stray word after a complete modifier, such as the 5 in "mirror 5".
            return fail("\"" + modifier + "\" is not followed by its numbers");
        }
    }
    for (const SPolyline& line : made) {
        outlines.push_back(transformed(line, t));
    }
    return true;
}

bool CReader::readMoves(const std::string& text, SElement& element)
{
    // Each word "dx,dy" (a stitch) or "jdx,dy" (a jump), with "*n" for n times.
    for (const std::string& word : splitWords(text)) {
        // The word is taken apart from the outside in: first the count, then the jump mark, then
        // the pair. "j5,-3*4" leaves "j5,-3" with times 4, then "5,-3" with jump set, and adds
        // four jumps of (5, -3). The untouched word is kept for the messages.
        std::string move = word;
        int times = 1;
        if (const std::size_t star = move.find('*'); star != std::string::npos) {
            double n = 0.0;
            if (!toNumber(move.substr(star + 1), n) || n < 1.0) {
                return fail("moves: \"" + word + "\" has no count after *");
            }
            times = static_cast<int>(n);
            move = move.substr(0, star);
        }
        SMove parsed;
        if (!move.empty() && move.front() == 'j') {
            parsed.jump = true;
            move = move.substr(1);
        }
        const std::size_t comma = move.find(',');
        double dx = 0.0;
        double dy = 0.0;
        if (comma == std::string::npos || !toNumber(move.substr(0, comma), dx) ||
            !toNumber(move.substr(comma + 1), dy)) {
            return fail("moves: \"" + word + "\" is no move");
        }
        // Steps are whole numbers; a fraction is cut off toward zero.
        parsed.dx = static_cast<int>(dx);
        parsed.dy = static_cast<int>(dy);
        element.moves.insert(element.moves.end(), static_cast<std::size_t>(times), parsed);
    }
    if (element.moves.empty()) {
        return fail("moves: none given");
    }
    return true;
}

}  // namespace

// Stops at the first error, and error is set only then. Line numbers start at 1. A new reader
// starts without a folder, so each text must name one before its first design or font, even when
// definitions already holds some.
bool readDefinitions(const std::string& text, const std::string& name, SDefinitions& definitions, std::string& error)
{
    CReader reader(name, definitions);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        if (!reader.readLine(line, ++number)) {
            error = reader.error();
            return false;
        }
    }
    if (!reader.finish()) {
        error = reader.error();
        return false;
    }
    return true;
}

}  // namespace designgen
