/*
 * Turns a stitch library held in memory into the text of the stored files; nothing here touches
 * the disk. The constructor numbers the patterns within their categories, and these object ids tie
 * together a pattern's file name, its element tree, its catalog entry and the next free ids of the
 * class catalog. files() drives patternText and listText, which collect their parameter sets from
 * the property functions and render them through propertyBlock. The ids are looked up by a
 * pattern's address, so the library must outlive the writer and its pattern vector must not change
 * meanwhile.
 */
#include "CStitchLibraryWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace stitchgen {

namespace {

// The parameters the library's elements and entries carry (ids of the machine's parameter table).
namespace id {
// The number alone reaches the files, as the ID of a Parameter element. A changed number still
// compiles but sets a different parameter in the stored patterns.
constexpr std::int32_t kMaxSpeed = 1;                 // SEW_MAX_SPEED
constexpr std::int32_t kPatternScaleX = 6;            // SEW_PATTERN_SCALE_X
constexpr std::int32_t kPatternScaleY = 7;            // SEW_PATTERN_SCALE_Y
constexpr std::int32_t kPatternOffsetX = 8;           // SEW_PATTERN_OFFSET_X
constexpr std::int32_t kSegmentScaleX = 9;            // SEW_SEGMENT_SCALE_X
constexpr std::int32_t kSegmentScaleY = 10;           // SEW_SEGMENT_SCALE_Y
constexpr std::int32_t kSegmentOffsetX = 11;          // SEW_SEGMENT_OFFSET_X
constexpr std::int32_t kBalanceX = 12;                // SEW_BALANCE_X
constexpr std::int32_t kBalanceY = 13;                // SEW_BALANCE_Y
constexpr std::int32_t kThreadTension = 14;           // SEW_THREAD_TENSION
constexpr std::int32_t kSegmentChange = 20;           // SEW_SEGMENT_CHANGE
constexpr std::int32_t kPatternRepeatCount = 23;      // SEW_PATTERN_REPEAT_COUNT
constexpr std::int32_t kSegmentRepeatCount = 24;      // SEW_SEGMENT_REPEAT_COUNT
constexpr std::int32_t kMirrorHorizontal = 34;        // SEW_PATTERN_MIRROR_HORIZONTAL
constexpr std::int32_t kMirrorVertical = 37;          // SEW_PATTERN_MIRROR_VERTICAL
constexpr std::int32_t kCombinationNumber = 43;       // SEW_COMBINATION_NUMBER
constexpr std::int32_t kPersistentObjectId = 45;      // VXK_PERSISTENT_OBJECT_ID
constexpr std::int32_t kInsertSecuring = 56;          // SEW_INSERT_SECURING_STITCHES
constexpr std::int32_t kManualIsActive = 61;          // SEW_MANUAL_IS_ACTIVE
constexpr std::int32_t kLengthControlMode = 82;       // SEW_LENGTH_CONTROL_MODE
constexpr std::int32_t kAsciiValue = 111;             // SEW_PATTERN_ASCII_VALUE
constexpr std::int32_t kShiftedBaseline = 112;        // SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE
constexpr std::int32_t kAllowedInCombination = 116;   // SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE
constexpr std::int32_t kIsAlphabetType = 121;         // SEW_PATTERN_IS_ALPHABET_TYPE
constexpr std::int32_t kCuttingSpaceWidth = 128;      // SEW_PATTERN_CUTTING_SPACE_WIDTH
constexpr std::int32_t kCuttingSpaceLength = 167;     // SEW_PATTERN_CUTTING_SPACE_LENGTH
constexpr std::int32_t kPersistentClassName = 201;    // VXK_PERSISTENT_CLASS_NAME
constexpr std::int32_t kPatternFamily = 202;          // SEW_PATTERN_FAMILY
constexpr std::int32_t kFootRecommendation = 217;     // VXK_PRESSER_FOOT_RECOMMENDATION
constexpr std::int32_t kFootAlternatives = 218;       // VXK_PRESSER_FOOT_ALTERNATIVES
constexpr std::int32_t kIsUppercase = 232;            // SEW_PATTERN_IS_UPPERCASE_CHARACTER
constexpr std::int32_t kInitialWidth = 249;           // SEW_PATTERN_INITIAL_WIDTH
constexpr std::int32_t kElongationSizeFactor = 520;   // SEW_ELONGATION_SIZE_FACTOR
constexpr std::int32_t kAlphabetCharacterType = 590;  // SEW_PATTERN_ALPHABET_CHARACTER_TYPE
constexpr std::int32_t kTripleStitch = 732;           // SEW_PATTERN_TRIPLE_STITCH
}  // namespace id

// Manual length control: the operator ends each bead of a buttonhole.
constexpr const char* kManualLengthControl = "4";
// The class that holds the catalog lists.
constexpr const char* kListClass = "INTERN_SEW_STITCHES";
// The cutting space of a buttonhole: the slit's length the machine starts with, in mm.
constexpr double kSlitLengthMm = 15.0;

std::string decimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string result = text;
    // The decimal point stops the erasing, so zeros of the whole part survive: "10.000" becomes
    // "10." here and "10" once the point is dropped.
    result.erase(result.find_last_not_of('0') + 1);
    if (!result.empty() && result.back() == '.') {
        result.pop_back();
    }
    // A tiny negative value rounds to "-0.000" and arrives here as "-0"; differences of needle
    // positions can leave such remainders.
    return result == "-0" ? "0" : result;
}

