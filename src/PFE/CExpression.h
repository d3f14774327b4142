// A node of the emulator's expression network: named, typed attributes, nested operands, a lazily evaluated cached value.
#pragma once

#include "BTI/CMutex.h"
#include "PFE/CAttribute.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PFE {

class CExpressionNamespace;

// Every kind derives from it and implements `resolve` (read its attributes,
// find its operands) and `evaluate` (its value from its operands and state).
//
// Evaluation is lazy: `getValue` re-evaluates only a dirty expression, and a
// change travels to the listeners only when the value moved by 1e-13 or more.
// Changes from outside the network enter through `forceUpdate`, which holds
// the network lock of the namespace for the whole walk.
class CExpression : public SERI::IComplexType {
public:
    using ExpressionMap = std::map<std::string, std::unique_ptr<CExpression>>;
    using AttributeMap = std::map<std::string, std::unique_ptr<CAttribute>>;

    // Two values are equal when they differ by less than this.
    static constexpr double kEqualityLimit = 1e-13;
    static bool areEqual(double a, double b);

    CExpression() = default;
    ~CExpression() override;
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;

    // "Attributes", then "Expressions", both made by the expression factory.
    // A network file may leave out an empty map.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Items hand the token on; the default drops it at once.
    virtual void announceItem(SYMI::CTokenRef token);
    // Points register themselves; the default asks the nested expressions.
    virtual void registerIOPoints();
    // Empty unless the expression is a clone of another point.
    virtual std::string getClonedPointId() const { return {}; }
    // Empty unless the expression is an operating item.
    virtual std::string getItemId() const { return {}; }
    // Operands first (each expression once), then its own value; the dirty
    // flag stays as it is.
    virtual void initialize();
    virtual bool isInputExpression() const { return false; }
    // Stores the namespace, resolves this expression, then the nested ones.
    void setNamespace(CExpressionNamespace* expressionNamespace);
    // Becomes a listener of each operand; then the nested expressions do.
    virtual void connectListeners();
    // "Name".
    void describeName(SERI::ISerContext& context);
    // The kinds that change with time (the tick receivers) answer true: the
    // emulator's ticker rests while none of them needs ticks.
    virtual bool isTimeDriven() const { return false; }
    // Whether the next ticks can change this expression; asked under the
    // network lock after each tick.
    virtual bool needsTicks() { return false; }
    // Reports a new value (points, items); nothing by default. Runs under
    // the network lock on the thread that made the change.
    virtual void onValueChanged(double value);
    // Brings the listeners up to date with a change of this expression,
    // then reports the new value (`onValueChanged`).
    void propagate();
    void addListener(CExpression* listener);

    // Re-evaluates when dirty.
    double getValue();
    // The value of the last evaluation, also on threads outside the network.
    double getCachedValue() const { return m_value.load(std::memory_order_relaxed); }
    // The entry of every change from outside: marks this expression and
    // everything downstream dirty, propagates, clears the marks, all under
    // the network lock. Nothing before the network is linked.
    void forceUpdate();

    // The entry of "Attributes"; a missing one is an Error line, a failed
    // link, and null.
    const CAttribute* getAttribute(const std::string& name);
    // Whether "Attributes" has the entry: for attributes that may be left out.
    bool hasAttribute(const std::string& name) const;
    // The nested expression `name`; a missing one is an Error line, a failed
    // link, and null.
    CExpression* getSubExpression(const std::string& name);
    // A top-level expression of the namespace (`CExpressionNamespace::find`).
    CExpression* lookupExpression(const std::string& name);
    // This name; nested expressions get it, ".", and their key.
    void setName(const std::string& name);
    const std::string& getExpressionName() const { return m_name; }

    // The value stored for this expression in the settings store, read into
    // `target`; unchanged when none is stored.
    void loadStoredValue(double& target);
    // Stores the current value (re-evaluated when dirty).
    void storeValue();

    const std::vector<CExpression*>& getOperands() const { return m_operands; }
    const std::vector<CExpression*>& getListeners() const { return m_listeners; }
    const ExpressionMap& getSubExpressions() const { return m_expressions; }
    CExpressionNamespace* getNamespace() const { return m_namespace; }
    // Linked into a namespace that accepted the network.
    bool isLinked() const;

protected:
    // Held by a change that the propagation reads (a callback, a watched
    // position) made on a thread outside the network: once it is released,
    // no propagation still runs with what was there before. The lock is
    // recursive, so a callback may make such a change inside the
    // propagation. Nothing before the expression has its namespace.
    class CNetworkLock {
    public:
        explicit CNetworkLock(CExpression& expression)
        {
            if (expression.m_namespace != nullptr) {
                m_guard.emplace(expression.networkLock());
            }
        }

    private:
        std::optional<BTI::CMutexGuard> m_guard;
    };

    // Reads the attributes and finds the operands (`takeOperand`).
    virtual void resolve() = 0;
    // Tells the namespace that this expression needs ticks again; called
    // under the network lock when the expression starts to change with time.
    void demandTicks();
    // The kind's value; operands are read with `getValue`.
    virtual double evaluate() = 0;

    // The nested expression `role`, appended to the operands; null (with the
    // Error line) when missing.
    CExpression* takeOperand(const std::string& role);
    // Appends an operand found elsewhere (a top-level expression).
    void addOperand(CExpression* operand) { m_operands.push_back(operand); }
    // The attribute's value of the type the getter names; `fallback` when
    // the attribute is missing (with the Error line).
    double readFloat(const std::string& name, double fallback = 0.0);
    std::uint32_t readUnsigned(const std::string& name, std::uint32_t fallback = 0);
    std::string readText(const std::string& name);

private:
    // The network lock of the namespace (which must be there).
    BTI::CMutex& networkLock();
    // Re-evaluates: clears dirty, and marks a changed value.
    void reevaluate();
    // Sets / clears dirty here and downstream, each expression once per walk.
    void markDirty(std::uint64_t round);
    void clearDirty(std::uint64_t round);

    std::string m_name;
    std::uint16_t m_objectId{1};
    bool m_dirty{true};
    bool m_changed{false};
    bool m_initialized{false};
    CExpressionNamespace* m_namespace{nullptr};
    // Written under the network lock; the points read it on the threads of
    // their users, which do not take it.
    std::atomic<double> m_value{0.0};
    std::uint64_t m_markRound{0};
    std::uint64_t m_clearRound{0};
    AttributeMap m_attributes;
    std::vector<CExpression*> m_listeners;
    std::vector<CExpression*> m_operands;
    ExpressionMap m_expressions;
};

}  // namespace PFE
