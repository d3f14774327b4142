// Recording doubles of the element model's neighbours and a small element with children for the model's tests.
#pragma once

#include "USPModel/AElement.h"
#include "USPModel/IElementFactory.h"
#include "USPModel/IElementErrorReporter.h"
#include "USPModel/IOperand.h"
#include "USPModel/IOperandFactory.h"
#include "USPModel/IParameterNotifier.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stitchmodeltest {

// One recorded call. The error flag separates errors from warnings, and parameterId stays -1 when
// the call named no parameter.
struct SReport {
    bool error{false};
    std::int32_t code{0};
    std::int32_t parameterId{-1};
    std::string text;
};

// Keeps errors and warnings together in call order and never clears them, so a count taken late in
// a test includes the reports of its earlier steps. Use reportsOf to pick out one kind and code.
class CRecordingErrorManager : public USP::IElementErrorReporter {
public:
    void doError(std::int32_t code, const std::string& text) override { reports.push_back({true, code, -1, text}); }
    void doError(std::int32_t code, std::int32_t parameterId, const std::string& text) override
    {
        // Differs from the report without a parameter only in the id it stores.
        reports.push_back({true, code, parameterId, text});
    }
    void doWarning(std::int32_t code, std::int32_t parameterId, const std::string& text) override
    {
        reports.push_back({false, code, parameterId, text});
    }

    std::vector<SReport> reports;
};

// Records the ids of each registered and unregistered set.
class CRecordingNotifier : public USP::IParameterNotifier {
public:
    void registerParameters(const PARI::IParameterSet& parameters) override;
    void unregisterParameters(const PARI::IParameterSet& parameters) override;
    bool getCurrentPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        // No position is known: the outputs are set to -1 as well as answering false, so a caller
        // that ignores the answer does not read stale values.
        pattern = segment = action = -1;
        return false;
    }
    void noteRepeatRemainder(PARI::CParameter& /*parameter*/) override {}
    void publishStateOutputRange(PARI::CParameter& /*parameter*/, bool, bool, std::int32_t, std::int32_t,
                                 std::int32_t) override
    {
    }
    // The three overloads differ only in their trailing numbers. They record alike, so a test sees
    // which parameter was published and in what order, but not the flags or numbers passed with
    // it.
    void publishParameter(PARI::CParameter& parameter, bool, bool, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t) override
    {
        recordPublished(parameter);
    }
    void publishParameter(PARI::CParameter& parameter, bool, bool, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t) override
    {
        recordPublished(parameter);
    }
    void publishParameter(PARI::CParameter& parameter, bool, bool, std::int32_t, std::int32_t, std::int32_t) override
    {
        recordPublished(parameter);
    }
    void noticeId(std::int32_t id) override { noticed.push_back(id); }

    // Copies of the parameters published, and the ids noticed.
    std::vector<PARI::CParameterRef> published;
    std::vector<std::int32_t> noticed;
    // One inner list per call, in call order, so both the number of calls and the ids of each can
    // be checked.
    std::vector<std::vector<std::int32_t>> registered;
    std::vector<std::vector<std::int32_t>> unregistered;

private:
    // The clone fixes the state at the moment of publishing; later changes to the caller's
    // parameter do not alter the record.
    void recordPublished(PARI::CParameter& parameter) { published.emplace_back(parameter.clone()); }
};

// Answers null for any class name, so no operand can be created through it.
class CNoOperandFactory : public USP::IOperandFactory {
public:
    SERI::IComplexType* create(const char* /*className*/) override { return nullptr; }
};

// Creates nothing itself, which lets a test see how the model copes with a factory that has no
// elements. Derived factories override create for the names they support and keep the recorder and
// the operand factory.
class CTestElementFactory : public USP::IElementFactory {
public:
    SERI::IComplexType* create(const char* /*className*/) override { return nullptr; }
    // Points at a member, so the pointer is good only as long as the factory lives. Tests
    // therefore declare the factory before the elements that use it.
    USP::IElementErrorReporter* getErrorManager() override { return &errors; }
    USP::IOperandFactory* getOperandFactory() override { return &operands; }

