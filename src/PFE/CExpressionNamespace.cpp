#include "PFE/CExpressionNamespace.h"

#include "PFE/CExpressionFactory.h"
#include "MSGI/IMsgReceiverThread.h"
#include "SERI/CComplexMap.h"
#include "SERI/CTextFileInput.h"
#include "SERI/IInputStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "os/CSettingsStore.h"

#include <unordered_map>
#include <utility>

namespace PFE {

namespace {

void traceError(const std::string& line)
{
    TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault, line);
}

void collectInto(CExpression& expression, std::vector<CExpression*>& all)
{
    all.push_back(&expression);
    for (auto& entry : expression.getSubExpressions()) {
        collectInto(*entry.second, all);
    }
}

}  // namespace

CExpressionNamespace::CExpressionNamespace() : CExpressionNamespace(os::CSettingsStore::instance())
{
}

CExpressionNamespace::CExpressionNamespace(os::CSettingsStore& store) : m_registry(store)
{
}

CExpressionNamespace::~CExpressionNamespace() = default;

void CExpressionNamespace::describe(SERI::ISerContext& context)
{
    context.streamCollection(SERI::CComplexMap("Expressions", m_expressions, &CExpressionFactory::getInstance()));
}

bool CExpressionNamespace::load(const std::string& fileName, const std::string& folder)
{
    // The reader does not join a folder on the data drive with a name, so
    // the path is made here.
    std::string source = folder;
    if (!source.empty() && source.back() != '\\') {
        source += '\\';
    }
    source += fileName;
    SERI::CTextFileInput input(source, std::string(), SERI::kFormatByName, false);
    if (!input.isGood()) {
        m_linked = false;
        m_expressions.clear();
        m_timeDriven.clear();
        traceError("expression network '" + source + "' could not be opened");
        return false;
    }
    return readNetwork(input, source);
}

bool CExpressionNamespace::readNetwork(SERI::IInputStreamer& input, const std::string& source)
{
    m_linked = false;
    m_expressions.clear();
    m_timeDriven.clear();
    input.readComplexType(*this);
    if (input.getState() != SERI::kStateGood) {
        m_expressions.clear();
        m_timeDriven.clear();
        traceError("expression network '" + source + "' refused: it could not be read (state " +
                   std::to_string(input.getState()) + ")");
        return false;
    }
    return true;
}

bool CExpressionNamespace::link()
{
    m_linked = false;
    m_linkErrors = 0;
    m_linking = true;
    for (auto& [name, expression] : m_expressions) {
        expression->setName(name);
    }
    for (auto& entry : m_expressions) {
        entry.second->setNamespace(this);
    }
    m_linking = false;
    if (m_linkErrors != 0) {
        refuse(std::to_string(m_linkErrors) + " missing operand(s), attribute(s) or reference(s)");
        return false;
    }
    for (auto& entry : m_expressions) {
        entry.second->connectListeners();
    }
    if (!checkAcyclic()) {
        refuse("an expression depends on itself");
        return false;
    }
    for (auto& entry : m_expressions) {
        entry.second->initialize();
    }
    m_timeDriven.clear();
    for (CExpression* expression : collectAll()) {
        if (expression->isTimeDriven()) {
            m_timeDriven.push_back(expression);
        }
    }
    m_linked = true;
    for (auto& entry : m_expressions) {
        if (entry.second->getClonedPointId().empty()) {
            entry.second->registerIOPoints();
        }
    }
    for (auto& entry : m_expressions) {
        if (!entry.second->getClonedPointId().empty()) {
            entry.second->registerIOPoints();
        }
    }
    return true;
}

void CExpressionNamespace::announceItems(SYMI::CTokenRef token)
{
    for (auto& [outputName, output] : m_expressions) {
        const std::string itemId = output->getItemId();
        if (itemId.empty() || output->isInputExpression()) {
            continue;
        }
        output->announceItem(token);
        for (auto& [inputName, input] : m_expressions) {
            if (input->isInputExpression() && input->getItemId() == itemId) {
                input->announceItem(token);
            }
        }
    }
}

CExpression* CExpressionNamespace::find(const std::string& name)
{
    auto found = m_expressions.find(name);
    if (found == m_expressions.end()) {
        reportLinkError("unknown expression '" + name + "' requested!");
        return nullptr;
    }
    if (!found->second->getClonedPointId().empty()) {
        reportLinkError("you must not use cloned expression '" + name + "' !");
        return nullptr;
    }
    return found->second.get();
}

void CExpressionNamespace::reportLinkError(const std::string& line)
{
    traceError(line);
    if (m_linking) {
        ++m_linkErrors;
    }
}

void CExpressionNamespace::stopDeliveries()
{
    // All of them before any goes: a delivery to one reads its operands.
    for (CExpression* expression : collectAll()) {
        if (auto* receiver = dynamic_cast<MSGI::IMsgReceiverThread*>(expression)) {
            receiver->stopDelivery();
        }
    }
}

std::vector<CExpression*> CExpressionNamespace::collectAll() const
{
    std::vector<CExpression*> all;
    for (auto& entry : m_expressions) {
        collectInto(*entry.second, all);
    }
    return all;
}

bool CExpressionNamespace::checkAcyclic() const
{
    // Depth-first over the operands with an explicit stack, so that a deep
    // network cannot exhaust the thread's stack. An expression on the current
    // path met again closes a cycle.
    enum class Mark : std::uint8_t { Unseen, OnPath, Done };
    std::unordered_map<const CExpression*, Mark> marks;
    for (CExpression* start : collectAll()) {
        if (marks[start] != Mark::Unseen) {
            continue;
        }
        std::vector<std::pair<const CExpression*, std::size_t>> path{{start, 0}};
        marks[start] = Mark::OnPath;
        while (!path.empty()) {
            auto& [expression, next] = path.back();
            const auto& operands = expression->getOperands();
            if (next == operands.size()) {
                marks[expression] = Mark::Done;
                path.pop_back();
                continue;
            }
            const CExpression* operand = operands[next++];
            Mark& mark = marks[operand];
            if (mark == Mark::OnPath) {
                traceError("expression '" + operand->getExpressionName() + "' depends on itself");
                return false;
            }
            if (mark == Mark::Unseen) {
                mark = Mark::OnPath;
                path.emplace_back(operand, 0);
            }
        }
    }
    return true;
}

bool CExpressionNamespace::needsTicks()
{
    if (!m_linked) {
        return false;
    }
    for (CExpression* expression : m_timeDriven) {
        if (expression->needsTicks()) {
            return true;
        }
    }
    return false;
}

void CExpressionNamespace::demandTicks()
{
    if (m_tickDemandHandler) {
        m_tickDemandHandler();
    }
}

void CExpressionNamespace::refuse(const std::string& reason)
{
    traceError("expression network refused: " + reason);
    m_expressions.clear();
    m_timeDriven.clear();
}

}  // namespace PFE
