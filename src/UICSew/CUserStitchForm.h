// The user's stitch as the sewing controller sews it: triple steps expanded, long feed steps split into steps
// without penetration, sideways offsets assigned; and the element-tree text of the one-pattern combination.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace UICSew {

// A value record; built once from the editor's points and read.
// Micrometres; the text writes millimetres as "%f" with a point and an
// ASCII minus whatever the locale (the text is compared byte for byte).
class CUserStitchForm {
public:
    // Flags as the editor's points carry them.
    static constexpr std::uint32_t kFlagTriple = 1;
    static constexpr std::uint32_t kFlagTransport = 16;
    // One needle swing covers this much; offsets move in steps of this.
    static constexpr std::int32_t kMaxWidth = 9000;
    static constexpr std::int32_t kSidewaysStep = 1000;
    // Longer feed steps are halved (the halves without penetration).
    static constexpr std::int32_t kMaxFeedStep = 6000;
    // A form that would grow beyond this is not made (a step of hundreds of
    // metres along the feed).
    static constexpr std::size_t kMaxFormPoints = 200000;
    // The feet recommended: the standard foot of such stitches and the foot
    // for sideways motion.
    static constexpr const char* kStandardFoot = "1C";
    static constexpr const char* kSidewaysFoot = "40C";
    // The text served to the sewing controller and the one stored in the file.
    static constexpr std::int32_t kServedVersion = 3;
    static constexpr std::int32_t kFileVersion = 2;

    struct SPoint {
        std::uint32_t flags{0};
        std::int32_t x{0};
        std::int32_t y{0};
        std::int32_t sidewaysOffset{0};
        bool operator==(const SPoint&) const = default;
    };

    // `points` in sewing order (flags, x and y; offsets are assigned).
    explicit CUserStitchForm(const std::vector<SPoint>& points);

    // False when the form would have grown beyond `kMaxFormPoints`: nothing
    // is sewn then.
    bool isComplete() const { return m_complete; }
    const std::vector<SPoint>& points() const { return m_points; }
    // Some point's sideways offset differs from the first's.
    bool hasSidewaysMotion() const { return m_sideways; }
    // The element-tree text, version 3 (served) or 2 (the file's).
    std::string text(std::int32_t version) const;

    // "%f" of a value, locale-free.
    static std::string formatFixed(double value);

private:
    void expandTriples(const std::vector<SPoint>& points);
    void splitFeedSteps();
    void assignOffsets();
    void appendPatternParameters(std::string& out) const;
    void appendActions(std::string& out) const;

    std::vector<SPoint> m_points;
    bool m_complete{true};
    bool m_sideways{false};
};

}  // namespace UICSew
