/*
 * Supplies the text for a numeric error or warning code. The constructor copies two constant
 * tables into two maps keyed by code, and the getters search these maps and hand out pointers into
 * the stored strings. Errors and warnings are numbered separately: 9 is an error about the actions
 * of a segment, but a warning about the sewable range. The maps are filled only during
 * construction, so a returned pointer holds until the table is destroyed.
 */
#include "USP/CDefaultErrorTable.h"

namespace USP {

namespace {

// One row of a constant table. The text points to a string literal, so a row owns nothing and the
// tables need no construction at run time.
struct SText {
    std::int32_t code;
    const char* text;
};

// Texts the user reads: kept word for word, spelling included.
constexpr SText kErrors[] = {
    {1, "This file cannot be loaded."},
    {2, "This file cannot be saved."},
    {3, "This file cannot be edited."},
    {4, "Invalid edit-state."},
    {5, "Invalid arguments supplied in edit-command."},
    {6, "The edit command failed."},
    {7, "This file cannot be processed."},
    {8, "The geometrical reference information in this file is not valid."},
    {9, "A segment needs at least 2 actions."},
    {10, "A pattern needs at least 1 segment."},
    {11, "A combination needs at least 1 pattern."},
    {13, "Invalid design-scale-restriction in x-direction."},
    {14, "Invalid design-scale-restriction in y-direction."},
    {15, "Invalid actuator-scale-restriction in x-direction."},
    {16, "Invalid actuator-scale-restriction in y-direction."},
    {17, "Invalid machine-range in x-direction."},
    {18, "Invalid machine-range in y-direction."},
    {19, "Invalid constellation-range (from presser-foot, needle and stitchplate) in x-direction."},
    {20, "Fatal scale restriction in x-direction."},
    {21, "Fatal scale restriction in y-direction."},
    {22, "Cannot have more than one pattern in single mode."},
    {23, "Invalid snapshot request."},
    {24, "Invalid request, because the processor is not set up."},
    {25, "Invalid request, because the processor is not initialized (no valid combination!?)."},
    {26, "Invalid request, because the combination is not processed."},
    {27, "Invalid rewind request."},
    {28, "Not all properties needed for LMS are found."},
    {29, "The sewing mode is inconsistent."},
    {30, "Invalid sewing mode for snapshot."},
    {31, "The geometry of all segments in a buttonhole must be defined using references at least in x-direction."},
    {32, "The owner of a referenced property cannot be found."},
    {33, "The control link of a referenced property cannot be found."},
    {34, "Invalid request, because the element is not processed."},
    {35, "Segments with satin-elongation need an even number of actions."},
    {36, "Memory is low for CVariant."},
    {37, "Memory is empty for CVariant."},
    {38, "Memory is low for CParameter."},
    {39, "Memory is empty for CParameter."},
    {40, "Memory is low for CCommand."},
    {41, "Memory is empty for CCommand."},
    {42, "Memory is low for CAction."},
    {43, "Memory is empty for CAction."},
    {44, "Memory is low for CSegment."},
    {45, "Memory is empty for CSegment."},
    {46, "Memory is low for CPattern."},
    {47, "Memory is empty for CPattern."},
    {48, "Memory is low for CCombination."},
    {49, "Memory is empty for CCombination."},
    {50, "Operation failed due to lack of memory."},
    {51,
     "Geometry of a segment and its functionality in X-direction are inconsistent. Cannot determine scaling "
     "behaviour."},
    {52,
     "Geometry of a segment and its functionality in Y-direction are inconsistent. Cannot determine scaling "
     "behaviour."},
    {53,
     "Geometry of a pattern and its functionality in X-direction are inconsistent. Cannot determine scaling "
     "behaviour."},
    {54,
     "Geometry of a pattern and its functionality in Y-direction are inconsistent. Cannot determine scaling "
     "behaviour."},
    {55, "The combination supplied cannot be used for securing stitches."},
    {56, "The combination contains at least one misplaced subdivider."},
    {57, "Owner with reference dependency to this element found."},
    {58, "approval test failed."},
};

// The codes have gaps, so a row's position says nothing about its code: there is no warning 6, and
// the sixth row holds code 7. The errors likewise have no 12.
constexpr SText kWarnings[] = {
    {1, "This file cannot be reset completely."},
    {2, "An invalid data found."},
    {3, "A missing read only default property was added. It's not modifiable."},
    {4, "A missing default property was added. Modifications on this will not be hold!"},
    {5, "This property needs at least one collaboration property."},
    {7, "Cannot determine machine-range."},
    {8, "Cannot determine constellation-range (from presser-foot, needle and stitchplate)."},
    {9, "Cannot determine sewable range."},
    {10, "Rewind cannot be done completely."},
    {11, "Cannot necessarily fade in time under all circumstances."},
    {12, "An invalid property is ignored."},
    {13, "A command update is only possible, if the processor is positioned on an action."},
    {14, "Coordinates in X-direction are ignored for securing stitches."},
    {15, "Coordinate in X-direction out of range."},
    {16, "Property is inconsitent."},
    {17, "Property has invalid value."},
    {18, "Property rivals an other property. One must win."},
    {19, "Pattern has invalid segment count."},
    {20, "Invalid satin characteristic found."},
    {21, "Segment has invalid action count."},
};

}  // namespace

// Both loops take their length from the arrays, so a new text needs just a new row. The order of
// the rows matters only if a code appears twice.
CDefaultErrorTable::CDefaultErrorTable()
{
    for (const SText& entry : kErrors) {
        addError(entry.code, entry.text);
    }
    for (const SText& entry : kWarnings) {
        addWarning(entry.code, entry.text);
    }
}

// Emptying the maps frees the strings, which ends the life of the pointers the getters gave out
// for known codes.
CDefaultErrorTable::~CDefaultErrorTable()
{
    myErrors.clear();
    myWarnings.clear();
}

// The result belongs to the table and must not be freed by the caller. It is never null, so it can
// go straight into a message.
const char* CDefaultErrorTable::getErrorText(std::int32_t code) const
{
    // A search with find adds nothing, whereas the map's index operator would insert an empty text
    // for an unknown code and cannot be used in a const method.
    const auto found = myErrors.find(code);
    // Code 13 gives its text from the map; code 12 has no row and gives the literal.
    return found == myErrors.end() ? "unknown error" : found->second.c_str();
}

// Works as getErrorText does, but on the warnings alone: 6 is unknown here although there is an
// error 6.
const char* CDefaultErrorTable::getWarningText(std::int32_t code) const
{
    const auto found = myWarnings.find(code);
    return found == myWarnings.end() ? "unknown warning" : found->second.c_str();
}

void CDefaultErrorTable::addError(std::int32_t code, const char* text)
{
    // The text is copied into a std::string, so the argument has to live only for the call, but it
    // must not be null. A repeated code is dropped without any report.
    myErrors.emplace(code, text);
}

void CDefaultErrorTable::addWarning(std::int32_t code, const char* text)
{
    myWarnings.emplace(code, text);
}

}  // namespace USP
