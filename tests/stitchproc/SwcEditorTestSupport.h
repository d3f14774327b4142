// Fixture base of the sewing-side editor tests: one composition root with its stitch manager, segments with source actions, and properties to set and read.
#pragma once

#include "CEditorFixture.h"

#include "USP/CProcessor.h"
#include "USP/CSwcEditor.h"
#include "USP/CSwcEditorHelper.h"
#include "USP/CUsp2003StitchManager.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPModel/IOperand.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace swceditortest {

namespace Param = USP::Param;

// These three builders set a value and no minimum or maximum. The id is narrowed to 16 bits, so it
// must fit into 0 to 65535 or the parameter gets a different id.
inline PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

inline PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

inline PARI::CParameterRef floatParameter(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// A parameter whose every layer is empty.
inline PARI::CParameterRef emptyParameter(std::int32_t id)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id)));
}

// The value of an action's own float property, -1 without it.
inline float ownFloat(const USP::AElement* element, std::int32_t id)
{
    // A parameter that is missing and one that has no value both give -1, and so does a stored -1.
    // Tests should therefore use other numbers for the values they expect to find.
    const PARI::CParameterRef parameter = element->findOwnParameter(id);
    return PARI::isParameterValueSet(parameter) ? parameter->getValue()->getFloat() : -1.0F;
}

// A property that is missing, or present without a value, counts as not marked, just like one that
// holds false.
inline bool isMarked(const USP::AElement* element, std::int32_t id)
{
    const PARI::CParameterRef parameter = element->findOwnParameter(id);
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->getBool();
}

// Values put into the process-wide table go through setCurrent(), which notes their ids so that
// TearDown() can empty them again. A value stored past it would stay for the tests that follow.
class CSwcEditorFixture : public editortest::CEditorFixture {
protected:
    void TearDown() override
    {
        // The current values are shared by the whole process.
        for (const std::int32_t id : m_currentIds) {
            // Stores a parameter without a value under the same id in place of the one the test
            // set. An id noted twice is simply emptied twice.
            PARI::CCurrentValueTable::getInstance().store(emptyParameter(id));
        }
        editortest::CEditorFixture::TearDown();
    }

    USP::CUsp2003StitchManager& stitchManager()
    {
        // The cast isn't checked at run time: it relies on the manager handing out this concrete
        // type. The same holds for processor() below.
        return static_cast<USP::CUsp2003StitchManager&>(*manager.getUspStitchManager());
    }
    USP::CProcessor& processor() { return static_cast<USP::CProcessor&>(*manager.getProcessor()); }
    // The editor gets the supplier that is current at the moment of the call, so switch the mode
    // before making it. It is given addresses of objects that belong to the fixture's manager and
    // must not be used after the fixture is gone.
    std::unique_ptr<USP::CSwcEditor> makeEditor()
    {
        return std::make_unique<USP::CSwcEditor>(&stitchManager().getCurrentSupplier(), &stitchManager(), manager);
    }

    // The machine link of `id` holds `parameter` from now on.
    void setMachineLink(std::int32_t id, const PARI::CParameterRef& parameter)
    {
        // The links are prepared before the input is looked up, and a null link ends this helper
        // before it is dereferenced. The assertion leaves just this function: the calling test
        // runs on after the failure.
        processor().prepareLinks(false);
        const USP::COperandRef link = manager.getMachineDefaultFactory()->getControlInput(id);
        ASSERT_TRUE(link);
        link->setParameter(parameter);
    }
    void setCurrent(const PARI::CParameterRef& parameter)
    {
        // The id is noted first, so TearDown() empties the entry whatever the test does
        // afterwards.
        m_currentIds.push_back(parameter->getId());
        PARI::CCurrentValueTable::getInstance().store(parameter);
    }

    // A segment whose source actions have the X steps `xs` (Y 1); its
    // children are copies of them.
    USP::CElementRef makeSegment(const std::vector<float>& xs)
    {
        USP::CElementRef segment(factory().createSegment());
        for (const float x : xs) {
            segment->addChild(makeAction(x, 0.0F, 1.0F));
        }
        // Called after the last addChild(), so that the copies cover the whole list. With xs {0.5,
        // 1.0} the segment ends with two children whose X steps are 0.5 and 1.0. Changing a child
        // afterwards changes a copy and not its source action.
        static_cast<USP::CSegment*>(segment.get())->makeActionCopies();
        return segment;
    }
    static USP::CSegment& asSegment(const USP::CElementRef& segment) { return static_cast<USP::CSegment&>(*segment); }
    // Lists the X steps by child index, so one comparison covers the number of children, their
    // order and their values.
    static std::vector<float> childXs(const USP::CElementRef& segment)
    {
        std::vector<float> xs;
        for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
            xs.push_back(segment->getChild(i)->getX());
        }
        return xs;
    }
    static std::vector<float> childYs(const USP::CElementRef& segment)
    {
        std::vector<float> ys;
        for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
            ys.push_back(segment->getChild(i)->getY());
        }
        return ys;
    }
    // Gives one entry per child, marked or not. If just the second of three children is marked,
    // the result is {false, true, false}.
    static std::vector<bool> childMarks(const USP::CElementRef& segment, std::int32_t id)
    {
        std::vector<bool> marks;
        for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
            marks.push_back(isMarked(segment->getChild(i), id));
        }
        return marks;
    }

private:
    // Ids stored through setCurrent() in this test; duplicates are kept.
    std::vector<std::int32_t> m_currentIds;
};

}  // namespace swceditortest
