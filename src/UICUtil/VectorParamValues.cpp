/*
 * Turns the value of a list parameter into the entries a choice offers. readOfferedValues branches
 * on the value's type: texts pass through addText and its filter, while longs are added directly.
 * readOfferedTexts reuses it with fixed rules.
 */
#include "UICUtil/VectorParamValues.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"

namespace UICUtil {

namespace {

constexpr const char* kBlanks = " \t";

void addText(std::vector<PARI::CVariantRef>& values, const std::string& filter, const std::string& text)
{
    if (passesFilter(filter, text)) {
        values.emplace_back(new PARI::CVariant(text));
    }
}

}  // namespace

std::string trimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Empty or all-blank text ends here; substr would throw if given npos as its start.
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool passesFilter(const std::string& filter, const std::string& value)
{
    // The added commas force whole-piece matches: "a" looks for ",a,", which ",ab,c," does not
    // contain.
    return filter.empty() || filter.find("," + value + ",") != std::string::npos;
}

std::vector<PARI::CVariantRef> readOfferedValues(std::int32_t listId, const std::string& filter,
                                                 const SOfferedValueRules& rules)
{
    std::vector<PARI::CVariantRef> values;
    const PARI::CParameterRef list = PARI::getParameter(listId);
    // Must come before the value is dereferenced below.
    if (!PARI::isParameterValueSet(list)) {
        return values;
    }
    const PARI::CVariant& value = *list->getValue();
    if (value.isStringVector()) {
        for (const std::string& element : value.getStringVector()) {
            addText(values, filter, element);
        }
    } else if (value.isLongVector() && rules.longsOffered) {
        for (const std::int32_t element : value.getLongVector()) {
            values.emplace_back(new PARI::CVariant(element));
        }
    } else if (value.isString()) {
        const std::string& text = value.getString();
        std::size_t start = 0;
        // "a, b," gives "a", "b" and a last empty piece: after the final comma, start equals the
        // length, where substr still returns an empty text. An empty text gives one empty piece,
        // which keepEmptyPieces then keeps or drops.
        while (true) {
            const std::size_t comma = text.find(',', start);
            const std::string piece =
                trimBlanks(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (!piece.empty() || rules.keepEmptyPieces) {
                addText(values, filter, piece);
            }
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    return values;
}

std::vector<std::string> readOfferedTexts(std::int32_t listId)
{
    std::vector<std::string> texts;
    // Longs are switched off so that each value returned holds a text and getString fits.
    for (const PARI::CVariantRef& value : readOfferedValues(listId, std::string(), SOfferedValueRules{false, true})) {
        texts.push_back(value->getString());
    }
    return texts;
}

std::string valueText(const PARI::CVariant& value)
{
    return value.isString() ? value.getString() : trimBlanks(value.toString());
}

}  // namespace UICUtil
