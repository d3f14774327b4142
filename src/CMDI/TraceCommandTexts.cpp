#include "CMDI/TraceCommandTexts.h"

#include "TCSI/TraceTypes.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace CMDI {

namespace {

// Numbers beyond this are written as the bound: the texts are one line each.
constexpr double kTextBound = 1e15;

}  // namespace

std::int32_t traceLevelOf(const std::string& name)
{
    if (name == "Warning") {
        return TCSI::kWarning;
    }
    if (name == "Error") {
        return TCSI::kError;
    }
    return TCSI::kInfo;
}

std::vector<std::string> splitVariableItems(const std::string& text, bool& quoted)
{
    std::vector<std::string> items;
    quoted = text.find('\'') != std::string::npos;
    if (!quoted) {
        std::size_t position = 0;
        while (position < text.size()) {
            const std::size_t start = text.find_first_not_of(' ', position);
            if (start == std::string::npos) {
                break;
            }
            const std::size_t end = text.find(' ', start);
            items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            position = end == std::string::npos ? text.size() : end;
        }
        return items;
    }
    std::size_t position = 0;
    for (;;) {
        const std::size_t open = text.find('\'', position);
        if (open == std::string::npos) {
            items.push_back(text.substr(position));
            return items;
        }
        if (open > position) {
            items.push_back(text.substr(position, open - position));
        }
        const std::size_t close = text.find('\'', open + 1);
        if (close == std::string::npos) {
            return items;
        }
        items.push_back(text.substr(open + 1, close - open - 1));
        position = close + 1;
    }
}

bool isWholeNumber(double value)
{
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return value >= kLow && value <= kHigh && value == std::trunc(value);
}

std::string formatWhole(double value)
{
    return std::to_string(static_cast<std::int32_t>(value));
}

std::string formatDecimals(double value, int decimals)
{
    if (std::isfinite(value)) {
        value = value > kTextBound ? kTextBound : value < -kTextBound ? -kTextBound : value;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

}  // namespace CMDI
