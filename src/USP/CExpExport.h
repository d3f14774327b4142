// Turns the stitch picture of a combination into two ".exp" designs: a monochrome one and one with a colour change per segment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace USP {

// The stitches the sewing side computed for a combination, as the export
// reads them; moves in micrometres, relative to the stitch before.
struct SExpStitch {
    std::int32_t dx{0};
    std::int32_t dy{0};
    // Left out in the first segment of the first pattern and in the last
    // segment of the last pattern.
    bool drop{false};
    // The move is carried into the next stitch.
    bool join{false};
};
struct SExpSegment {
    std::int32_t repeatCount{1};
    std::vector<SExpStitch> stitches;
};
struct SExpPattern {
    // `SEW_PATTERN_TYPE`; 44 is a connecting pattern.
    std::int32_t type{4};
    std::vector<SExpSegment> segments;
};
struct SExpDesign {
    std::string title{"(undefined)"};
    std::vector<SExpPattern> patterns;
};

// Where the stitch manager gets the stitches of the current combination from.
class IExpStitchDataSource {
public:
    virtual ~IExpStitchDataSource() = default;
    // False when there are none.
    virtual bool getExpDesign(SExpDesign& design) = 0;
};

class ISwcExpGenerator;

// The settings of one export.
struct SExpExportSettings {
    // `SEW_GENERATE_EXP`: 1 monochrome, 2 one design, 3 both (when it has colour changes).
    std::int32_t mode{0};
    // `SEW_GENERATE_EXP_SECURING` is 1: a small securing figure at the end.
    bool securing{false};
    // Combination and pattern repeat counts, each at least 1.
    std::int32_t combinationRepeats{1};
    std::int32_t patternRepeats{1};
    bool useDedicatedName{false};
};

class CExpExport {
public:
    static constexpr std::int32_t kLargestStitch = 12700;
    static constexpr std::int32_t kLongStroke = 300;
    static constexpr std::int32_t kMinimalSecuringStroke = 250;
    static constexpr const char* kMonochromeName = "Sew-Stitch-Monochrome";
    static constexpr const char* kMultiColourName = "Sew-Stitch-Multi-Color";

    CExpExport(ISwcExpGenerator& monochrome, ISwcExpGenerator& multiColour)
        : myMonochrome(monochrome), myMultiColour(multiColour)
    {
    }

    // Both generators are cleared first; nothing is written for mode 0 or
    // an unknown mode.
    void run(const SExpExportSettings& settings, const SExpDesign& design);
    // A title as part of a file name: letters, digits, blank, '-' and '_'
    // stay, every other character becomes '_'.
    static std::string safeName(const std::string& title);

private:
    void emit(std::int32_t dx, std::int32_t dy, bool asStitch);
    void addSecuringFigure();
    void write(const SExpExportSettings& settings, const std::string& title);

    ISwcExpGenerator& myMonochrome;
    ISwcExpGenerator& myMultiColour;
    bool myHasColourChanges{false};
    std::int32_t myLastStrokeX{0};
    std::int32_t myLastStrokeY{0};
};

}  // namespace USP
