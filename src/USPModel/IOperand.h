// The counted base of every operand: an expression node over parameters, constants and elements, with its operand list.
#pragma once

#include "USPModel/ElementRefs.h"
#include "PARI/CParameter.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace USP {

class CElementPointer;
class IControlLinkObserver;
class IOperandFactory;

// Operands are used by the thread that holds their tree; the count is a
// plain 16-bit counter. An operand owns its operands through the operand
// list (entries may be empty). The operations a kind must override report a
// call on the wrong kind with an Error line on "USP" and the assertion
// function, then answer their neutral result.
class IOperand : public SERI::IComplexType {
public:
    IOperand() = default;
    IOperand(const IOperand&) = delete;
    IOperand& operator=(const IOperand&) = delete;
    ~IOperand() override;

    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    virtual void addControlLinkObserver(IControlLinkObserver* observer);
    virtual bool checkOperandKind(std::int32_t kind) const = 0;
    virtual std::int32_t getArity() const = 0;
    virtual const std::string& getDescription();
    virtual CElementRef getElement();
    virtual const CElementPointer& getElementPointer();
    virtual PARI::CParameterRef getParameterCopy();
    virtual std::int32_t getOperationKind() const = 0;
    virtual PARI::CParameterRef getParameter();
    virtual bool translateReference(const CElementPointer& oldPosition, const CElementPointer& newPosition,
                                    CElementPointer& translated);
    virtual AElement* getResolvedElement();
    virtual bool getValue(double& value) = 0;
    virtual bool isValid() = 0;
    virtual COperandRef makeCopy() = 0;
    virtual void notify();
    virtual void removeAllControlLinkObservers();
    virtual void removeControlLinkObserver(IControlLinkObserver* observer);
    virtual void reset();
    virtual bool resolveReferenceInformation(const CElementPointer& ownPosition, const CElementPointer& editPosition,
                                             bool patternsMoved, bool segmentsMirrored);
    virtual bool resolveReverseReferenceInformation();
    virtual bool setElementPointer(const CElementPointer& pointer);
    virtual bool setParameterCopy(const PARI::CParameterRef& parameter);
    virtual void setElement(CElementRef element);
    virtual void setParameter(const PARI::CParameterRef& parameter);
    virtual void update();

    // At most 0xFFFF holders; one more asserts.
    void addRef();
    // The last holder deletes the operand.
    void release();
    std::uint16_t getRefCount() const { return m_refCount; }

    // Appended while the list is shorter than the arity; otherwise dropped.
    void addOperand(COperandRef operand);
    // Null beyond the end of the list.
    COperandRef getOperand(std::int32_t index) const;
    // Whether an operand stands at the index (its own answer does not count).
    bool getOperandValue(std::int32_t index, double& value) const;
    // Grows the list with empty entries as needed; null changes nothing.
    void setOperand(std::int32_t index, COperandRef operand);
    std::int32_t getOperandCount() const { return static_cast<std::int32_t>(m_operands.size()); }

    void setOperandFactory(IOperandFactory* factory) { m_operandFactory = factory; }
    IOperandFactory* getOperandFactory() const { return m_operandFactory; }

protected:
    // Stores the kind's description text and answers it.
    const std::string& setDescription(const char* text);
    std::vector<COperandRef>& getOperands() { return m_operands; }
    std::vector<IOperand*>& getChildList() { return m_children; }

private:
    std::vector<COperandRef> m_operands;
    std::vector<IOperand*> m_children;
    std::string m_description;
    std::uint16_t m_refCount{0};
    std::uint16_t m_objectId{0};
    IOperandFactory* m_operandFactory{nullptr};
};

}  // namespace USP