std::string whole(std::int32_t value)
{
    return std::to_string(value);
}

// The value is the default only; the limits stay 0 and 1 either way.
SProperty flag(std::int32_t parameter, bool value)
{
    return SProperty{parameter, value ? "1" : "0", "0", "1"};
}

// Works character by character on the source text, so the ampersand of an entity just added is not
// escaped again: "A&B" gives "A&amp;B". Text must pass through here once only.
std::string escaped(const std::string& text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

// An empty limit means the parameter has none, and its element is left out; the default is written
// even when it is empty. Catalog entries rely on this, as they carry values without limits.
std::string propertyText(const std::vector<SProperty>& properties, const std::string& indent)
{
    std::string text;
    for (const SProperty& property : properties) {
        text += indent + "<Element v=\"Parameter\"><ID>" + whole(property.id) + "</ID>";
        if (!property.min.empty()) {
            text += "<Min>" + escaped(property.min) + "</Min>";
        }
        if (!property.max.empty()) {
            text += "<Max>" + escaped(property.max) + "</Max>";
        }
        text += "<Def>" + escaped(property.value) + "</Def></Element>\n";
    }
    return text;
}

// An empty list still yields the block with an empty Content, which listText uses for folders. The
// name goes in unescaped as both opening and closing tag, so it has to be a plain element name.
std::string propertyBlock(const char* name, const std::vector<SProperty>& properties, const std::string& indent)
{
    return indent + "<" + name + " v=\"ParameterSet\">\n" + indent + "  <Content>\n" +
           propertyText(properties, indent + "    ") + indent + "  </Content>\n" + indent + "</" + name + ">\n";
}

// The design's width across the seam and its longest feed.
double widthOf(const SPattern& pattern)
{
    return pattern.maxX() - pattern.minX();
}

// Feeds backward are negative, so the absolute value is compared: feeds of 1 and -2.5 give 2.5.
// Without stitches the result is 0, which scale() takes as having no size.
double longestFeedOf(const SPattern& pattern)
{
    double longest = 0.0;
    for (const SSegment& segment : pattern.segments) {
        for (const SStitch& stitch : segment.stitches) {
            longest = std::max(longest, std::fabs(stitch.feed));
        }
    }
    return longest;
}

// The scale range that gives `range` (mm) to a design of `size` mm; the design's own alone without a range or
// without a size.
SProperty scale(std::int32_t parameter, double size, const std::optional<std::pair<double, double>>& range)
{
    // Tested before the divisions below: a straight seam has width 0 and cannot be scaled to any
    // width, so its factor is fixed at 1.
    if (size <= 0.0 || !range.has_value()) {
        return SProperty{parameter, "1", "1", "1"};
    }
    // The limits are factors, not millimetres, and the default 1 stands for the design as drawn. A
    // design 2 mm wide with a range of 1 to 5 mm gets the limits 0.5 and 2.5.
    return SProperty{parameter, "1", decimal(range->first / size), decimal(range->second / size)};
}

}  // namespace

