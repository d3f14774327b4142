#include "PFE/CAttribute.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <charconv>
#include <cstddef>

namespace PFE {

namespace {

// The text without leading white space and without a leading "+", which
// `from_chars` does not take.
std::string_view numberText(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size() &&
           (text[start] == ' ' || text[start] == '\t' || text[start] == '\r' || text[start] == '\n')) {
        ++start;
    }
    std::string_view view(text);
    view.remove_prefix(start);
    if (!view.empty() && view.front() == '+') {
        view.remove_prefix(1);
    }
    return view;
}

}  // namespace

void CAttribute::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Type", m_type));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Value", m_value));
}

double CAttribute::getFloat(const std::string& owner) const
{
    checkType(owner, "Float", m_type == "Float");
    const std::string_view text = numberText(m_value);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

const std::string& CAttribute::getText(const std::string& owner) const
{
    checkType(owner, "String", m_type == "String" || m_type == "Text" || m_type == "Reference");
    return m_value;
}

std::uint32_t CAttribute::getUnsigned(const std::string& owner) const
{
    checkType(owner, "UnsignedInteger", m_type == "UnsignedInteger");
    const std::string_view text = numberText(m_value);
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? static_cast<std::uint32_t>(value) : 0U;
}

void CAttribute::checkType(const std::string& owner, const char* wanted, bool matches) const
{
    if (matches) {
        return;
    }
    TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                "attribute '" + owner + "' of type '" + m_type + "' read as " + wanted + ", value '" + m_value +
                    "' converted anyway");
}

}  // namespace PFE
