// Reads the stitch definitions (the readable text in data/stitches) into a stitch library.
//
// A definition file is read line by line; "#" begins a comment, blank lines are skipped:
//   category <name>              the stitch category (storage device) the following patterns belong to:
//                                Practical, Decorative, SewAlphabets, Buttonhole or Quilt
//   folder <name>                the following patterns go into this folder of the category
//   pattern <number> <title>     a new pattern with its number and title
// and, for the pattern just begun:
//   family <name>                its pattern family
//   foot <name>                  the recommended presser foot; alternatives <name>,<name>... the others that fit
//   tension <0..1>               the thread tension;  speed <stitches per minute>  its highest speed
//   width <min> <max>            the stitch width (mm) the user may set;  length <min> <max>  the stitch length
//   features <name>...           the functions it offers: mirror, repeat, securing, balance, elongation, triple,
//                                buttonhole (slit and length control), alphabet (a letter of lettering)
//   character <code> <kind>      an alphabet's letter: its character code and kind (upper, lower, digit, sign)
//   segment [change|once] [<title>]   a new segment: sewn until the operator ends it, or once
// and its stitches, in the order they are sewn (x across the seam, -4.5 to 4.5; y along it):
//   <x> <feed> [*<n>]            a stitch at needle position x after feeding the fabric by feed (n times)
//   satin <l1> <r1> <l2> <r2> <length> <feed>
//                                a satin column whose left and right edges run from l1, r1 to l2, r2 over length,
//                                right and left in turn, feed apart
//   path <x>,<y> <x>,<y>... [step <s>]
//                                running stitches along straight lines between the points (y measured along the
//                                seam from the pattern's start), none longer than s (1 mm unless given); the first
//                                point is where the needle stands
//   repeat <n> ... end           the stitches between, n times
// A pattern starts where its last stitch goes in, so that its repeats join.
#pragma once

#include "StitchLibrary.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace stitchgen {

class CStitchDefinitionReader {
public:
    explicit CStitchDefinitionReader(SLibrary& library);

    // Reads one definition text; `source` names it in the messages. False when it holds a fault (see `errors`).
    bool read(const std::string& text, const std::string& source);
    // Checks what the texts read so far define together (numbers, ranges, joins); false on a fault.
    bool finish();
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    struct SLine {
        std::vector<std::string> words;
        int number{0};
    };

    void readLine(const SLine& line);
    void beginPattern(const SLine& line);
    void readPatternLine(const SLine& line);
    // Expands the body lines of the current pattern into its stitches.
    void expandBody();
    void expandLines(const std::vector<SLine>& lines, std::size_t begin, std::size_t end);
    void expandStitch(const SLine& line);
    void expandSatin(const SLine& line);
    void expandPath(const SLine& line);
    void addStitch(double x, double feed, const SLine& line);
    void checkPattern(const SPattern& pattern);
    SFolder& folderNamed(SCategory& category, const std::string& name);
    void fail(const SLine& line, const std::string& message);
    void fail(const std::string& where, const std::string& message);
    bool number(const SLine& line, std::size_t index, double& value);
    static std::string rest(const SLine& line, std::size_t from);
    SPattern& current() { return m_library.patterns[m_current]; }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    SLibrary& m_library;
    std::vector<std::string> m_errors;
    std::string m_source;
    std::string m_category;
    std::string m_folder;
    // The pattern being read, an index into the library's patterns; none before the first.
    std::size_t m_current{kNone};
    std::vector<SLine> m_body;
    // While the body expands: where the needle stands and how far along the seam it is.
    double m_x{0.0};
    double m_along{0.0};
    bool m_placed{false};
    // Where a path declared the pattern to start.
    std::optional<double> m_declaredStart;
    std::int32_t m_nextFolderList{kFirstFolderListId};
};

}  // namespace stitchgen
