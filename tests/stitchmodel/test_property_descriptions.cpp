// The documentation texts of the pattern properties: their block format, the built-in entries and replacing one.
#include "USPModel/CDefaultPropertyDescriptionTable.h"
#include "PARI/CParamInfo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace stitchmodeltest {
namespace {

using USP::CDefaultPropertyDescriptionTable;

// 50 equals signs plus CR LF make 52 characters, the offset at which a block's title starts.
const std::string kSeparator = std::string(50, '=') + "\r\n";

// The blocks of a text, each with its separator line.
std::vector<std::string> blocksOf(const std::string& text)
{
    // Text before the first separator is dropped, and a text without a separator gives an empty
    // vector, so the tests check the block count before they index.
    std::vector<std::string> blocks;
    std::size_t start = text.find(kSeparator);
    while (start != std::string::npos) {
        // The search resumes behind the current separator, otherwise it would find the same one
        // again and the loop would not end.
        const std::size_t next = text.find(kSeparator, start + kSeparator.size());
        // The last block has no separator after it and runs to the end of the text.
        blocks.push_back(text.substr(start, next == std::string::npos ? std::string::npos : next - start));
        start = next;
    }
    return blocks;
}

// Expects a block that starts with the separator, as blocksOf cuts them; substr throws on anything
// shorter. Without a CR LF after the title the rest of the block is the answer, because substr
// clamps the huge length.
std::string titleOf(const std::string& block)
{
    const std::size_t begin = kSeparator.size();
    return block.substr(begin, block.find("\r\n", begin) - begin);
}

// Block text from its lines, each ended with CR LF.
std::string lines(std::initializer_list<const char*> texts)
{
    // An empty string in the list becomes a bare CR LF, which is how the expected texts spell
    // their blank lines.
    std::string text;
    for (const char* line : texts) {
        text.append(line).append("\r\n");
    }
    return text;
}

// 57 different ids, the same number as the table's expected size. Since each must answer something
// other than the default text, the list covers the table completely: a new built-in entry has to
// be added here and in the size checks.
const std::vector<std::int32_t> kDocumentedIds = {
    98,  22,  23,  24,  20,  33,  34,  35,  8,   6,   7,   11,  9,   10,  197, 198, 213, 183, 182,
    36,  37,  38,  56,  292, 57,  1,   12,  13,  14,  391, 82,  122, 123, 61,  118, 63,  167, 30,
    187, 217, 218, 219, 220, 221, 222, 223, 224, 225, 168, 169, 116, 112, 111, 202, 203, 114, 251};

// Covers the fallback for an unused positive id and for a negative one, then ties kDocumentedIds
// to the content of the table.
TEST(PropertyDescriptionTable, idWithoutEntryAnswersTheDefaultText)
{
    CDefaultPropertyDescriptionTable table;
    EXPECT_EQ(table.getDescription(5), "(no description available for this property)");
    EXPECT_EQ(table.getDescription(-1), CDefaultPropertyDescriptionTable::getDefaultText());
    // Checked after the two failed lookups, so it also shows that asking for an unknown id adds no
    // entry.
    EXPECT_EQ(table.size(), 57U);
    for (std::int32_t id : kDocumentedIds) {
        EXPECT_NE(table.getDescription(id), CDefaultPropertyDescriptionTable::getDefaultText()) << id;
    }
}

// The blocks stand in the order action, combination, pattern, segment, so the numbers run 0230,
// 0200, 0210, 0220 and are not sorted.
TEST(PropertyDescriptionTable, breakAtEndHasFourBlocksTheFirstExactly)
{
    CDefaultPropertyDescriptionTable table;
    const std::vector<std::string> blocks = blocksOf(table.getDescription(98));
    ASSERT_EQ(blocks.size(), 4U);
    // Compares the whole block, including the blank line at its end that sets it apart from the
    // next separator.
    EXPECT_EQ(blocks[0], kSeparator + lines({"FAB-0230: automatic fade and break for an action (on level Action)", "",
                                             "  Activation:", "", "    SEW_BREAK_AT_END (required) on level Action", "",
                                             "  Control links:", "", "    SEW_BREAK_AT_END on level Action", "",
                                             "  State outputs:", "", "    (none)", ""}));
    EXPECT_EQ(titleOf(blocks[1]), "FAB-0200: automatic fade and break for the combination (on level Combination)");
    EXPECT_EQ(titleOf(blocks[2]), "FAB-0210: automatic fade and break for a pattern (on level Pattern)");
    EXPECT_EQ(titleOf(blocks[3]), "FAB-0220: automatic fade and break for a segment (on level Segment)");
    // An activation line has "(required)" between name and level, so this string can only match a
    // line of a later section.
    EXPECT_NE(blocks[1].find("    SEW_BREAK_AT_END on level Combination\r\n"), std::string::npos);
}

// Here the sections vary from block to block: the first two have state outputs, the last two lack
// that heading, and none has control links.
TEST(PropertyDescriptionTable, threadTensionStrategyBlocksLackTheControlLinks)
{
    CDefaultPropertyDescriptionTable table;
    const std::vector<std::string> blocks = blocksOf(table.getDescription(391));
    ASSERT_EQ(blocks.size(), 4U);
    EXPECT_EQ(
        blocks[0],
        kSeparator + lines({"OFI-0510: set thread-tension strategy for the combination (on level Combination)", "",
                            "  Activation:", "", "    SEW_THREAD_TENSION_STRATEGY (optional) on level Combination", "",
                            "  State outputs:", "", "    (none)", ""}));
    EXPECT_EQ(titleOf(blocks[1]), "OFI-0520: set thread-tension strategy for a pattern (on level Pattern)");
    EXPECT_NE(blocks[1].find("  State outputs:"), std::string::npos);
    // In this block "(none)" follows the activation line directly, without a blank line or heading
    // between them, and the activation names the level Combination although the title names
    // Segment.
    EXPECT_EQ(blocks[2], kSeparator + lines({"OFI-0530: set thread-tension strategy for a segment (on level Segment)",
                                             "", "  Activation:", "",
                                             "    SEW_THREAD_TENSION_STRATEGY (optional) on level Combination",
                                             "    (none)", ""}));
    EXPECT_EQ(titleOf(blocks[3]), "OFI-0540: set thread-tension for an action (on level Action)");
    EXPECT_EQ(blocks[3].find("  State outputs:"), std::string::npos);
    for (const std::string& block : blocks) {
        EXPECT_EQ(block.find("  Control links:"), std::string::npos);
    }
}

// Blocks shared by several properties are the same text in each of them.
TEST(PropertyDescriptionTable, sharedBlocksStandInEveryOneOfTheirProperties)
{
    CDefaultPropertyDescriptionTable table;
    // Property 20 is the reference: its second block must reappear in property 118 and its third
    // in property 63.
    const std::vector<std::string> segmentChange = blocksOf(table.getDescription(20));
    ASSERT_EQ(segmentChange.size(), 3U);
    EXPECT_EQ(titleOf(segmentChange[1]),
              "MSR-0310: prepare a segment for user-defined length measurement with LMS (on level Segment)");
    // The searched lines run from the activation into the control links, which fixes the order of
    // the two properties in both sections and the blank lines between them.
    EXPECT_NE(segmentChange[1].find(
                  lines({"    SEW_LMS_CURRENT_LENGTH (required) on level Segment",
                         "    SEW_SEGMENT_CHANGE (required) on level Segment", "", "  Control links:", "",
                         "    SEW_LMS_CURRENT_LENGTH on level Segment", "    SEW_SEGMENT_CHANGE on level Segment"})),
              std::string::npos);
    EXPECT_NE(segmentChange[2].find(
                  lines({"    SEW_STITCH_COUNTER_AMOUNT (required) on level Segment",
                         "    SEW_SEGMENT_CHANGE (required) on level Segment", "", "  Control links:", "",
                         "    SEW_STITCH_COUNTER_AMOUNT on level Segment", "    SEW_SEGMENT_CHANGE on level Segment"})),
              std::string::npos);
    // In 118 and 63 the shared block comes second. at() throws if there are fewer blocks, so a
    // missing one fails the test instead of reading past the vector.
    EXPECT_EQ(blocksOf(table.getDescription(118)).at(1), segmentChange[1]);
    EXPECT_EQ(blocksOf(table.getDescription(63)).at(1), segmentChange[2]);

    // The ids 217, 218 and 219 answer one identical text that lists all three presser foot
    // properties, so a change to it has to reach all three entries.
    const std::string& presserFoot = table.getDescription(217);
    EXPECT_EQ(table.getDescription(218), presserFoot);
    EXPECT_EQ(table.getDescription(219), presserFoot);
    EXPECT_EQ(presserFoot, kSeparator + lines({"INF-0200: assign presser foot information (on level Combination)", "",
                                               "  Activation:", "",
                                               "    VXK_PRESSER_FOOT_RECOMMENDATION (optional) on level Combination",
                                               "    VXK_PRESSER_FOOT_ALTERNATIVES (optional) on level Combination",
                                               "    VXK_PRESSER_FOOT_ACCESSORIES (optional) on level Combination", "",
                                               "  Control links:", "", "    (none)", "", "  State outputs:", "",
                                               "    VXK_PRESSER_FOOT_RECOMMENDATION on level Combination",
                                               "    VXK_PRESSER_FOOT_ALTERNATIVES on level Combination",
                                               "    VXK_PRESSER_FOOT_ACCESSORIES on level Combination", ""}));
}

// The sections that differ from "the property itself is activation and control link".
TEST(PropertyDescriptionTable, exceptionsNameTheirLinksAndOutputs)
{
    // The expected text is a fragment that may stand anywhere in the description, not the whole of
    // it.
    struct SCase {
        std::int32_t id;
        const char* expected;
    };
    // Fragments start at a heading where just that section matters. Those for 197, 182 and 213
    // start at the activation line, so they also prove which section follows it, and those for 251
    // and 292 are titles. For id 6 the link is SEW_SCALE_X while the output is
    // SEW_PATTERN_SCALE_X.
    const SCase cases[] = {
        {6,
         "  Control links:\r\n\r\n    SEW_SCALE_X on level Pattern\r\n\r\n"
         "  State outputs:\r\n\r\n    SEW_PATTERN_SCALE_X on level Pattern\r\n"},
        {11,
         "  Control links:\r\n\r\n    SEW_OFFSET_X on level Segment\r\n\r\n"
         "  State outputs:\r\n\r\n    SEW_SEGMENT_OFFSET_X on level Segment\r\n"},
        {23, "  State outputs:\r\n\r\n    SEW_PATTERN_REPEAT_REMAINDER on level Pattern\r\n"},
        {22, "  State outputs:\r\n\r\n    SEW_COMBINATION_REPEAT_REMAINDER on level Combination\r\n"},
        {24, "  State outputs:\r\n\r\n    SEW_SEGMENT_REPEAT_REMAINDER on level Segment\r\n"},
        {197,
         "    SEW_SCALE_X_RESTRICTION (optional) on level Pattern\r\n\r\n  Control links:\r\n\r\n    (none)\r\n"
         "\r\n  State outputs:\r\n\r\n    SEW_SCALE_X_RESTRICTION on level Pattern\r\n"},
        {182, "    SEW_ELONGATION_STYLE (required) on level Segment\r\n\r\n  Control links:\r\n\r\n    (none)\r\n"},
        {57, "  State outputs:\r\n\r\n    SEW_FINALIZE_PATTERN on level Pattern\r\n"},
        {213,
         "    SEW_SKIP_STITCHES_COUNT (optional) on level Segment\r\n\r\n  Control links:\r\n\r\n"
         "    SEW_SKIP_STITCHES_COUNT on level Segment\r\n"},
        {251, "??todo??: to define the pattern length for the SAA in manual mode (on level Pattern)\r\n"},
        {292, "OFS-0410: insert ZRG securing stitches immediately on active Stitch (on level Pattern)\r\n"},
    };
    CDefaultPropertyDescriptionTable table;
    for (const SCase& c : cases) {
        // The id is added to the message because a failure would otherwise show just two
        // positions.
        EXPECT_NE(table.getDescription(c.id).find(c.expected), std::string::npos) << c.id;
    }
}

// Every line ends with CR LF, and every property named is a key of the parameter table; each text
// names its own property.
TEST(PropertyDescriptionTable, everyTextIsWellFormedAndNamesKnownProperties)
{
    CDefaultPropertyDescriptionTable table;
    for (std::int32_t id : kDocumentedIds) {
        SCOPED_TRACE(id);
        const std::string& text = table.getDescription(id);
        // Must stop the test here: with fewer than two characters, size() - 2 wraps around and
        // substr throws.
        ASSERT_GE(text.size(), 2U);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // rfind with position 0 tries the start of the text alone, which makes it a prefix test.
        EXPECT_EQ(text.rfind(kSeparator, 0), 0U);
        // Visits each LF and looks at the character before it; the test for at > 0 keeps a leading
        // LF from indexing in front of the text.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
            ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << at;
        }
        const char* ownName = PARI::CParamInfo::getName(id);
        // Ends the test before a null name could be appended to a string below.
        ASSERT_NE(ownName, nullptr);
        // The four spaces and the trailing space delimit the name, so SEW_SCALE_X is not satisfied
        // by SEW_SCALE_X_RESTRICTION or SEW_PATTERN_SCALE_X.
        EXPECT_NE(text.find(std::string("    ") + ownName + " "), std::string::npos) << ownName;

        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // Property lines are the ones indented by four spaces; separators, titles, blank lines
            // and the headings with two spaces are skipped. getline removes just the LF, hence the
            // CR in the comparison with "(none)".
            if (line.rfind("    ", 0) != 0 || line == "    (none)\r") {
                continue;
            }
            // The name runs from column 4 to the next space. In "    SEW_SCALE_X on level Pattern"
            // that space is at 15, which gives 15 - 4 = 11 characters.
            const std::string name = line.substr(4, line.find(' ', 4) - 4);
            EXPECT_GE(PARI::CParamInfo::getId(name), 0) << name;
        }
    }
}

// Replacing an existing entry leaves the size at 57, while an id without an entry, here 5, gains
// one and raises it to 58. Both texts come back unchanged, though neither has the block format of
// the built-in ones.
TEST(PropertyDescriptionTable, setDescriptionReplacesTheEntry)
{
    CDefaultPropertyDescriptionTable table;
    table.setDescription(98, "fade and break\r\n");
    EXPECT_EQ(table.getDescription(98), "fade and break\r\n");
    EXPECT_EQ(table.size(), 57U);
    table.setDescription(5, "new");
    EXPECT_EQ(table.getDescription(5), "new");
    EXPECT_EQ(table.size(), 58U);
}

}  // namespace
}  // namespace stitchmodeltest
