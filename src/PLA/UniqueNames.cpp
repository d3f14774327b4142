#include "PLA/UniqueNames.h"

#include "PCC/CCatalogNode.h"

#include <algorithm>

namespace PLA::UniqueNames {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::int32_t readLeadingNumber(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulated in 64 bits and stopped at the bound, so no digit run overflows.
    constexpr std::int64_t kBound = static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = std::min<std::int64_t>(kBound, value * 10 + (text[pos] - '0'));
    }
    if (negative) {
        return static_cast<std::int32_t>(-std::min<std::int64_t>(value, kBound));
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, kLargestNumber));
}

std::int32_t largestLeadingNumber(PCC::IChildNodeFactory& factory)
{
    BTI::CMutexGuard guard(factory.getLock());
    factory.clear();
    std::int32_t largest = 0;
    for (const PCC::CCatalogNode* child : factory.getChildren()) {
        largest = std::max(largest, readLeadingNumber(child->getNodeName()));
    }
    return largest;
}

std::int32_t largestNumberAfter(PCC::IChildNodeFactory& factory, const std::string& prefix)
{
    BTI::CMutexGuard guard(factory.getLock());
    factory.clear();
    std::int32_t largest = 0;
    if (prefix.empty()) {
        return largest;
    }
    for (const PCC::CCatalogNode* child : factory.getChildren()) {
        const std::string& name = child->getNodeName();
        const std::size_t at = name.find(prefix);
        if (at != std::string::npos) {
            largest = std::max(largest, readLeadingNumber(std::string_view(name).substr(at + prefix.size())));
        }
    }
    return largest;
}

std::string nextName(const std::string& prefix, std::int32_t largest, const std::string& suffix)
{
    return prefix + std::to_string(std::min(largest, kLargestNumber) + 1) + suffix;
}

}  // namespace PLA::UniqueNames
