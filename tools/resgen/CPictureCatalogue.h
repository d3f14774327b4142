// The picture catalogue: the palette, the glyphs and the rules that give every picture name its recipe.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resgen {

// A colour of the palette, 0xRRGGBB.
using Rgb = std::uint32_t;

// What a picture's transparent colour is: the colour the screens leave out where the picture has no body (a few
// service pictures leave out pure red).
enum class EKey : std::uint8_t { kWhite, kBlack, kRed, kNone };

// How a subject is drawn: a glyph of the icon font, one of the machine's own vector icons, or letters.
struct SGlyph {
    enum class EKind : std::uint8_t { kFont, kVector, kText };
    EKind kind{EKind::kFont};
    std::string source;  // the icon's name in the font, the vector file's stem, or the letters
};

// Everything the painter needs to draw one picture.
struct SRecipe {
    std::string name;
    std::string family;
    std::string state{"normal"};
    std::string subject;  // empty: the body alone
    EKey key{EKey::kWhite};
    std::string tone{"light"};
    std::string label;  // letters drawn on the body; empty: none
    // The label in German: the picture is drawn once more with it into the German language archive, which a screen
    // naming the picture "language::<name>" finds first; empty: the picture has no German one.
    std::string germanLabel;
    std::string shape;       // a family's variant ("left", "top", "round" ...); empty: the family's own
    double glyphScale{0.0};  // the glyph's share of the picture's shorter side; 0: the family's
    std::string rotate;      // "90", "180", "270", "mirror": the glyph turned or mirrored
    // A menu bar's keys, top first: the subject each key's place shows ("-": an empty place), and the place
    // (1 for the top) drawn as the part of the machine the user is in; 0: none.
    std::vector<std::string> slots;
    int mark{0};
    int count{0};  // the place whose key the screens write a count on, in its upper part; 0: none
    // The part of the picture the screens show where they show less than all of it (a cell narrower than the
    // picture, an item that ends inside it); width 0: all of it.
    struct SPart {
        int x{0};
        int y{0};
        int width{0};
        int height{0};
    };
    SPart shown;
    // A matrix that lays out a menu's entries: the entries' tiles, each where an entry lies over it; the rest of the
    // picture is left out. Empty: the family's own body.
    std::vector<SPart> tiles;
};

// A catalogue read from its text. Lines (a line whose first field begins with '#' is a comment; fields are separated by blanks; a field in double
// quotes may hold blanks):
//   colour <name> #RRGGBB
//   glyph <subject> font <icon name> | vector <file stem> | text "<letters>"
//   family <name prefix> <family> [option=value ...]
//   state <name ending> <state> [anywhere]     ("anywhere": also before the name's last word)
//   subject <word> <subject>
//   shape <word> <shape>
//   picture <name> | <name prefix>* [option=value ...]
// Options: family, state, subject, key (white, black, none), tone, label, german (the label in German), shape,
// scale, rotate, slots (subjects separated by commas), mark, count, shown (<width>x<height>+<x>+<y>), tiles (parts
// as for shown, separated by commas).
class CPictureCatalogue {
public:
    // Reads `text`; false with the first fault in `error` (its line number and what is wrong).
    bool read(std::string_view text, std::string& error);

    // The recipe of `name`, or nothing with the reason in `error`: no family rule or row covers the name, a
    // family that shows a subject finds none, or the subject has no glyph.
    std::optional<SRecipe> recipeFor(const std::string& name, std::string& error) const;

    // A colour of the palette; a name the palette lacks is a fault of the painter, answered with magenta.
    Rgb colour(const std::string& name) const;
    bool hasColour(const std::string& name) const { return m_colours.count(name) != 0; }
    const SGlyph* glyph(const std::string& subject) const;
    const std::map<std::string, SGlyph>& glyphs() const { return m_glyphs; }

    // The families whose pictures always show a subject (an icon without one would show nothing).
    static bool needsSubject(const std::string& family);
    // The families that are surfaces for other things (panels, fields ...): their names' words give no subject.
    static bool isSurface(const std::string& family);

private:
    struct SOptions {
        std::map<std::string, std::string> values;
    };
    struct SFamilyRule {
        std::string prefix;
        std::string family;
        SOptions options;
    };
    struct SRow {
        std::string pattern;  // a whole name, or a prefix when `prefix` is set
        bool prefix{false};
        SOptions options;
    };

    static bool applyOptions(const SOptions& options, SRecipe& recipe, std::string& error);

    std::map<std::string, Rgb> m_colours;
    std::map<std::string, SGlyph> m_glyphs;
    std::vector<SFamilyRule> m_families;
    struct SState {
        std::string word;
        std::string state;
        bool anywhere{false};  // also before a last word of the name
    };
    std::vector<SState> m_states;
    std::vector<std::pair<std::string, std::string>> m_subjects;  // word, subject
    std::vector<std::pair<std::string, std::string>> m_shapes;    // word, shape
    std::vector<SRow> m_rows;
};

// The fields of one catalogue line; a field in double quotes keeps its blanks. False when a quote is not closed.
bool splitCatalogueFields(std::string_view line, std::vector<std::string>& fields);

}  // namespace resgen
