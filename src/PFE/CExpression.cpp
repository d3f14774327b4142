/*
 * Keeps a graph of expressions up to date by caching each value and recomputing it only when
 * marked dirty. Linking goes in steps: setNamespace lets each node resolve its operands, and only
 * then can connectListeners and initialize walk those operand lists. Later changes enter through
 * forceUpdate, which marks everything downstream, pushes changed values from listener to listener,
 * and then drops leftover marks. Nested expressions are owned through the map, while operands and
 * listeners are plain pointers into the same graph.
 */
#include "PFE/CExpression.h"

#include "PFE/CExpressionFactory.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CRegistry.h"
#include "SERI/CComplexMap.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "BTI/CMutex.h"
#include "TCSI/Assert.h"

#include <cmath>

namespace PFE {

namespace {

constexpr const char* kStoredValueKey = "PFE\\Expressions\\";
constexpr const char* kStoredValueName = "Value";

// A network file may leave out a map it does not need; every other reader
// and every writer streams both.
bool isMapPresent(SERI::ISerContext& context, const char* name)
{
    return context.getDialect() != SERI::kDialectFileRoot || context.hasElement(name);
}

}  // namespace

// The limit is absolute, not relative: from 512 upward neighbouring doubles are already more than
// 1e-13 apart, so different values there never count as equal. NaN is unequal even to itself.
bool CExpression::areEqual(double a, double b)
{
    return std::fabs(a - b) < kEqualityLimit;
}

CExpression::~CExpression() = default;

void CExpression::describe(SERI::ISerContext& context)
{
    if (isMapPresent(context, "Attributes")) {
        context.streamCollection(SERI::CComplexMap("Attributes", m_attributes, &CExpressionFactory::getInstance()));
    }
    if (isMapPresent(context, "Expressions")) {
        context.streamCollection(SERI::CComplexMap("Expressions", m_expressions, &CExpressionFactory::getInstance()));
    }
}

void CExpression::announceItem(SYMI::CTokenRef token)
{
    token.reset();
}

void CExpression::registerIOPoints()
{
    for (auto& entry : m_expressions) {
        entry.second->registerIOPoints();
    }
}

void CExpression::initialize()
{
    if (m_initialized) {
        return;
    }
    // Set before the operands are visited, so a shared operand is evaluated once and a loop of
    // operands ends.
    m_initialized = true;
    for (CExpression* operand : m_operands) {
        operand->initialize();
    }
    // Stored directly, without setting m_changed, so the starting value of this expression is not
    // itself announced as a change.
    m_value.store(evaluate(), std::memory_order_relaxed);
}

void CExpression::setNamespace(CExpressionNamespace* expressionNamespace)
{
    // Must come before resolve, which needs the namespace for lookups and for reporting link
    // errors.
    m_namespace = expressionNamespace;
    resolve();
    for (auto& entry : m_expressions) {
        entry.second->setNamespace(expressionNamespace);
    }
}

void CExpression::connectListeners()
{
    for (CExpression* operand : m_operands) {
        operand->addListener(this);
    }
    for (auto& entry : m_expressions) {
        entry.second->connectListeners();
    }
}

void CExpression::describeName(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("Name", m_name));
}

void CExpression::onValueChanged(double /*value*/)
{
}

void CExpression::propagate()
{
    if (m_dirty) {
        reevaluate();
    }
    // The flag may stem from an earlier getValue: a sibling that read this expression first has
    // already cleared m_dirty, and m_changed still makes the listeners hear of it.
    if (!m_changed) {
        return;
    }
    m_changed = false;
    for (CExpression* listener : m_listeners) {
        listener->propagate();
    }
    // A listener may have read this expression again while it was marked
    // (a diamond); a change found now waits for the next propagation.
    if (m_dirty) {
        reevaluate();
    }
    // Comes after the listeners, so an input point's interrupt callback runs once they have been
    // updated.
    onValueChanged(getCachedValue());
}

void CExpression::addListener(CExpression* listener)
{
    if (!TCSI::check(listener != nullptr, "CExpression", 1)) {
        return;
    }
    m_listeners.push_back(listener);
}

// May write the plain members m_dirty and m_changed, which is why threads outside the network use
// getCachedValue.
double CExpression::getValue()
{
    if (m_dirty) {
        reevaluate();
    }
    return getCachedValue();
}

BTI::CMutex& CExpression::networkLock()
{
    return m_namespace->getNetworkLock();
}

