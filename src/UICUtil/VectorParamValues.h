// How the choice models read the values a list parameter offers: a list of texts, a list of numbers or one text of comma-separated pieces.
#pragma once

#include "PARI/CVariant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UICUtil {

// What the two choice models read differently from a list parameter.
struct SOfferedValueRules {
    // A list of longs offers its numbers (the filter does not apply to them).
    bool longsOffered{true};
    // An empty piece of a comma-separated text is offered as an empty text.
    bool keepEmptyPieces{false};
};

// `text` without leading and trailing blanks and tabs.
std::string trimBlanks(const std::string& text);
// An empty filter passes everything; otherwise `value` must occur in it
// between commas (",a,b," passes a and b, "b" passes nothing).
bool passesFilter(const std::string& filter, const std::string& value);
// The values the effective value of parameter `listId` offers, in order:
// each element of a list of texts, each element of a list of longs (when
// the rules allow), or each piece of a text split at commas and trimmed.
// None for a parameter without value or of another type.
std::vector<PARI::CVariantRef> readOfferedValues(std::int32_t listId, const std::string& filter,
                                                 const SOfferedValueRules& rules);
// The offered values of `listId` as texts, empty pieces kept, no filter.
std::vector<std::string> readOfferedTexts(std::int32_t listId);
// A value as the entries show it: a text as it is, any other value in its
// text form without the blanks around it.
std::string valueText(const PARI::CVariant& value);

}  // namespace UICUtil