// Object ids follow definition order within a category, and folders do not restart the count.
// Inserting a pattern before others of its category therefore shifts their ids and file names.
CStitchLibraryWriter::CStitchLibraryWriter(const SLibrary& library) : m_library(library)
{
    std::map<std::string, std::int32_t> next;
    for (const SPattern& pattern : m_library.patterns) {
        // A category met for the first time starts at 0 in the map, so the increment gives its
        // first pattern the id 1.
        m_objectIds[&pattern] = ++next[pattern.category];
    }
}

// Finds the pattern by address, not by content: a copy of a library pattern gives 0, an id the
// numbering never hands out.
std::int32_t CStitchLibraryWriter::objectId(const SPattern& pattern) const
{
    const auto found = m_objectIds.find(&pattern);
    return found == m_objectIds.end() ? 0 : found->second;
}

std::string CStitchLibraryWriter::fileName(const SPattern& pattern, std::int32_t objectId)
{
    return pattern.category + whole(objectId) + ".xml";
}

// The pattern files come first, then each category's list followed by those of its folders.
std::vector<SFile> CStitchLibraryWriter::files() const
{
    std::vector<SFile> written;
    for (const SPattern& pattern : m_library.patterns) {
        written.push_back(SFile{fileName(pattern, objectId(pattern)), patternText(pattern, objectId(pattern))});
    }
    for (const SCategory& category : m_library.categories) {
        // The empty folder name selects just the patterns outside any folder; those inside one are
        // reached through the folder entries of this list.
        written.push_back(SFile{kListClass + whole(category.listId) + ".xml",
                                listText(category.listId, category.folders, m_library.patternsIn(category.name, ""))});
        for (const SFolder& folder : category.folders) {
            written.push_back(SFile{kListClass + whole(folder.listId) + ".xml",
                                    listText(folder.listId, {}, m_library.patternsIn(category.name, folder.name))});
        }
    }
    return written;
}

// Works out the highest id taken for each class, then raises the counters in the catalog text one
// by one. When a class is not found, the counters raised before it stay changed in the caller's
// text.
bool CStitchLibraryWriter::updateClassCatalog(std::string& catalog, std::string& error) const
{
    std::map<std::string, std::int32_t> taken;
    // Starting one below the first folder list id makes the next free list id at least 17 even
    // when no category has a folder.
    std::int32_t lastList = kFirstFolderListId - 1;
    for (const SCategory& category : m_library.categories) {
        // Enters a category without patterns as well, so its class must exist in the catalog too
        // and its counter becomes at least 1.
        taken[category.name] = 0;
        for (const SFolder& folder : category.folders) {
            lastList = std::max(lastList, folder.listId);
        }
    }
    for (const SPattern& pattern : m_library.patterns) {
        taken[pattern.category] = std::max(taken[pattern.category], objectId(pattern));
    }
    // Lists and patterns are numbered apart: the list class counts list ids, the category classes
    // count their patterns.
    taken[kListClass] = lastList;
    for (const auto& [name, last] : taken) {
        // The dot does not match a line break here, so a class's name and its next object id have
        // to stand on one line of the catalog. The second group holds the digits alone, which lets
        // the replacement leave everything around them as it is.
        const std::regex entry("(<Name>" + name + "</Name>.*?<nextObjIds><e>)([0-9]+)(</e>)");
        std::smatch match;
        if (!std::regex_search(catalog, match, entry)) {
            error = "the class catalog has no class '" + name + "' with its next object id";
            return false;
        }
        // The counter is never lowered, as ids beyond the library's may be in use: with 12 taken,
        // a stored 5 becomes 13 and a stored 40 stays 40.
        const std::int32_t next = std::max<std::int32_t>(std::stoi(match[2].str()), last + 1);
        // The match points into the catalog's text, which this changes, so it must not be used
        // afterwards; the next class searches anew.
        catalog.replace(static_cast<std::size_t>(match.position(2)), static_cast<std::size_t>(match.length(2)),
                        whole(next));
    }
    return true;
}

