/*
 * Reads the catalogue's text into tables of colours, glyphs, name rules and picture rows, and
 * works out from them how a picture of a given name is to be drawn. The read method fills the
 * tables line by line and then checks the subjects named by words and rows, so it has to run
 * before recipeFor. A recipe is built in layers: first what the name itself tells (family, state,
 * subject, shape), then the options of the family rule, then those of the matching rows from
 * general to exact. A later layer overwrites an earlier one, and the finished recipe is checked
 * last.
 */
#include "CPictureCatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace resgen {
namespace {

// Families that draw a glyph and nothing else worth seeing without one.
constexpr std::string_view kSubjectFamilies[] = {"icon", "status-icon", "illustration", "crumb-icon"};
// Families that are a surface to show other things on: their names tell no subject.
constexpr std::string_view kSurfaceFamilies[] = {"panel", "popup",  "background", "field",   "progress", "raster",
                                                 "crumb", "slider", "switch",     "drawing", "menu-bar", "tab-bar"};
// The names read accepts. A new option needs an entry here and a branch in applyOptions: without
// the entry its line is refused, without the branch it is accepted and has no effect.
constexpr std::string_view kOptionNames[] = {"family", "state",  "subject", "key",  "tone",  "label", "german", "shape",
                                             "scale",  "rotate", "slots",   "mark", "count", "shown", "tiles"};

// A part of a picture written <width>x<height>+<x>+<y>, each a whole number, the width and height above 0.
bool partOf(const std::string& value, SRecipe::SPart& part)
{
    const char* at = value.c_str();
    int numbers[4] = {0, 0, 0, 0};
    const char separators[4] = {'x', '+', '+', '\0'};
    for (int i = 0; i < 4; ++i) {
        // Asked first because strtol itself would let leading blanks and signs through.
        if (!std::isdigit(static_cast<unsigned char>(*at))) {
            return false;
        }
        char* end = nullptr;
        const long number = std::strtol(at, &end, 10);
        // The character after each number must be the expected one, the last being the end of the
        // text, so nothing may follow the fourth number. A number too long for strtol comes back
        // as the largest long and fails the limit too.
        if (*end != separators[i] || number > 4096) {
            return false;
        }
        numbers[i] = static_cast<int>(number);
        at = end + (i < 3 ? 1 : 0);
    }
    if (numbers[0] == 0 || numbers[1] == 0) {
        return false;
    }
    // The text gives the size first, the part takes the place first: 120x40+8+16 becomes {8, 16,
    // 120, 40}. On failure `part` is left as it was.
    part = {numbers[2], numbers[3], numbers[0], numbers[1]};
    return true;
}

// The subjects of a "slots" option: its fields between commas.
std::vector<std::string> slotsOf(const std::string& value)
{
    std::vector<std::string> slots;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t comma = value.find(',', begin);
        // Blank fields are kept: "a,,b" gives three, and an empty value gives one blank field. The
        // read method refuses them for picture rows.
        slots.push_back(value.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos) {
            return slots;
        }
        begin = comma + 1;
    }
}

std::string upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        // The cast to unsigned char matters, as toupper is undefined for negative values other
        // than EOF.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return result;
}

bool endsWith(const std::string& text, const std::string& ending)
{
    // The size is compared first, since the subtraction would wrap round for an ending longer than
    // the text.
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool parseRgb(const std::string& text, Rgb& rgb)
{
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Each digit is checked because strtoul would stop quietly at the first wrong one and
        // return a shortened number.
        if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0) {
            return false;
        }
    }
    rgb = static_cast<Rgb>(std::strtoul(text.c_str() + 1, nullptr, 16));
    return true;
}

}  // namespace

