/*
 * Gives a stepper a ramp strategy picked by name from a strategy file. describe streams the three
 * names, forwardToChildren turns the stepper's name into a pointer, and doExecute loads the file,
 * finds the strategy and hands it over.
 */
#include "IOPI/CCmdIOPStepperSetMotionStrategy.h"

#include "IOPI/CStepperRampStrategyRoot.h"
#include "IOPI/IOPCommandSupport.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/IStepper.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace IOPI {

void CCmdIOPStepperSetMotionStrategy::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StepperName", m_stepperName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FileName", m_fileName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StrategyName", m_strategyName));
}

void CCmdIOPStepperSetMotionStrategy::forwardToChildren()
{
    resolvePoint(m_stepper, m_stepperName, &toStepper);
}

void CCmdIOPStepperSetMotionStrategy::doExecute()
{
    // The stepper is checked before the file is read, so a wrong name costs no loading and gets
    // its own error text.
    if (m_stepper == nullptr) {
        failWithText(*this, "Invalid Stepper " + m_stepperName, TCSI::kError);
        return;
    }
    const auto root = MMU::makeRc<CStepperRampStrategyRoot>();
    if (!root->load(m_fileName)) {
        failWithText(*this, "Invalid Stepper StrategyFile " + m_fileName, TCSI::kError);
        return;
    }
    const IStepperRampStrategy::Ptr strategy = root->findByName(m_strategyName);
    if (!strategy) {
        failWithText(*this, "Invalid Stepper Strategy " + m_strategyName, TCSI::kError);
        return;
    }
    // Reached only when stepper, file and strategy were all found; each earlier return leaves the
    // stepper's present strategy untouched.
    m_stepper->setMotionStrategy(strategy);
    notifySuccessful();
}

}  // namespace IOPI