    CRecordingErrorManager errors;
    CNoOperandFactory operands;
};

// An element of any level with counted children, a title, a satin flag and
// given coordinate extrema. Its check links balance, elongation and the
// remaining parameters.
class CTestElement : public USP::AElement {
public:
    // The level is fixed for the element's life. It decides the class name and whether children
    // are accepted.
    CTestElement(USP::IElementFactory& factory, std::int32_t level, std::string title = {});
    ~CTestElement() override;

    using USP::AElement::getTitle;
    using USP::AElement::unlinkAll;

    const char* getClassName() const override;
    void describe(SERI::ISerContext& /*context*/) override {}
    std::int32_t getLevel() const override { return m_level; }
    std::string getTitle() const override { return m_title; }
    bool isMirroredVertically() override { return false; }
    bool hasSidewayMotion() override { return false; }
    // Answers an empty reference, so this element cannot take part in a test of copying.
    USP::CElementRef makeDeepCopy() override { return {}; }
    // Answers the flag alone and reports nothing to the error manager.
    bool isValid() override { return valid; }
    bool linkAll() override;
    bool unlinkAll() override;
    bool hasUserSettings() override { return false; }
    bool hasElongationStyle1() override { return satin; }

    bool addChild(USP::CElementRef child) override;
    USP::AElement* getChild(std::int32_t index) const override;
    std::int32_t getChildCount() const override { return static_cast<std::int32_t>(m_children.size()); }
    std::int32_t indexOfChild(const USP::AElement* child) const override;
    void findCoordinateExtremaX(double& e1, double& e2, double& e3, double& e4, std::int32_t first,
                                std::int32_t selector) override;
    void findCoordinateExtremaY(double& e1, double& e2, double& e3, double& e4, std::int32_t first,
                                std::int32_t selector) override;

    // A new child of the next level, appended; answers it.
    CTestElement& addNew(std::string title = {});

    // Read by isValid and as the last condition of linkAll.
    bool valid{true};
    bool satin{false};
    // Answered in this order as e1 to e4, with the same four values for X and Y, whatever range or
    // selector is asked for.
    double extrema[4]{0.0, 0.0, 0.0, 0.0};

private:
    std::int32_t m_level;
    std::string m_title;
    // Each entry has this element as its owner until the destructor resets it.
    std::vector<USP::CElementRef> m_children;
    // Children that addChild refused. They have no owner and are not counted as children; holding
    // them keeps the references answered by addNew usable while this element lives.
    std::vector<USP::CElementRef> m_orphans;
};

// A parameter with a DEFAULT value and limits (none where not given).
PARI::CParameterRef makeFloatParameter(std::int32_t id, float value, const float* min = nullptr,
                                       const float* max = nullptr);
PARI::CParameterRef makeLimitedParameter(std::int32_t id, float value, float min, float max);

// An operation of the given arity that answers its first operand's value.
class CTestOperation : public USP::IOperand {
public:
    explicit CTestOperation(std::int32_t arity) : m_arity(arity) {}
    const char* getClassName() const override { return "TestOperation"; }
    void describe(SERI::ISerContext& /*context*/) override {}
    bool checkOperandKind(std::int32_t /*kind*/) const override { return true; }
    std::int32_t getArity() const override { return m_arity; }
    std::int32_t getOperationKind() const override { return 15; }
    // Only operand 0 is read, and its success or failure is passed on. With an arity of 2 the
    // second operand has no influence on the value.
    bool getValue(double& value) override { return getOperandValue(0, value); }
    bool isValid() override { return true; }
    // Carries over the arity only; operands attached to this operation are not handed to the copy.
    USP::COperandRef makeCopy() override { return USP::COperandRef(new CTestOperation(m_arity)); }

private:
    std::int32_t m_arity;
};

}  // namespace stitchmodeltest