bool splitCatalogueFields(std::string_view line, std::vector<std::string>& fields)
{
    fields.clear();
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] == ' ' || line[pos] == '\t') {
            ++pos;
            continue;
        }
        // A # opens a comment only where the first field would begin; further on it is ordinary
        // text, which lets #RRGGBB stand as a field.
        if (line[pos] == '#' && fields.empty()) {
            break;
        }
        std::string field;
        // A field is letters up to a blank; a quoted part (also after "label=") keeps its blanks.
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
            // The quotes are dropped and their content joins the field around them: label="A B"
            // becomes the single field label=A B. A pair with nothing between them still gives a
            // field, an empty one.
            if (line[pos] == '"') {
                const std::size_t close = line.find('"', pos + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                field.append(line.substr(pos + 1, close - pos - 1));
                pos = close + 1;
            } else {
                field.push_back(line[pos++]);
            }
        }
        fields.push_back(std::move(field));
    }
    return true;
}

bool CPictureCatalogue::isSurface(const std::string& family)
{
    return std::find(std::begin(kSurfaceFamilies), std::end(kSurfaceFamilies), family) != std::end(kSurfaceFamilies);
}

bool CPictureCatalogue::needsSubject(const std::string& family)
{
    // For these families recipeFor refuses a recipe without a subject.
    return std::find(std::begin(kSubjectFamilies), std::end(kSubjectFamilies), family) != std::end(kSubjectFamilies);
}

