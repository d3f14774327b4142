// Fixture base of tests that walk a small combination through one processor core: its factories, a combination builder and the processing without publishing.
#pragma once

#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CErrorManager.h"
#include "USP/CProcessor.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "support/CConsoleTraceTest.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace stitchproctest {

inline PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(static_cast<std::int32_t>(-1000)),
                                                    new PARI::CVariant(static_cast<std::int32_t>(1000))));
}

inline PARI::CParameterRef floatParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(-1000.0F), new PARI::CVariant(1000.0F)));
}

inline PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(false), new PARI::CVariant(true)));
}

inline PARI::CParameterRef textParameter(std::int32_t id, const std::string& value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// A link the element holds of its own (processing links the element anew,
// so tests add it afterwards).
inline void addLink(USP::AElement& element, const PARI::CParameterRef& parameter)
{
    element.addLink(parameter->getId(), USP::COperandRef(new USP::CControlLink(parameter)));
}

class CProcessorFixture : public testsupport::CConsoleTraceTest {
protected:
    void TearDown() override
    {
        USP::CProcessor::setGlobalSwitch(false);
        processor.setCombination(USP::CElementRef());
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    // One segment per entry of `actions`, each of that many actions, all in
    // one pattern per entry of `patterns` (the same segments in each).
    USP::CElementRef makeCombination(std::int32_t patterns, const std::vector<std::int32_t>& actions)
    {
        USP::CElementRef root(factory.createCombination());
        for (std::int32_t pattern = 0; pattern < patterns; ++pattern) {
            USP::CElementRef patternElement(factory.createPattern());
            for (const std::int32_t count : actions) {
                USP::CElementRef segment(factory.createSegment());
                // The scale and offset a segment gets by default, so that
                // processing adds none (and warns of none).
                for (const auto& [id, value, min] : {std::tuple{USP::Param::SEW_SEGMENT_OFFSET_X, 0.0F, -1.0F},
                                                     std::tuple{USP::Param::SEW_SEGMENT_SCALE_X, 1.0F, 0.0F},
                                                     std::tuple{USP::Param::SEW_SEGMENT_SCALE_Y, 1.0F, 0.0F}}) {
                    segment->addOwnParameter(PARI::CParameterRef(
                        new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                             new PARI::CVariant(min), new PARI::CVariant(100.0F))));
                }
                for (std::int32_t action = 0; action < count; ++action) {
                    segment->addChild(USP::CElementRef(factory.createAction()));
                }
                patternElement->addChild(segment);
            }
            root->addChild(patternElement);
        }
        return root;
    }
    static USP::AElement* actionOf(const USP::CElementRef& root, std::int32_t pattern, std::int32_t segment,
                                   std::int32_t action)
    {
        return root->getChild(pattern)->getChild(segment)->getChild(action);
    }
    void take(const USP::CElementRef& root, bool combinationMode)
    {
        processor.prepareLinks(false);
        ASSERT_TRUE(processor.setCombination(root));
        ASSERT_TRUE(processor.setControlLinkValue(boolParameter(USP::Param::SEW_MODE_IS_COMBINATION, combinationMode),
                                                  false, false, false, 2));
    }
    // Processed without publishing the combination: nobody takes the
    // messages off their channel here.
    bool processQuietly()
    {
        USP::CProcessor::setGlobalSwitch(true);
        const bool processed = processor.process(false);
        USP::CProcessor::setGlobalSwitch(false);
        return processed;
    }
    // A machine parameter's value (a control input the defaults hold).
    void setMachineValue(const PARI::CParameterRef& parameter)
    {
        ASSERT_TRUE(processor.setControlLinkValue(parameter, false, true, true, 2));
    }

    USP::CDefaultErrorTable table;
    USP::CErrorManager errors{table};
    USP::CMachineDefaultFactory defaults;
    USP::COperandFactory operands{&defaults};
    USP::CElementErrorForwarder elementErrors{errors};
    USP::CElementFactory factory{elementErrors, operands};
    USP::CProcessor processor{errors, defaults};
};

}  // namespace stitchproctest