// The pattern's number appears here and again in its catalog entry, both taken from the same
// field. A buttonhole carries its length control mode here and in patternProperties, and the two
// must stay alike.
std::vector<SProperty> CStitchLibraryWriter::combinationProperties(const SPattern& pattern)
{
    std::vector<SProperty> properties = {{id::kCombinationNumber, whole(pattern.number), "0", "99999"}};
    if (pattern.has("buttonhole")) {
        properties.push_back({id::kLengthControlMode, kManualLengthControl, "0", "7"});
    }
    return properties;
}

// The scales and the offset are present on every pattern; the rest follows from what the
// definition gave or which features it names. A property left out here is absent from the stored
// pattern, not set to zero.
std::vector<SProperty> CStitchLibraryWriter::patternProperties(const SPattern& pattern)
{
    // Without a range of its own a pattern may be scaled up to the machine's limits: a width of 6
    // mm gets factors from 0 to 1.5 (9 / 6), a longest feed of 2.5 mm factors from 0 to 2.4 (6 /
    // 2.5).
    const double width = widthOf(pattern);
    // The needle's range less the design's width is the room it may be moved in.
    std::vector<SProperty> properties = {
        scale(id::kPatternScaleX, width,
              pattern.widthRange.has_value() ? pattern.widthRange
                                             : std::optional(std::make_pair(0.0, 2.0 * kNeedleRangeMm))),
        scale(id::kPatternScaleY, longestFeedOf(pattern),
              pattern.lengthRange.has_value() ? pattern.lengthRange : std::optional(std::make_pair(0.0, kFeedRangeMm))),
        {id::kPatternOffsetX, decimal(relativePosition(pattern)), "-1", "1"},
    };
    // Buttonholes go without this property, and entryProperties leaves it out under the same
    // condition; the two tests have to change together.
    if (!pattern.has("buttonhole")) {
        properties.push_back(flag(id::kAllowedInCombination, true));
    }
    if (pattern.tension.has_value()) {
        properties.push_back({id::kThreadTension, decimal(*pattern.tension), "0", "1"});
    }
    if (pattern.maxSpeed.has_value()) {
        // The pattern's highest speed is both default and upper limit, so it starts at full speed
        // and can only be slowed, down to 100.
        properties.push_back({id::kMaxSpeed, whole(*pattern.maxSpeed), "100", whole(*pattern.maxSpeed)});
    }
    if (!pattern.foot.empty()) {
        properties.push_back({id::kFootRecommendation, pattern.foot, "", ""});
    }
    if (!pattern.alternativeFeet.empty()) {
        properties.push_back({id::kFootAlternatives, pattern.alternativeFeet, "", ""});
    }
    if (pattern.has("mirror")) {
        properties.push_back(flag(id::kMirrorHorizontal, false));
        properties.push_back(flag(id::kMirrorVertical, false));
    }
    if (pattern.has("repeat")) {
        properties.push_back({id::kPatternRepeatCount, "0", "0", "9"});
    }
    if (pattern.has("securing")) {
        properties.push_back(flag(id::kInsertSecuring, false));
    }
    if (pattern.has("balance")) {
        properties.push_back({id::kBalanceX, "0", "-0.5", "0.5"});
        properties.push_back({id::kBalanceY, "0", "-0.5", "0.5"});
    }
    if (pattern.has("elongation")) {
        // The stretch factor alone: a stitch density belongs to satin segments (elongation style 1), which the
        // definitions do not mark, and the processor drops it from any other pattern with a warning.
        properties.push_back({id::kElongationSizeFactor, "1", "1", "10"});
    }
    if (pattern.has("triple")) {
        properties.push_back({id::kTripleStitch, "0", "0", "3"});
    }
    if (pattern.has("buttonhole")) {
        // The pattern's own length control as well as the combination's: its control link enters the scope as the
        // pattern is loaded, so the screens hear of it before the seam starts.
        properties.push_back({id::kLengthControlMode, kManualLengthControl, "0", "7"});
        properties.push_back(flag(id::kManualIsActive, true));
        // The width as drawn, in mm, unlike the scale above, which is a factor of it.
        properties.push_back({id::kInitialWidth, decimal(width), "0", "100"});
        properties.push_back({id::kCuttingSpaceWidth, "0.4", "0", "2"});
        properties.push_back({id::kCuttingSpaceLength, decimal(kSlitLengthMm), "4", "100"});
    }
    if (pattern.character.has_value()) {
        // The letters are drawn on one baseline already (their place across the seam is their offset, as any
        // pattern's): the processor shifts no baseline of its own.
        properties.push_back({id::kAsciiValue, whole(pattern.character->code), "0", "255"});
        properties.push_back(flag(id::kShiftedBaseline, false));
        properties.push_back(flag(id::kIsAlphabetType, true));
        // Only the upper kind sets this; digits and signs count as not uppercase, just like
        // lower-case letters.
        properties.push_back(flag(id::kIsUppercase, pattern.character->kind == ECharacterKind::kUpper));
    }
    return properties;
}

