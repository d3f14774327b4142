// Fixture base of the element-tree editor tests: one composition root, a recording error handler and observer, and small trees to edit.
#pragma once

#include "USP/AEditCommand.h"
#include "USP/CElementTreeEditor.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USP/CUsp2003Manager.h"
#include "USP/IEditObserver.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CArgument.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"

#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace editortest {

// Every composed report as "code: text".
class CReportedErrors : public USPI::IErrorHandler {
public:
    void doError(USPI::EError code, const char* text) override { lines.push_back(std::to_string(code) + ": " + text); }
    void doError(USPI::EError /*code*/, std::int32_t /*paramId*/, const char* /*text*/) override {}
    void doError(USPI::EError /*code*/, std::int32_t /*paramId*/) override {}
    void doError(USPI::EError /*code*/, const PARI::CParameterRef& /*param*/) override {}
    void doError(USPI::EError /*code*/) override {}
    void doWarning(USPI::EWarning code, const char* text) override
    {
        lines.push_back("warning " + std::to_string(code) + ": " + text);
    }
    void doWarning(USPI::EWarning /*code*/, std::int32_t /*paramId*/, const char* /*text*/) override {}
    void doWarning(USPI::EWarning /*code*/, std::int32_t /*paramId*/) override {}
    void doWarning(USPI::EWarning /*code*/, const PARI::CParameterRef& /*param*/) override {}
    void doWarning(USPI::EWarning /*code*/) override {}

    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }

    std::vector<std::string> lines;
};

// "<who> applied <name> <tag>" and "<who> undone <name> <tag>", into a log
// that several observers may share.
class CCommandLog : public USP::IEditObserver {
public:
    CCommandLog(std::vector<std::string>& lines, std::string who) : m_lines(lines), m_who(std::move(who)) {}

    void commandApplied(const USP::CEditCommandRef& command, std::int32_t tag) override
    {
        m_lines.push_back(m_who + " applied " + command->getName() + " " + std::to_string(tag));
    }
    void commandUndone(const USP::CEditCommandRef& command, std::int32_t tag) override
    {
        m_lines.push_back(m_who + " undone " + command->getName() + " " + std::to_string(tag));
    }

private:
    std::vector<std::string>& m_lines;
    std::string m_who;
};

template <typename T> USP::CArgumentRef arg(const char* name, T value)
{
    return USP::CArgumentRef(new USP::CArgument(name, value));
}

inline USP::CArgumentMap args(std::initializer_list<USP::CArgumentRef> list)
{
    USP::CArgumentMap map;
    for (const USP::CArgumentRef& argument : list) {
        map.setArgument(argument);
    }
    return map;
}

struct SSteps {
    float x;
    float ffx;
    float y;
    bool operator==(const SSteps&) const = default;
};

inline SSteps stepsOf(const USP::AElement* element)
{
    return {element->getX(), element->getFfx(), element->getY()};
}

inline std::ostream& operator<<(std::ostream& out, const SSteps& steps)
{
    return out << "(" << steps.x << ", " << steps.ffx << ", " << steps.y << ")";
}

class CEditorFixture : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        manager.getErrorManager()->setErrorHandler(&errors);
        // The combination suppliers prepared a combination of their own
        // when the root was built and left it selected: the tests start from
        // an editor without combination and selection.
        editor().applyCommand("select element", USP::CArgumentMap(), 0);
        editor().setCombination(USP::CElementRef());
        editor().addObserver(&observer);
    }
    void TearDown() override
    {
        editor().removeObserver(&observer);
        editor().reset();
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    USP::CElementTreeEditor& editor() { return *manager.getElementTreeEditor(); }
    USP::CElementFactory& factory() { return *manager.getElementFactory(); }

    USP::CElementRef makeAction(float x, float ffx, float y)
    {
        USP::CAction* const action = factory().createAction();
        action->setX(x);
        action->setFfx(ffx);
        action->setY(y);
        return USP::CElementRef(action);
    }
    // One pattern per entry of `segments`, each with one segment per entry of
    // that list, of that many actions; action i has the steps (i, 0, 1).
    USP::CElementRef makeTree(const std::vector<std::vector<std::int32_t>>& segments)
    {
        USP::CElementRef root(factory().createCombination());
        for (const std::vector<std::int32_t>& pattern : segments) {
            USP::CElementRef patternElement(factory().createPattern());
            for (const std::int32_t count : pattern) {
                USP::CElementRef segment(factory().createSegment());
                for (std::int32_t action = 0; action < count; ++action) {
                    segment->addChild(makeAction(static_cast<float>(action), 0.0F, 1.0F));
                }
                patternElement->addChild(segment);
            }
            root->addChild(patternElement);
        }
        return root;
    }
    // A tree of one pattern holding segments of those many actions, made the
    // editor's combination.
    USP::AElement* edit(const std::vector<std::vector<std::int32_t>>& segments)
    {
        const USP::CElementRef root = makeTree(segments);
        editor().setCombination(root);
        return root.get();
    }
    bool select(USP::AElement* element)
    {
        return editor().applyCommand("select element", args({arg("SelectElement", USP::CElementRef(element))}), 0);
    }
    bool run(const std::string& name, const USP::CArgumentMap& arguments = {}, std::int32_t tag = 0)
    {
        return editor().applyCommand(name, arguments, tag);
    }
    static USP::AElement* childOf(USP::AElement* element, const std::vector<std::int32_t>& path)
    {
        for (const std::int32_t index : path) {
            element = element->getChild(index);
        }
        return element;
    }

    USP::CUniversalSewingProcessorCB holder;
    USP::CUsp2003Manager manager{holder};
    CReportedErrors errors;
    std::vector<std::string> log;
    CCommandLog observer{log, "first"};
};

}  // namespace editortest
