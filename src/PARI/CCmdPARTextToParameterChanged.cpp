#include "PARI/CCmdPARTextToParameterChanged.h"

#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/ParameterCommandValues.h"
#include "CMDI/CVariableContext.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <vector>

namespace PARI {

namespace {

// The words between blanks; an empty text is one empty word, blanks only none.
std::vector<std::string> splitWords(const std::string& text)
{
    if (text.empty()) {
        return {std::string()};
    }
    std::vector<std::string> words;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', position);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        position = end == std::string::npos ? text.size() : end;
    }
    return words;
}

}  // namespace

CCmdPARTextToParameterChanged::CCmdPARTextToParameterChanged() : CCmdPARBase(EResolve::kSilent, EWriteName::kAsRead)
{
}

void CCmdPARTextToParameterChanged::describe(SERI::ISerContext& context)
{
    describeParamName(context);
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Text", m_text));
}

void CCmdPARTextToParameterChanged::doExecute()
{
    std::string result = m_text;
    if (const CMDI::CCmdSession::CVariableContext* variables = getVariables(false)) {
        result.clear();
        for (const std::string& word : splitWords(m_text)) {
            double number = 0.0;
            result += variables->getVariable(word, number) ? formatFixed(number, 4) : word;
            result += ' ';
        }
    }
    if (!isResolved()) {
        failWithName("Invalid ParamName: ");
        return;
    }
    if (CParamInfo::getType(m_id) != kVarString) {
        notifyFailed();
        return;
    }
    const CVariantRef text(new CVariant(result));
    const CVariantRef checked = admitValue(text.get());
    if (checked.isNull()) {
        notifyFailed();
        return;
    }
    sendMsgPARParameterChanged(CParameterRef(new CParameter(static_cast<std::uint16_t>(m_id), checked.get())));
    notifySuccessful();
}

}  // namespace PARI