// The offset is the whole pattern's position, not the segment's own, so all segments of a pattern
// carry the same value and keep their places to one another.
std::vector<SProperty> CStitchLibraryWriter::segmentProperties(const SPattern& pattern, const SSegment& segment)
{
    std::vector<SProperty> properties = {
        {id::kSegmentOffsetX, decimal(relativePosition(pattern)), "-1", "1"},
        {id::kSegmentScaleX, "1", "0", "100"},
        {id::kSegmentScaleY, "1", "0", "100"},
    };
    // Manual length control asks every segment for the operator's change; a segment sewn once ignores it.
    if (segment.untilChange || pattern.has("buttonhole")) {
        properties.push_back(flag(id::kSegmentChange, false));
    }
    if (segment.once) {
        // Equal limits pin the count to one, so a segment sewn once cannot be set to repeat.
        properties.push_back({id::kSegmentRepeatCount, "1", "1", "1"});
    }
    return properties;
}

// The object id must be the one the pattern's file name and tree carry, since the entry leads to
// the stored pattern by it. Limits stay empty, and propertyText then writes the values alone.
std::vector<SProperty> CStitchLibraryWriter::entryProperties(const SPattern& pattern, std::int32_t objectId)
{
    std::vector<SProperty> properties = {
        {id::kCombinationNumber, whole(pattern.number), "", ""},
        {id::kPersistentObjectId, whole(objectId), "", ""},
        {id::kPatternFamily, pattern.family, "", ""},
        // The class of the stored pattern: the category's, also for an entry in one of its folders (the storage
        // takes a folder's name for the class otherwise).
        {id::kPersistentClassName, pattern.category, "", ""},
    };
    if (!pattern.has("buttonhole")) {
        properties.push_back({id::kAllowedInCombination, "1", "", ""});
    }
    if (pattern.character.has_value()) {
        // The enum's number is what gets stored, so a digit is written as 3; renumbering
        // ECharacterKind changes the files.
        properties.push_back(
            {id::kAlphabetCharacterType, whole(static_cast<std::int32_t>(pattern.character->kind)), "", ""});
        properties.push_back({id::kAsciiValue, whole(pattern.character->code), "", ""});
    }
    return properties;
}

// Maps the pattern's left edge onto the room left beside it. Stitches from 0 to 3 leave 9 - 3 = 6
// mm of room, and (0 + 4.5) * 2 / 6 - 1 gives 0.5; the same width from -1.5 to 1.5 gives 0.
double CStitchLibraryWriter::relativePosition(const SPattern& pattern)
{
    const double room = 2.0 * kNeedleRangeMm - widthOf(pattern);
    // A design as wide as the needle's range cannot be moved, and the division below would be by
    // zero; it counts as centred.
    if (room <= 0.0) {
        return 0.0;
    }
    return (pattern.minX() + kNeedleRangeMm) * 2.0 / room - 1.0;
}