// Works in two passes: the lines first, the subjects after them, so a glyph line may stand below
// the lines that use it. Lines taken in before a fault stay in the tables.
bool CPictureCatalogue::read(std::string_view text, std::string& error)
{
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    std::vector<std::string> fields;
    // Returns false itself, so a branch can report and leave in one statement.
    auto fault = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return false;
    };
    // Checks only the form and the option's name; values are judged in applyOptions, when a recipe
    // is made. The error gets no line number here, the callers add it through fault. An option
    // given twice keeps its last value.
    auto readOptions = [&](std::size_t first, SOptions& options) {
        for (std::size_t i = first; i < fields.size(); ++i) {
            const std::size_t equals = fields[i].find('=');
            if (equals == std::string::npos || equals == 0) {
                error = "option expected (name=value): " + fields[i];
                return false;
            }
            const std::string optionName = fields[i].substr(0, equals);
            if (std::find(std::begin(kOptionNames), std::end(kOptionNames), optionName) == std::end(kOptionNames)) {
                error = "unknown option " + optionName;
                return false;
            }
            options.values[optionName] = fields[i].substr(equals + 1);
        }
        return true;
    };
    while (std::getline(in, line)) {
        ++number;
        // Lines ending in CR LF keep the CR after getline, and it would otherwise stick to the
        // last field.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!splitCatalogueFields(line, fields)) {
            return fault("a quote is not closed");
        }
        if (fields.empty()) {
            continue;
        }
        const std::string& kind = fields[0];
        if (kind == "colour") {
            Rgb rgb = 0;
            if (fields.size() != 3 || !parseRgb(fields[2], rgb)) {
                return fault("colour <name> #RRGGBB expected");
            }
            m_colours[fields[1]] = rgb;
        } else if (kind == "glyph") {
            if (fields.size() != 4) {
                return fault("glyph <subject> font|vector|text <source> expected");
            }
            SGlyph glyph;
            if (fields[2] == "font") {
                glyph.kind = SGlyph::EKind::kFont;
            } else if (fields[2] == "vector") {
                glyph.kind = SGlyph::EKind::kVector;
            } else if (fields[2] == "text") {
                glyph.kind = SGlyph::EKind::kText;
            } else {
                return fault("glyph kind font, vector or text expected: " + fields[2]);
            }
            glyph.source = fields[3];
            if (glyph.source.empty()) {
                return fault("a glyph needs its source");
            }
            // A second line for the same subject replaces the first, as with colours; families,
            // states, words and rows are collected in lists instead.
            m_glyphs[fields[1]] = glyph;
        } else if (kind == "family") {
            if (fields.size() < 3) {
                return fault("family <name prefix> <family> [options] expected");
            }
            // Stored in capitals because recipeFor compares it with the name in capitals. Picture
            // rows keep their spelling and match it exactly.
            SFamilyRule rule{upper(fields[1]), fields[2], {}};
            if (!readOptions(3, rule.options)) {
                return fault(error);
            }
            m_families.push_back(std::move(rule));
        } else if (kind == "state") {
            if ((fields.size() != 3 && fields.size() != 4) || (fields.size() == 4 && fields[3] != "anywhere")) {
                return fault("state <name ending> <state> [anywhere] expected");
            }
            m_states.push_back(SState{upper(fields[1]), fields[2], fields.size() == 4});
        } else if (kind == "shape") {
            if (fields.size() != 3) {
                return fault("shape <word> <shape> expected");
            }
            m_shapes.emplace_back(upper(fields[1]), fields[2]);
        } else if (kind == "subject") {
            if (fields.size() != 3) {
                return fault("subject <word> <subject> expected");
            }
            m_subjects.emplace_back(upper(fields[1]), fields[2]);
        } else if (kind == "picture") {
            if (fields.size() < 3) {
                return fault("picture <name> <options> expected");
            }
            SRow row;
            row.pattern = fields[1];
            // Only a star at the end makes a prefix: BTN_* covers names beginning with BTN_. A
            // star alone leaves nothing and is refused below.
            if (!row.pattern.empty() && row.pattern.back() == '*') {
                row.pattern.pop_back();
                row.prefix = true;
            }
            if (row.pattern.empty()) {
                return fault("a picture row needs a name");
            }
            if (!readOptions(2, row.options)) {
                return fault(error);
            }
            m_rows.push_back(std::move(row));
        } else {
            return fault("unknown line kind " + kind);
        }
    }
    // Every subject a rule or row names must be drawable.
    auto checkSubject = [&](const std::string& subject, const std::string& where) {
        // "none" means deliberately no subject, so it needs no glyph.
        if (!subject.empty() && subject != "none" && m_glyphs.count(subject) == 0) {
            error = where + ": the subject " + subject + " has no glyph";
            return false;
        }
        return true;
    };
    for (const auto& [word, subject] : m_subjects) {
        if (!checkSubject(subject, "subject " + word)) {
            return false;
        }
    }
    for (const SRow& row : m_rows) {
        const auto found = row.options.values.find("subject");
        if (found != row.options.values.end() && !checkSubject(found->second, "picture " + row.pattern)) {
            return false;
        }
        const auto slots = row.options.values.find("slots");
        if (slots != row.options.values.end()) {
            for (const std::string& slot : slotsOf(slots->second)) {
                if (slot.empty()) {
                    error = "picture " + row.pattern + ": a place of its slots is blank (\"-\" leaves one empty)";
                    return false;
                }
                // A dash holds a place open and is not looked up as a subject.
                if (slot != "-" && !checkSubject(slot, "picture " + row.pattern)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Sets only the fields whose options are given, so calling it for one set after another lays them
// over each other. It may fail with part of the recipe already changed; recipeFor then drops the
// recipe.
bool CPictureCatalogue::applyOptions(const SOptions& options, SRecipe& recipe, std::string& error)
{
    for (const auto& [optionName, value] : options.values) {
        if (optionName == "family") {
            recipe.family = value;
        } else if (optionName == "state") {
            recipe.state = value;
        } else if (optionName == "subject") {
            // Lets a rule or row take away a subject that was found in the name.
            recipe.subject = value == "none" ? std::string() : value;
        } else if (optionName == "key") {
            if (value == "white") {
                recipe.key = EKey::kWhite;
            } else if (value == "black") {
                recipe.key = EKey::kBlack;
            } else if (value == "red") {
                recipe.key = EKey::kRed;
            } else if (value == "none") {
                recipe.key = EKey::kNone;
            } else {
                error = "key white, black, red or none expected: " + value;
                return false;
            }
        } else if (optionName == "tone") {
            recipe.tone = value;
        } else if (optionName == "label") {
            recipe.label = value;
        } else if (optionName == "german") {
            recipe.germanLabel = value;
        } else if (optionName == "shape") {
            recipe.shape = value;
        } else if (optionName == "scale") {
            char* end = nullptr;
            recipe.glyphScale = std::strtod(value.c_str(), &end);
            // The end pointer must have moved and stand at the end of the value, so both an empty
            // value and 0.8x are refused. 1.5 is still allowed, 0 is not.
            if (end == value.c_str() || *end != '\0' || recipe.glyphScale <= 0.0 || recipe.glyphScale > 1.5) {
                error = "scale between 0 and 1.5 expected: " + value;
                return false;
            }
        } else if (optionName == "rotate") {
            recipe.rotate = value;
        } else if (optionName == "slots") {
            recipe.slots = slotsOf(value);
        } else if (optionName == "mark" || optionName == "count") {
            char* end = nullptr;
            const long place = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || place < 0 || place > 9) {
                error = optionName + " between 0 and 9 expected: " + value;
                return false;
            }
            (optionName == "mark" ? recipe.mark : recipe.count) = static_cast<int>(place);
        } else if (optionName == "shown") {
            if (!partOf(value, recipe.shown)) {
                error = "shown <width>x<height>+<x>+<y> expected: " + value;
                return false;
            }
        } else if (optionName == "tiles") {
            // A later list replaces the earlier one as a whole instead of adding to it.
            recipe.tiles.clear();
            std::size_t from = 0;
            // With <= a comma at the end leads to one more, empty tile, which partOf refuses. For
            // 8x8+0+0,8x8+8+0 (15 characters) the starts are 0 and 8, and then 16 ends the loop.
            while (from <= value.size()) {
                const std::size_t comma = std::min(value.find(',', from), value.size());
                SRecipe::SPart tile;
                if (!partOf(value.substr(from, comma - from), tile)) {
                    error = "tiles <width>x<height>+<x>+<y>,... expected: " + value;
                    return false;
                }
                recipe.tiles.push_back(tile);
                from = comma + 1;
            }
        }
    }
    return true;
}

std::optional<SRecipe> CPictureCatalogue::recipeFor(const std::string& name, std::string& error) const
{
    // Family prefixes, states and words are compared with the name in capitals, rows with the name
    // as given.
    const std::string key = upper(name);
    SRecipe recipe;
    recipe.name = name;

    // Every row that covers the name, the shorter prefixes first and the whole name last: a later row's options
    // win.
    std::vector<const SRow*> rows;
    for (const SRow& candidate : m_rows) {
        if (candidate.prefix ? name.rfind(candidate.pattern, 0) == 0 : candidate.pattern == name) {
            rows.push_back(&candidate);
        }
    }
    // Whole names count as longest and go last: BTN_*, BTN_OK* and BTN_OK sort as 4, 6 and npos.
    // The stable sort keeps rows of equal rank in file order, so the later line wins.
    std::stable_sort(rows.begin(), rows.end(), [](const SRow* a, const SRow* b) {
        const std::size_t left = a->prefix ? a->pattern.size() : std::string::npos;
        const std::size_t right = b->prefix ? b->pattern.size() : std::string::npos;
        return left < right;
    });
    // The family rule of the longest prefix.
    const SFamilyRule* familyRule = nullptr;
    for (const SFamilyRule& rule : m_families) {
        // With the strict comparison the first of two rules with the same prefix stays.
        if (key.rfind(rule.prefix, 0) == 0 &&
            (familyRule == nullptr || rule.prefix.size() > familyRule->prefix.size())) {
            familyRule = &rule;
        }
    }
    if (familyRule != nullptr) {
        recipe.family = familyRule->family;
    }
    // The state of the longest ending.
    std::string stem = key;
    std::size_t longestEnding = 0;
    for (const SState& state : m_states) {
        // The ending must be shorter than the name, so something is left to search for a subject.
        // With the ending PRESSED, OKPRESSED gives the stem OK.
        if (state.word.size() > longestEnding && state.word.size() < key.size() && endsWith(key, state.word)) {
            longestEnding = state.word.size();
            recipe.state = state.state;
            stem = key.substr(0, key.size() - state.word.size());
        }
    }
    // A name whose state stands before a last word ("...NORMALPLUS", "...PRESSEDTOP"): the rightmost of the state
    // words that may stand anywhere, taken out of the name.
    if (longestEnding == 0) {
        std::size_t where = 0;
        std::size_t length = 0;
        for (const SState& state : m_states) {
            if (!state.anywhere) {
                continue;
            }
            const std::size_t pos = key.rfind(state.word);
            // A word at the very start of the name does not count as a state. Of two words at the
            // same place the longer is taken.
            if (pos != std::string::npos && pos > 0 &&
                (length == 0 || pos > where || (pos == where && state.word.size() > length))) {
                where = pos;
                length = state.word.size();
                recipe.state = state.state;
            }
        }
        if (length != 0) {
            // Both sides are joined: OKPRESSEDTOP with PRESSED at 2 becomes OKTOP, and words are
            // then looked for in that.
            stem = key.substr(0, where) + key.substr(where + length);
        }
    }
    // The subject of the longest word in what is left after the family's prefix; of two as long, the first in the
    // name. Families that are surfaces take a subject from their rows only.
    if (familyRule != nullptr && stem.rfind(familyRule->prefix, 0) == 0) {
        // Otherwise letters of the family prefix could be taken for a subject or shape.
        stem.erase(0, familyRule->prefix.size());
    }
    std::size_t longestWord = 0;
    std::size_t wordPos = std::string::npos;
    std::string family = recipe.family;
    // The rows are applied further down, but whether the family is a surface has to be known now.
    // They are sorted, so the last family given is the one that wins later as well.
    for (const SRow* row : rows) {
        const auto given = row->options.values.find("family");
        if (given != row->options.values.end()) {
            family = given->second;
        }
    }
    const bool surface = isSurface(family);
    for (const auto& [word, subject] : m_subjects) {
        const std::size_t pos = surface ? std::string::npos : stem.find(word);
        if (pos == std::string::npos) {
            continue;
        }
        // The length decides before the place: in ZOOMIN the word ZOOM beats IN.
        if (word.size() > longestWord || (word.size() == longestWord && pos < wordPos)) {
            longestWord = word.size();
            wordPos = pos;
            // A word mapped to none still wins by its length and so blocks shorter words inside
            // it: FRAME set to none keeps RAM from being found.
            recipe.subject = subject == "none" ? std::string() : subject;
        }
    }
    std::size_t longestShape = 0;
    for (const auto& [word, shape] : m_shapes) {
        // Shapes are searched for in surfaces too. Of equally long words the first in the
        // catalogue stays.
        if (word.size() > longestShape && stem.find(word) != std::string::npos) {
            longestShape = word.size();
            recipe.shape = shape;
        }
    }
    // The order is what gives rows the last word: the rule's options overwrite what the name told,
    // and the rows then overwrite both.
    if (familyRule != nullptr && !applyOptions(familyRule->options, recipe, error)) {
        return std::nullopt;
    }
    for (const SRow* row : rows) {
        if (!applyOptions(row->options, recipe, error)) {
            return std::nullopt;
        }
    }
    // Asked only now, because a row can supply the family for a name no rule covers.
    if (recipe.family.empty()) {
        error = "no recipe: no family rule or picture row covers " + name;
        return std::nullopt;
    }
    if (needsSubject(recipe.family) && recipe.subject.empty()) {
        error = "no recipe: the " + recipe.family + " " + name + " shows no subject";
        return std::nullopt;
    }
    // Tests the final subject, whichever layer it came from; one set in a family rule's options
    // meets its glyph check here.
    if (!recipe.subject.empty() && m_glyphs.count(recipe.subject) == 0) {
        error = "no recipe: the subject " + recipe.subject + " of " + name + " has no glyph";
        return std::nullopt;
    }
    return recipe;
}

Rgb CPictureCatalogue::colour(const std::string& name) const
{
    const auto found = m_colours.find(name);
    // An unknown name gives magenta instead of an error.
    return found == m_colours.end() ? 0xFF00FF : found->second;
}

const SGlyph* CPictureCatalogue::glyph(const std::string& subject) const
{
    const auto found = m_glyphs.find(subject);
    // The pointer leads into the catalogue's own table, so it must not outlive the catalogue; null
    // means the subject has no glyph.
    return found == m_glyphs.end() ? nullptr : &found->second;
}

}  // namespace resgen