void CExpression::forceUpdate()
{
    if (!isLinked()) {
        return;
    }
    BTI::CMutexGuard guard(m_namespace->getNetworkLock());
    markDirty(m_namespace->nextWalkRound());
    propagate();
    // Propagation stops at an unchanged value. If A feeds B, B feeds C and B evaluates to the same
    // result, C is never reached and stays dirty until this walk resets it; C keeps its cached
    // value.
    clearDirty(m_namespace->nextWalkRound());
}

const CAttribute* CExpression::getAttribute(const std::string& name)
{
    auto found = m_attributes.find(name);
    // An entry holding a null pointer counts as missing. The pointer returned otherwise stays
    // owned by the map.
    if (found == m_attributes.end() || found->second == nullptr) {
        if (m_namespace != nullptr) {
            m_namespace->reportLinkError("unknown attribute '" + name + "' requested!");
        }
        return nullptr;
    }
    return found->second.get();
}

bool CExpression::hasAttribute(const std::string& name) const
{
    const auto found = m_attributes.find(name);
    return found != m_attributes.end() && found->second != nullptr;
}

CExpression* CExpression::getSubExpression(const std::string& name)
{
    auto found = m_expressions.find(name);
    if (found == m_expressions.end() || found->second == nullptr) {
        if (m_namespace != nullptr) {
            m_namespace->reportLinkError("unknown expression '" + name + "' requested!");
        }
        return nullptr;
    }
    return found->second.get();
}

CExpression* CExpression::lookupExpression(const std::string& name)
{
    if (!TCSI::check(m_namespace != nullptr, "CExpression", 2)) {
        return nullptr;
    }
    return m_namespace->find(name);
}

void CExpression::setName(const std::string& name)
{
    m_name = name;
    for (auto& [key, expression] : m_expressions) {
        // Builds the full path recursively: under "A", key "B" with a nested "C" gives "A.B.C".
        expression->setName(name + "." + key);
    }
}

void CExpression::loadStoredValue(double& target)
{
    if (m_namespace != nullptr) {
        // The full name forms the storage key, so setName has to run first and renaming an
        // expression detaches it from its stored value.
        m_namespace->getRegistry().readDouble(kStoredValueKey + m_name, kStoredValueName, target);
    }
}

void CExpression::storeValue()
{
    if (m_namespace != nullptr) {
        const double value = getValue();
        m_namespace->getRegistry().writeDouble(kStoredValueKey + m_name, kStoredValueName, value);
    }
}

bool CExpression::isLinked() const
{
    return m_namespace != nullptr && m_namespace->isLinked();
}

CExpression* CExpression::takeOperand(const std::string& role)
{
    CExpression* operand = getSubExpression(role);
    // Null is never appended, so the loops over m_operands need no test.
    if (operand != nullptr) {
        m_operands.push_back(operand);
    }
    return operand;
}

double CExpression::readFloat(const std::string& name, double fallback)
{
    const CAttribute* attribute = getAttribute(name);
    return attribute != nullptr ? attribute->getFloat(m_name + "." + name) : fallback;
}

std::uint32_t CExpression::readUnsigned(const std::string& name, std::uint32_t fallback)
{
    const CAttribute* attribute = getAttribute(name);
    return attribute != nullptr ? attribute->getUnsigned(m_name + "." + name) : fallback;
}

std::string CExpression::readText(const std::string& name)
{
    const CAttribute* attribute = getAttribute(name);
    return attribute != nullptr ? attribute->getText(m_name + "." + name) : std::string();
}

void CExpression::reevaluate()
{
    // Cleared before evaluate, so an evaluation that leads back here reads the cached value
    // instead of recursing without end.
    m_dirty = false;
    const double value = evaluate();
    // Compares with the last stored value, not the last computed one, so slow drift adds up: from
    // 0, results of 4e-14 and 8e-14 are dropped, and 1.2e-13 is stored and marked as changed.
    if (!areEqual(value, getCachedValue())) {
        m_value.store(value, std::memory_order_relaxed);
        m_changed = true;
    }
}

void CExpression::markDirty(std::uint64_t round)
{
    // Ends the walk where paths meet again or form a loop. Each walk needs a new round number,
    // since a repeated one would stop at the first node.
    if (m_markRound == round) {
        return;
    }
    m_markRound = round;
    m_dirty = true;
    for (CExpression* listener : m_listeners) {
        listener->markDirty(round);
    }
}

void CExpression::clearDirty(std::uint64_t round)
{
    // Tracked apart from m_markRound, so marking and clearing cannot cut each other short.
    if (m_clearRound == round) {
        return;
    }
    m_clearRound = round;
    m_dirty = false;
    for (CExpression* listener : m_listeners) {
        listener->clearDirty(round);
    }
}

void CExpression::demandTicks()
{
    if (m_namespace != nullptr) {
        m_namespace->demandTicks();
    }
}

}  // namespace PFE