// Builds the tree from the outside in: one combination, one pattern, its segments and their
// actions. The same title names the combination and the pattern.
std::string CStitchLibraryWriter::patternText(const SPattern& pattern, std::int32_t objectId)
{
    const std::string title = escaped(pattern.title);
    std::string text = "<root>\n  <ElementTreePacker ID=\"" + whole(objectId) + "\" VERSION=\"3\">\n";
    text += "    <Combination v=\"Combination\">\n      <Title>" + title + "</Title>\n";
    text += propertyBlock("Property", combinationProperties(pattern), "      ");
    text += "    </Combination>\n    <Patterns>\n      <Element v=\"Pattern\">\n";
    text += "        <Title>" + title + "</Title>\n";
    text += propertyBlock("Property", patternProperties(pattern), "        ");
    text += "        <Child>\n";
    // Each segment begins where the one before it ended (the first where the last ends): its first action holds
    // that point, each further one the needle's step and the feed to its stitch.
    double x = pattern.startX();
    for (const SSegment& segment : pattern.segments) {
        text += "          <Element v=\"Segment\">\n            <Title>" + escaped(segment.title) + "</Title>\n";
        text += propertyBlock("Property", segmentProperties(pattern, segment), "            ");
        text += "            <Child>\n";
        // Turns an absolute needle position into a stored step, with the caller keeping track of
        // x. For stitches at -2 and 2 the segment starts with X 2, then come the steps -4 and 4.
        const auto action = [&text](double stepX, double feed) {
            text += "              <Element v=\"Action\"><X>" + decimal(stepX) + "</X><Y>" + decimal(feed) +
                    "</Y><FFX>0</FFX></Element>\n";
        };
        // The one absolute position of a segment, with no feed. It is written for a segment
        // without stitches too, which then leaves x as it was for the next one.
        action(x, 0.0);
        for (const SStitch& stitch : segment.stitches) {
            action(stitch.x - x, stitch.feed);
            // Has to follow the action, which needs the previous position, and carries over into
            // the next segment.
            x = stitch.x;
        }
        text += "            </Child>\n          </Element>\n";
    }
    text += "        </Child>\n      </Element>\n    </Patterns>\n    <UserProperties>\n    </UserProperties>\n";
    text += "  </ElementTreePacker>\n</root>\n";
    return text;
}

// Folders come before patterns in a list. For a folder's own list the caller passes no folders, so
// the lists nest one level deep.
std::string CStitchLibraryWriter::listText(std::int32_t listId, const std::vector<SFolder>& folders,
                                           const std::vector<const SPattern*>& patterns) const
{
    std::string text =
        "<root>\n  <" + std::string(kListClass) + " ID=\"" + whole(listId) + "\" VERSION=\"0\">\n    <FolderEntries>\n";
    for (const SFolder& folder : folders) {
        text += "      <Element v=\"CatalogFolder\">\n        <Name>" + escaped(folder.name) + "</Name>\n";
        text += propertyBlock("Properties", {}, "        ");
        // This id is the link to the folder's own list, whose file name files() builds from the
        // same number: 17 leads to INTERN_SEW_STITCHES17.xml.
        text += "        <FolderId>" + whole(folder.listId) + "</FolderId>\n      </Element>\n";
    }
    for (const SPattern* pattern : patterns) {
        // Looked up once for both name and properties, so the entry and the file written by
        // files() agree.
        const std::int32_t object = objectId(*pattern);
        text += "      <Element v=\"CatalogEntry\">\n        <Name>" + fileName(*pattern, object) + "</Name>\n";
        text += propertyBlock("Properties", entryProperties(*pattern, object), "        ");
        text += "      </Element>\n";
    }
    text += "    </FolderEntries>\n  </" + std::string(kListClass) + ">\n</root>\n";
    return text;
}

}  // namespace stitchgen
