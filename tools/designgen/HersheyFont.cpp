#include "HersheyFont.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace designgen {

namespace {

constexpr int kFirstCode = 32;
constexpr int kCodeH = 'H';

int units(double mm)
{
    return static_cast<int>(std::lround(mm * 10.0));
}

}  // namespace

bool readHershey(const std::string& text, std::vector<SHersheyGlyph>& glyphs, std::string& error)
{
    // Each glyph: a 5-digit number, a 3-digit count of coordinate pairs (the
    // bearings included), then the pairs, each coordinate a character offset
    // from 'R'; " R" lifts the pen. Long glyphs go on in the next line.
    std::string flat;
    for (const char c : text) {
        if (c != '\n' && c != '\r') {
            flat += c;
        }
    }
    std::size_t at = 0;
    while (at < flat.size()) {
        if (flat.size() - at < 10) {
            error = "a glyph header is cut off at byte " + std::to_string(at);
            return false;
        }
        const std::string countText = flat.substr(at + 5, 3);
        const int count = std::atoi(countText.c_str());
        if (count < 1 || flat.size() - at - 8 < static_cast<std::size_t>(2 * count)) {
            error = "a glyph at byte " + std::to_string(at) + " has a bad count \"" + countText + "\"";
            return false;
        }
        const std::string pairs = flat.substr(at + 8, static_cast<std::size_t>(2 * count));
        at += 8 + static_cast<std::size_t>(2 * count);
        SHersheyGlyph glyph;
        glyph.left = pairs[0] - 'R';
        glyph.right = pairs[1] - 'R';
        std::vector<SPoint> stroke;
        for (int i = 1; i < count; ++i) {
            const char cx = pairs[static_cast<std::size_t>(2 * i)];
            const char cy = pairs[static_cast<std::size_t>(2 * i + 1)];
            if (cx == ' ' && cy == 'R') {
                if (stroke.size() >= 2) {
                    glyph.strokes.push_back(stroke);
                }
                stroke.clear();
                continue;
            }
            stroke.push_back({static_cast<double>(cx - 'R'), static_cast<double>(cy - 'R')});
        }
        if (stroke.size() >= 2) {
            glyph.strokes.push_back(stroke);
        }
        glyphs.push_back(glyph);
    }
    return true;
}

std::string fontCharacters()
{
    std::string characters;
    for (char c = 'A'; c <= 'Z'; ++c) {
        characters += c;
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        characters += c;
    }
    for (char c = '0'; c <= '9'; ++c) {
        characters += c;
    }
    // "&" never stands before "#": the two begin a character reference.
    characters += " .,!?-+=/():;'\"&@#$%*_<>[]{}|~^`\\";
    return characters;
}

bool buildFont(const std::vector<SHersheyGlyph>& glyphs, double height, bool triple, const SRunSettings& run,
               std::vector<std::uint8_t>& bytes, std::vector<SFontGlyph>& made, std::string& error)
{
    const std::size_t indexH = static_cast<std::size_t>(kCodeH - kFirstCode);
    if (glyphs.size() < static_cast<std::size_t>(127 - kFirstCode) || glyphs[indexH].strokes.empty()) {
        error = "the font lacks printable ASCII glyphs";
        return false;
    }
    // The capital H gives the height of the capitals and the baseline.
    double top = 1e9;
    double baseline = -1e9;
    for (const auto& stroke : glyphs[indexH].strokes) {
        for (const SPoint& p : stroke) {
            top = std::min(top, p.y);
            baseline = std::max(baseline, p.y);
        }
    }
    const double scale = height / (baseline - top);
    std::vector<SEvent> events;
    int originX = 0;
    made.clear();
    for (const char character : fontCharacters()) {
        const int code = static_cast<unsigned char>(character);
        const SHersheyGlyph& glyph = glyphs[static_cast<std::size_t>(code - kFirstCode)];
        const int advance = units((glyph.right - glyph.left) * scale);
        if (!events.empty()) {
            // Each glyph is a layer of its own, starting where the last one's advance ended.
            events.push_back({SEvent::EKind::kColourChange, originX, 0});
        }
        const std::size_t first = events.size();
        // Where the needle is: the glyph's origin first.
        int x = originX;
        int y = 0;
        for (const auto& stroke : glyph.strokes) {
            SPolyline line;
            for (const SPoint& p : stroke) {
                line.points.push_back({(p.x - glyph.left) * scale, (baseline - p.y) * scale});
            }
            // Strokes are sewn as the font draws them.
            Piece piece =
                triple ? tripleAlong(line, run, line.points.front()) : runAlong(line, run, line.points.front());
            if (piece.empty()) {
                continue;
            }
            const SEvent start{SEvent::EKind::kJump, originX + units(piece.front().x), units(piece.front().y)};
            // A stroke that begins where the last one ended goes on from there:
            // a move of no length would take the last stitch's place.
            if (start.x != x || start.y != y) {
                events.push_back(start);
            }
            if (!triple && piece.size() >= 2) {
                // The start of a running stroke is sewn once there and back.
                events.push_back({SEvent::EKind::kStitch, originX + units(piece[1].x), units(piece[1].y)});
            }
            for (std::size_t i = triple ? 1 : 0; i < piece.size(); ++i) {
                events.push_back({SEvent::EKind::kStitch, originX + units(piece[i].x), units(piece[i].y)});
            }
            x = events.back().x;
            y = events.back().y;
        }
        if (x != originX + advance || y != 0) {
            events.push_back({SEvent::EKind::kJump, originX + advance, 0});
        }
        // The glyph's own figures: its layer alone, from its origin.
        std::vector<SEvent> own(events.begin() + static_cast<std::ptrdiff_t>(first), events.end());
        for (SEvent& event : own) {
            event.x -= originX;
        }
        std::vector<std::uint8_t> ownBytes;
        SFontGlyph entry;
        entry.code = code;
        entry.advance = advance;
        if (!encodeExp(own, ownBytes, entry.figures, error)) {
            error = std::string("glyph '") + character + "': " + error;
            return false;
        }
        // A layer starts with its origin, a move that a layout does not repeat.
        entry.figures.jumps -= 1;
        made.push_back(entry);
        originX += advance;
    }
    // A last colour change without a stitch keeps the last glyph's advance:
    // the reader drops the bare layer it opens.
    events.push_back({SEvent::EKind::kColourChange, originX, 0});
    SFigures figures;
    if (!encodeExp(events, bytes, figures, error)) {
        return false;
    }
    return true;
}

}  // namespace designgen
