// The emulator's expression network: the named top-level expressions of one network file, loaded and linked.
#pragma once

#include "PFE/CExpression.h"
#include "PFE/CRegistry.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "BTI/CMutex.h"

#include <cstdint>
#include <functional>
#include <string>

namespace os {
class CSettingsStore;
}

namespace SERI {
class IInputStreamer;
}

namespace PFE {

// The file is outside input. A file that cannot be read, names a kind the
// factory does not make, misses an operand, attribute or referenced
// expression, or makes an expression depend on itself is refused: Error
// lines on "PFE" (and "SERI" for reading), the network stays empty, and the
// caller is told false. Nothing of it reaches the assertion function.
class CExpressionNamespace : public SERI::IComplexType {
public:
    // Stored values in the process-wide settings store.
    CExpressionNamespace();
    explicit CExpressionNamespace(os::CSettingsStore& store);
    ~CExpressionNamespace() override;
    CExpressionNamespace(const CExpressionNamespace&) = delete;
    CExpressionNamespace& operator=(const CExpressionNamespace&) = delete;

    const char* getClassName() const override { return "ExpressionNamespace"; }
    // "Expressions": a map from name to expression, made by the expression factory.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Reads the network from the file `fileName` in `folder` (the encoding
    // by the name's ending; "xml" is the XML file dialect), replacing the
    // expressions held before.
    bool load(const std::string& fileName, const std::string& folder);
    // Reads the network from `input`; `source` names it in Error lines.
    bool readNetwork(SERI::IInputStreamer& input, const std::string& source);
    // Names, namespace and operands, listeners, a check for cycles, initial
    // values, then the points (clones last). False when the network is
    // refused; it is emptied then.
    bool link();
    // Hands `token` to the operating items: each output item, then the input
    // items with its item id.
    void announceItems(SYMI::CTokenRef token);
    // Ends the message deliveries to every expression that receives
    // messages (ticks, timers, item messages), nested ones included: waits
    // for one running on the network's thread and refuses later ones. An
    // owner that destroys the network from another thread calls it first.
    void stopDeliveries();
    // A top-level expression; a missing name or a cloned point is an Error
    // line (and a failed link while linking) and null.
    CExpression* find(const std::string& name);

    bool isLinked() const { return m_linked; }
    const CExpression::ExpressionMap& getExpressions() const { return m_expressions; }
    // Serialises every change of the network from outside (recursive).
    BTI::CMutex& getNetworkLock() { return m_networkLock; }
    CRegistry& getRegistry() { return m_registry; }

    // Whether a time-driven expression of the linked network needs ticks;
    // the caller holds the network lock.
    bool needsTicks();
    // Called, on the thread that made the change and under the network lock,
    // when a time-driven expression needs ticks again.
    void setTickDemandHandler(std::function<void()> handler) { m_tickDemandHandler = std::move(handler); }
    void demandTicks();

    // An Error line on "PFE"; while linking it also fails the link.
    void reportLinkError(const std::string& line);
    // A new number for one marking walk of `CExpression::forceUpdate`.
    std::uint64_t nextWalkRound() { return ++m_walkRound; }

private:
    // Every expression of the network, nested ones included, in name order
    // with each one's nested expressions after it.
    std::vector<CExpression*> collectAll() const;
    // False, with an Error line naming an expression of the cycle, when an
    // expression depends on itself through its operands.
    bool checkAcyclic() const;
    void refuse(const std::string& reason);

    std::uint16_t m_objectId{1};
    CExpression::ExpressionMap m_expressions;
    CRegistry m_registry;
    BTI::CMutex m_networkLock;
    std::uint64_t m_walkRound{0};
    std::uint32_t m_linkErrors{0};
    bool m_linking{false};
    bool m_linked{false};
    // The time-driven expressions of the linked network, nested ones included.
    std::vector<CExpression*> m_timeDriven;
    std::function<void()> m_tickDemandHandler;
};

}  // namespace PFE
