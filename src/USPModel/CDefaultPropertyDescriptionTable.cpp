/*
 * Renders the built-in help text of each listed property once, at construction, and then serves it
 * by parameter id. makeDescriptions() pairs ids with feature blocks, which small helpers such as
 * own() and reported() fill for recurring patterns. The constructor runs the blocks of an id
 * through appendBlock() and stores the joined text with setDescription(). After that the block
 * structures are gone and lookups touch just the map of finished strings. An id without an entry
 * gets one shared default text.
 */
#include "USPModel/CDefaultPropertyDescriptionTable.h"

#include <initializer_list>
#include <vector>

namespace USP {

namespace {

constexpr const char* kCombination = "Combination";
constexpr const char* kPattern = "Pattern";
constexpr const char* kSegment = "Segment";
constexpr const char* kAction = "Action";

// The line breaks in the texts come from this constant. The literals in the table hold none of
// their own; a plain newline in a title would mix two line endings in one text.
constexpr const char* kEol = "\r\n";

// A property named on a level.
struct SOnLevel {
    // Both pointers refer to string literals, which live as long as the program, so entries can be
    // copied without owning anything.
    const char* name;
    const char* level;
};

// Which sections a block shows after its activating properties.
enum class EBlockLayout {
    kAllSections,
    // No control-links section; the state outputs follow.
    kWithoutControlLinks,
    // A single "(none)" line right after the activation, nothing more.
    kNoneAfterActivation,
};

// The helpers fill this aggregate by position. Swapping feature, title or level would still
// compile, because they share one type, and would print the wrong text. A brace list that ends
// after the three lists leaves layout at its default.
struct SFeatureBlock {
    const char* feature;
    const char* title;
    const char* level;
    bool optional;
    // Expected to hold at least one entry: appendBlock() prints these lines directly, without the
    // "(none)" line that appendProperties() gives the other two lists when they are empty.
    std::vector<SOnLevel> activation;
    std::vector<SOnLevel> controlLinks;
    std::vector<SOnLevel> stateOutputs;
    EBlockLayout layout{EBlockLayout::kAllSections};
};

struct SDescription {
    std::int32_t paramId;
    std::vector<SFeatureBlock> blocks;
};

// The property switches the feature on and is its control link.
SFeatureBlock own(const char* name, const char* feature, const char* title, const char* level, bool optional = false)
{
    // The empty third list is the state outputs, which print as "(none)". For SEW_BREAK_AT_END on
    // Action, activation and control link both become that name on level Action.
    return {feature, title, level, optional, {{name, level}}, {{name, level}}, {}};
}

// The general offset or scale is the control link; the property itself is reported back.
SFeatureBlock general(const char* name, const char* feature, const char* title, const char* level,
                      const char* generalName)
{
    // For id 8 this gives SEW_PATTERN_OFFSET_X as activation and state output and SEW_OFFSET_X as
    // control link, all on level Pattern.
    return {feature, title, level, false, {{name, level}}, {{generalName, level}}, {{name, level}}};
}

// A counted repetition reports its remainder.
SFeatureBlock repeated(const char* name, const char* feature, const char* title, const char* level,
                       const char* remainder)
{
    // Id 22 shows SEW_COMBINATION_REPEAT_COUNT as activation and control link, and
    // SEW_COMBINATION_REPEAT_REMAINDER under the state outputs.
    return {feature, title, level, false, {{name, level}}, {{name, level}}, {{remainder, level}}};
}

// No control link: the activating properties are the state outputs.
SFeatureBlock reported(std::initializer_list<const char*> names, const char* feature, const char* title,
                       const char* level, bool optional)
{
    // The loop fills the first and third list alike; the second stays empty, so the control links
    // print as "(none)". Three names give three activation lines and three output lines in the
    // same order.
    SFeatureBlock block{feature, title, level, optional, {}, {}, {}};
    for (const char* name : names) {
        block.activation.push_back({name, level});
        block.stateOutputs.push_back({name, level});
    }
    return block;
}

// A user-defined length measurement on a segment: the length or count and the segment change.
SFeatureBlock measured(const char* amount, const char* feature, const char* title)
{
    return {feature,
            title,
            kSegment,
            false,
            {{amount, kSegment}, {"SEW_SEGMENT_CHANGE", kSegment}},
            {{amount, kSegment}, {"SEW_SEGMENT_CHANGE", kSegment}},
            {}};
}

// The thread-tension strategy names its property on the combination in every block.
SFeatureBlock strategy(const char* feature, const char* title, const char* level, EBlockLayout layout)
{
    // The level argument reaches the heading alone. For the pattern block the heading ends in "(on
    // level Pattern)" while the activation line reads "SEW_THREAD_TENSION_STRATEGY (optional) on
    // level Combination".
    return {feature, title, level, true, {{"SEW_THREAD_TENSION_STRATEGY", kCombination}}, {}, {}, layout};
}

SFeatureBlock measuredByLms()
{
    // Shared by ids 20 and 118, so a change here alters both texts.
    return measured("SEW_LMS_CURRENT_LENGTH", "MSR-0310",
                    "prepare a segment for user-defined length measurement with LMS");
}

SFeatureBlock measuredByStitchCount()
{
    // Shared by ids 20 and 63.
    return measured("SEW_STITCH_COUNTER_AMOUNT", "MSR-0360",
                    "prepare a segment for user-defined length measurement with stitch-counting");
}

SFeatureBlock presserFoot()
{
    // Ids 217, 218 and 219 each get this whole block, so asking for one of the three properties
    // also shows the other two. The needle and stitch plate blocks work the same way for ids 220
    // to 222 and 223 to 225.
    return reported(
        {"VXK_PRESSER_FOOT_RECOMMENDATION", "VXK_PRESSER_FOOT_ALTERNATIVES", "VXK_PRESSER_FOOT_ACCESSORIES"},
        "INF-0200", "assign presser foot information", kCombination, true);
}

SFeatureBlock needle()
{
    return reported({"VXK_NEEDLE_RECOMMENDATION", "VXK_NEEDLE_ALTERNATIVES", "VXK_NEEDLE_ACCESSORIES"}, "INF-0210",
                    "assign needle information", kCombination, true);
}

SFeatureBlock stitchPlate()
{
    return reported(
        {"VXK_STITCH_PLATE_RECOMMENDATION", "VXK_STITCH_PLATE_ALTERNATIVES", "VXK_STITCH_PLATE_ACCESSORIES"},
        "INF-0220", "assign stitch plate information", kCombination, true);
}

// The built-in texts, in the order they are entered.
std::vector<SDescription> makeDescriptions()
{
    // Holds the property name for entries whose blocks all use the same one. It is reassigned
    // right before each such entry, so an entry moved away from its assignment would silently
    // print another property's name.
    const char* n = nullptr;
    std::vector<SDescription> table;
    n = "SEW_BREAK_AT_END";
    // The action block stands first here, ahead of combination, pattern and segment, and the text
    // keeps that order.
    table.push_back({98,
                     {own(n, "FAB-0230", "automatic fade and break for an action", kAction),
                      own(n, "FAB-0200", "automatic fade and break for the combination", kCombination),
                      own(n, "FAB-0210", "automatic fade and break for a pattern", kPattern),
                      own(n, "FAB-0220", "automatic fade and break for a segment", kSegment)}});
    table.push_back({22,
                     {repeated("SEW_COMBINATION_REPEAT_COUNT", "RPT-0100", "counted repetition of the combination",
                               kCombination, "SEW_COMBINATION_REPEAT_REMAINDER")}});
    table.push_back({23,
                     {repeated("SEW_PATTERN_REPEAT_COUNT", "RPT-0110", "counted repetition of a pattern", kPattern,
                               "SEW_PATTERN_REPEAT_REMAINDER")}});
    table.push_back({24,
                     {repeated("SEW_SEGMENT_REPEAT_COUNT", "RPT-0120", "counted repetition of a segment", kSegment,
                               "SEW_SEGMENT_REPEAT_REMAINDER")}});
    // Segment change has a feature of its own and also takes part in both measured features, hence
    // three blocks in one text.
    table.push_back(
        {20,
         {own("SEW_SEGMENT_CHANGE", "RPT-0200", "endless repetition of a segment until user triggers", kSegment),
          measuredByLms(), measuredByStitchCount()}});
    table.push_back(
        {33,
         {own("SEW_COMBINATION_MIRROR_HORIZONTAL", "OFG-0100", "mirror horizontal of the combination", kCombination)}});
    table.push_back(
        {34, {own("SEW_PATTERN_MIRROR_HORIZONTAL", "OFG-0110", "mirror horizontal of a pattern", kPattern)}});
    table.push_back(
        {35, {own("SEW_SEGMENT_MIRROR_HORIZONTAL", "OFG-0120", "mirror horizontal of a segment", kSegment)}});
    table.push_back(
        {8, {general("SEW_PATTERN_OFFSET_X", "OFG-0210", "x-offset for a pattern", kPattern, "SEW_OFFSET_X")}});
    table.push_back(
        {6, {general("SEW_PATTERN_SCALE_X", "OFG-0220", "x-scale for a pattern", kPattern, "SEW_SCALE_X")}});
    table.push_back(
        {7, {general("SEW_PATTERN_SCALE_Y", "OFG-0230", "y-scale for a pattern", kPattern, "SEW_SCALE_Y")}});
    // The segment rows name the same general properties as the pattern rows above: SEW_OFFSET_X is
    // the control link under ids 8 and 11 alike.
    table.push_back(
        {11, {general("SEW_SEGMENT_OFFSET_X", "OFG-0310", "x-offset for a segment", kSegment, "SEW_OFFSET_X")}});
    table.push_back(
        {9, {general("SEW_SEGMENT_SCALE_X", "OFG-0320", "x-scale for a segment", kSegment, "SEW_SCALE_X")}});
    table.push_back(
        {10, {general("SEW_SEGMENT_SCALE_Y", "OFG-0330", "y-scale for a segment", kSegment, "SEW_SCALE_Y")}});
    n = "SEW_SCALE_X_RESTRICTION";
    table.push_back({197,
                     {reported({n}, "OFG-0700", "restrict scaling in X-direction for a pattern", kPattern, true),
                      reported({n}, "OFG-0710", "restrict scaling in X-direction for a segment", kSegment, true)}});
    n = "SEW_SCALE_Y_RESTRICTION";
    table.push_back({198,
                     {reported({n}, "OFG-0750", "restrict scaling in Y-direction for a pattern", kPattern, true),
                      reported({n}, "OFG-0760", "restrict scaling in Y-direction for a segment", kSegment, true)}});
    table.push_back({213,
                     {own("SEW_SKIP_STITCHES_COUNT", "OFG-0800", "insert skip-stitches for a segment - _tackarune_",
                          kSegment, true)}});
    n = "SEW_ELONGATION_FACTOR";
    table.push_back(
        {183,
         {own(n, "OFS-0100", "elongate the combination", kCombination),
          own(n, "OFS-0110", "elongate a pattern", kPattern), own(n, "OFS-0120", "elongate a segment", kSegment)}});
    n = "SEW_ELONGATION_STYLE";
    // The flag false makes these activations "(required)", while the scale restrictions above use
    // the same helper with "(optional)".
    table.push_back({182,
                     {reported({n}, "OFS-0200", "set the elongation-style of the combination", kCombination, false),
                      reported({n}, "OFS-0210", "set the elongation-style of a pattern", kPattern, false),
                      reported({n}, "OFS-0220", "set the elongation-style of a segment", kSegment, false)}});
    table.push_back(
        {36, {own("SEW_COMBINATION_MIRROR_VERTICAL", "OFS-0300", "mirror vertical of the combination", kCombination)}});
    table.push_back({37, {own("SEW_PATTERN_MIRROR_VERTICAL", "OFS-0310", "mirror vertical of a pattern", kPattern)}});
    table.push_back({38, {own("SEW_SEGMENT_MIRROR_VERTICAL", "OFS-0320", "mirror vertical of a segment", kSegment)}});
    table.push_back({56,
                     {own("SEW_INSERT_SECURING_STITCHES", "OFS-0410",
                          "insert securing stitches at the end of a pattern", kPattern)}});
    // Feature id OFS-0410 also stands under id 56. The two do not collide, because feature ids are
    // just printed and the map is keyed by the parameter id.
    table.push_back({292,
                     {own("ZRG_INSERT_SECURING_STITCHES", "OFS-0410",
                          "insert ZRG securing stitches immediately on active Stitch", kPattern)}});
    table.push_back(
        {57,
         {reported({"SEW_FINALIZE_PATTERN"}, "OFS-0500", "concatenation stitches between patterns", kPattern, false)}});
    n = "SEW_MAX_SPEED";
    table.push_back({1,
                     {own(n, "OFI-0110", "limitation of speed for the combination", kCombination),
                      own(n, "OFI-0120", "limitation of speed for a pattern", kPattern),
                      own(n, "OFI-0130", "limitation of speed for a segment", kSegment),
                      own(n, "OFI-0140", "limitation of speed for an action", kAction)}});
    n = "SEW_BALANCE_X";
    table.push_back({12,
                     {own(n, "OFI-0210", "balance in x-direction for the combination", kCombination),
                      own(n, "OFI-0220", "balance in x-direction for a pattern", kPattern),
                      own(n, "OFI-0230", "balance in x-direction for a segment", kSegment),
                      own(n, "OFI-0240", "balance in x-direction for an action", kAction)}});
    n = "SEW_BALANCE_Y";
    table.push_back({13,
                     {own(n, "OFI-0310", "balance in y-direction for the combination", kCombination),
                      own(n, "OFI-0320", "balance in y-direction for a pattern", kPattern),
                      own(n, "OFI-0330", "balance in y-direction for a segment", kSegment),
                      own(n, "OFI-0340", "balance in y-direction for an action", kAction)}});
    n = "SEW_THREAD_TENSION";
    table.push_back({14,
                     {own(n, "OFI-0510", "set thread-tension for the combination", kCombination),
                      own(n, "OFI-0520", "set thread-tension for a pattern", kPattern),
                      own(n, "OFI-0530", "set thread-tension for a segment", kSegment),
                      own(n, "OFI-0540", "set thread-tension for an action", kAction)}});
    // The feature ids repeat those of id 14. The first two blocks print a state output section,
    // which reads "(none)" because strategy() leaves that list empty; the last two print a bare
    // "(none)" line after the activation.
    table.push_back(
        {391,
         {strategy("OFI-0510", "set thread-tension strategy for the combination", kCombination,
                   EBlockLayout::kWithoutControlLinks),
          strategy("OFI-0520", "set thread-tension strategy for a pattern", kPattern,
                   EBlockLayout::kWithoutControlLinks),
          strategy("OFI-0530", "set thread-tension strategy for a segment", kSegment,
                   EBlockLayout::kNoneAfterActivation),
          strategy("OFI-0540", "set thread-tension for an action", kAction, EBlockLayout::kNoneAfterActivation)}});
    table.push_back(
        {82, {own("SEW_LENGTH_CONTROL_MODE", "MSR-0100", "prepare a combination for buttonhole mode", kCombination)}});
    table.push_back(
        {122, {own("SEW_LMS_IS_ACTIVE", "MSR-0200", "prepare a pattern for length measurement with LMS", kPattern)}});
    table.push_back({123,
                     {own("SEW_STITCH_COUNTER_IS_ACTIVE", "MSR-0210",
                          "prepare a pattern for length measurement with stitch-counting", kPattern)}});
    table.push_back({61, {own("SEW_MANUAL_IS_ACTIVE", "MSR-0220", "prepare a pattern for manual mode", kPattern)}});
    // The first block needs the current length alone, the second also SEW_SEGMENT_CHANGE. Id 63
    // below is built alike for the stitch count.
    table.push_back(
        {118,
         {own("SEW_LMS_CURRENT_LENGTH", "MSR-0300", "prepare a segment for length measurement with LMS", kSegment),
          measuredByLms()}});
    table.push_back({63,
                     {own("SEW_STITCH_COUNTER_AMOUNT", "MSR-0350",
                          "prepare a segment for length measurement with stitch-counting", kSegment),
                      measuredByStitchCount()}});
    table.push_back({167,
                     {own("SEW_PATTERN_CUTTING_SPACE_LENGTH", "MSR-0400",
                          "enable user-defined length-control for a pattern in LMS mode", kPattern)}});
    table.push_back(
        {30, {own("SEW_ACTION_ALLOW_ADJUST_Y", "MSR-0500", "enable fill-y for an action in LMS mode", kAction)}});
    table.push_back(
        {187,
         {own("SEW_DYNAMIC_FEED_RANGE", "MSR-0510", "enable dynamic scale y for a segment in LMS mode", kSegment)}});
    table.push_back({217, {presserFoot()}});
    table.push_back({218, {presserFoot()}});
    table.push_back({219, {presserFoot()}});
    table.push_back({220, {needle()}});
    table.push_back({221, {needle()}});
    table.push_back({222, {needle()}});
    table.push_back({223, {stitchPlate()}});
    table.push_back({224, {stitchPlate()}});
    table.push_back({225, {stitchPlate()}});
    n = "SEW_DESIGN_VERSION";
    table.push_back({168,
                     {reported({n}, "INF-0300", "assign design version to a combination", kCombination, true),
                      reported({n}, "INF-0310", "assign design version to a pattern", kPattern, true)}});
    n = "SEW_DESIGN_AUTHOR";
    table.push_back({169,
                     {reported({n}, "INF-0350", "assign author information to a combination", kCombination, true),
                      reported({n}, "INF-0360", "assign author information to a pattern", kPattern, true)}});
    table.push_back({116,
                     {reported({"SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE"}, "INF-0400",
                               "enable use of a pattern inside a combination", kPattern, true)}});
    table.push_back({112,
                     {reported({"SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE"}, "INF-0420",
                               "tell, whether a pattern is of type _alphabet_ and already has a shifted baseline",
                               kPattern, true)}});
    table.push_back(
        {111,
         {reported({"SEW_PATTERN_ASCII_VALUE"}, "INF-0430", "assign the _ascii-value_ to a pattern", kPattern, true)}});
    table.push_back({202,
                     {reported({"SEW_PATTERN_FAMILY"}, "INF-0440", "assign _pattern family_ information to a pattern",
                               kPattern, true)}});
    table.push_back({203,
                     {reported({"SEW_PATTERN_FAMILY_INDEX"}, "INF-0450",
                               "assign _pattern family index_ information to a pattern", kPattern, true)}});
    table.push_back({114,
                     {reported({"SEW_PATTERN_SHOW_PENETRATION_POINT"}, "INF-0460",
                               "to show / hide the penetration points in the SAA", kPattern, true)}});
    table.push_back({251,
                     {own("SEW_SNAPSHOT_SEGMENT_LENGTH", "??todo??",
                          "to define the pattern length for the SAA in manual mode", kPattern, true)}});
    // The 57 entries have distinct ids. A second entry for an id would replace the first one's
    // text in the constructor, so a further feature of a listed property belongs in the block list
    // of its existing entry.
    return table;
}

void appendProperties(std::string& text, const std::vector<SOnLevel>& properties)
{
    // An empty list still prints one line, so that a section heading does not stand alone.
    if (properties.empty()) {
        text.append("    (none)").append(kEol);
        return;
    }
    for (const SOnLevel& property : properties) {
        text.append("    ").append(property.name).append(" on level ").append(property.level).append(kEol);
    }
}

void appendSection(std::string& text, const char* heading, const std::vector<SOnLevel>& properties)
{
    // One blank line before the heading and one after it: the first break follows text that
    // already ended its own line.
    text.append(kEol).append(heading).append(kEol).append(kEol);
    appendProperties(text, properties);
}

void appendBlock(std::string& text, const SFeatureBlock& block)
{
    text.append(50, '=').append(kEol);
    // For id 8 the heading reads "OFG-0210: x-offset for a pattern (on level Pattern)".
    text.append(block.feature).append(": ").append(block.title).append(" (on level ").append(block.level).append(")");
    text.append(kEol);
    text.append(kEol).append("  Activation:").append(kEol).append(kEol);
    for (const SOnLevel& property : block.activation) {
        // One flag serves the whole block, so required and optional properties cannot be mixed
        // within it.
        text.append("    ").append(property.name).append(block.optional ? " (optional)" : " (required)");
        text.append(" on level ").append(property.level).append(kEol);
    }
    // There is no default branch: a new layout without a case here would print nothing after its
    // activation lines.
    switch (block.layout) {
    case EBlockLayout::kAllSections:
        appendSection(text, "  Control links:", block.controlLinks);
        appendSection(text, "  State outputs:", block.stateOutputs);
        break;
    case EBlockLayout::kWithoutControlLinks:
        appendSection(text, "  State outputs:", block.stateOutputs);
        break;
    case EBlockLayout::kNoneAfterActivation:
        text.append("    (none)").append(kEol);
        break;
    }
    // Leaves a blank line between blocks, and also one at the end of each finished text.
    text.append(kEol);
}

}  // namespace

CDefaultPropertyDescriptionTable::CDefaultPropertyDescriptionTable()
{
    // The loop keeps the returned temporary alive until it ends, so the references to descriptions
    // and blocks stay valid throughout.
    for (const SDescription& description : makeDescriptions()) {
        std::string text;
        for (const SFeatureBlock& block : description.blocks) {
            appendBlock(text, block);
        }
        setDescription(description.paramId, text);
    }
}

const std::string& CDefaultPropertyDescriptionTable::getDefaultText()
{
    // Built on the first call and kept until the program ends, so the returned reference outlives
    // the table objects.
    static const std::string text = "(no description available for this property)";
    return text;
}

const std::string& CDefaultPropertyDescriptionTable::getDescription(std::int32_t paramId) const
{
    // For a known id the reference points into the map and holds until that id's text is replaced
    // or the table is destroyed.
    const auto it = m_descriptions.find(paramId);
    return it == m_descriptions.end() ? getDefaultText() : it->second;
}

void CDefaultPropertyDescriptionTable::setDescription(std::int32_t paramId, const std::string& text)
{
    // The erase is needed because emplace() leaves an existing entry as it is, and the new text
    // would be dropped. It also ends references to the old text.
    m_descriptions.erase(paramId);
    m_descriptions.emplace(paramId, text);
}

}  // namespace USP
