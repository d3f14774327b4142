/*
 * Rates the attached foot as fitting, alternative or alert by comparing its name with the
 * recommended foot and a comma-separated list of alternatives. A single process-wide instance
 * listens to the four parameters involved. It runs evaluate() once when built and again at each of
 * their changes, then notifies its observers. evaluate() rewrites m_state and m_text together, and
 * the pressed and selected states follow from m_state.
 */
#include "UICSew/CUICSewModelRecommendedPresserFootAlert.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <cstdio>

namespace UICSew {

namespace {

// A further input needs its id in three places: the constructor's listening list, the switch in
// onMsgPARParameterChanged() and evaluate().
constexpr std::int32_t kFootName = 350;
constexpr std::int32_t kRecommendation = 217;
constexpr std::int32_t kAlternatives = 218;
constexpr std::int32_t kRegulatorFootInstalled = 248;

CUICSewModelRecommendedPresserFootAlert* g_instance = nullptr;

// The value of `id` at the TEMP layer with fall-through, when it has one.
const PARI::CVariant* valueOf(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter, PARI::kLayerTemp, true)) {
        return nullptr;
    }
    return parameter->getValue(PARI::kLayerTemp, true);
}

// A missing value and one that is not a string both become empty text.
std::string textOf(const PARI::CVariant* value)
{
    return value != nullptr && value->isString() ? value->getString() : std::string();
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

CUICSewModelRecommendedPresserFootAlert* CUICSewModelRecommendedPresserFootAlert::getInstance()
{
    if (g_instance == nullptr) {
        g_instance = new CUICSewModelRecommendedPresserFootAlert;
        // This reference belongs to g_instance and is given back by destroyInstance().
        g_instance->retain();
    }
    return g_instance;
}

CUICSewModelRecommendedPresserFootAlert* CUICSewModelRecommendedPresserFootAlert::existingInstance()
{
    return g_instance;
}

void CUICSewModelRecommendedPresserFootAlert::destroyInstance()
{
    if (g_instance != nullptr) {
        CUICSewModelRecommendedPresserFootAlert* const gone = g_instance;
        // Cleared before the release, so existingInstance() gives null while the object is being
        // torn down.
        g_instance = nullptr;
        gone->release();
    }
}

CUICSewModelRecommendedPresserFootAlert::CUICSewModelRecommendedPresserFootAlert()
    : m_provider(new UIF::CUIFSimpleTextProvider(m_text, false))
{
    m_provider->retain();
    for (const std::int32_t id : {kFootName, kRecommendation, kAlternatives, kRegulatorFootInstalled}) {
        setListening(id, true);
    }
    evaluate();
}

CUICSewModelRecommendedPresserFootAlert::~CUICSewModelRecommendedPresserFootAlert()
{
    // Covers an end that did not come through destroyInstance(), so that g_instance is not left
    // pointing at a destroyed object.
    if (g_instance == this) {
        g_instance = nullptr;
    }
    m_provider->release();
}

std::string CUICSewModelRecommendedPresserFootAlert::toggled(const std::string& name)
{
    if (name.empty()) {
        return name;
    }
    if (name.back() == 'C') {
        return name.substr(0, name.size() - 1);
    }
    return name + "C";
}

void CUICSewModelRecommendedPresserFootAlert::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull()) {
        return;
    }
    switch (parameter->getId()) {
    case kFootName:
    case kRecommendation:
    case kAlternatives:
    case kRegulatorFootInstalled:
        // Evaluated before notifying, so observers read the new state and text.
        evaluate();
        notifyObservers();
        break;
    default:
        break;
    }
}

void CUICSewModelRecommendedPresserFootAlert::evaluate()
{
    // Alert is the starting point, so each early return that sets no state, such as a missing foot
    // name, leaves an alert. The text is emptied so that no earlier name remains.
    m_state = kAlert;
    m_text[0] = '\0';
    const PARI::CVariant* const regulator = valueOf(PARI::getParameter(kRegulatorFootInstalled));
    // An installed regulator foot outranks every comparison and leaves the text empty.
    if (regulator != nullptr && regulator->isScalar() && regulator->getBool()) {
        m_state = kNoAlert;
        return;
    }
    const PARI::CVariant* const footName = valueOf(PARI::getParameter(kFootName));
    if (footName == nullptr) {
        return;
    }
    std::string name = textOf(footName);
    // rfind() from position 0 tests the prefix only. "FAMILY2" becomes "1C", and otherwise one
    // trailing "N" is dropped, so "37N" becomes "37".
    if (name.rfind("FAMILY", 0) == 0) {
        name = kStandardFoot;
    } else if (!name.empty() && name.back() == 'N') {
        name.pop_back();
    }
    // At most 51 characters are kept for display; the comparisons below use the full name.
    std::snprintf(m_text, sizeof(m_text), "%s", name.c_str());
    const PARI::CVariant* const recommendation = valueOf(PARI::getParameter(kRecommendation));
    // Without a recommendation there is nothing to disagree with, but the foot's name stays in the
    // text.
    if (recommendation == nullptr) {
        m_state = kNoAlert;
        return;
    }
    const std::string rec = textOf(recommendation);
    const std::string nameToggled = toggled(name);
    const std::string recToggled = toggled(rec);
    // A trailing "C" makes no difference here: "37" attached and "37C" recommended match through
    // the toggled name.
    if (name == rec || name == recToggled || nameToggled == rec || nameToggled == recToggled) {
        m_state = kNoAlert;
        return;
    }
    const PARI::CVariant* const alternatives = valueOf(PARI::getParameter(kAlternatives));
    if (alternatives == nullptr) {
        return;
    }
    const std::string list = textOf(alternatives);
    std::size_t start = 0;
    // The bound includes size() because substr() accepts it and gives an empty part, as after a
    // trailing comma. For "2A, 37C" and the name "37", the parts are "2A" and, once trimmed,
    // "37C", which equals the toggled name and gives kAlternative.
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string part =
            trimmed(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (part == name || part == nameToggled) {
            m_state = kAlternative;
            return;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

}  // namespace UICSew
