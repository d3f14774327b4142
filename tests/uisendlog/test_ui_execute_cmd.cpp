// The command action: a text whose first ".xml" is its end names a script file, anything else is an inline command;
// every run starts an executer of its own, and what does not load runs nothing.
#include "UiActionsFixture.h"

#include "UICUtil/CUIActionExecuteCmd.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace uiactionstest {
namespace {

using Lines = std::vector<std::string>;

std::string scriptSending(const std::string& name)
{
    return "<root><CCmdComposite><Commands><Element v=\"CCmdMsg\"><Message v=\"CMsgValue\"><Name>" + name +
           "</Name><Value>1</Value></Message></Element></Commands></CCmdComposite></root>";
}

class UIActionExecuteCmd : public UiActionsFixture {};

TEST_F(UIActionExecuteCmd, aScriptFileIsNamedOnlyByATextWhoseFirstXmlIsItsEnd)
{
    struct SCase {
        const char* text;
        bool file;
    };
    for (const SCase& c : {SCase{"servicescriptsstandard.zip|CalibrateLMSSubmode.xml", true},
                           SCase{"scripts\\one.xml", true}, SCase{"a.xml|b.xml", false}, SCase{"x.XML", false},
                           SCase{"note.xmlx", false}, SCase{"<CCmdComposite/>", false}, SCase{"", false}}) {
        EXPECT_EQ(UICUtil::CUIActionExecuteCmd::namesScriptFile(c.text), c.file) << c.text;
    }
}

TEST_F(UIActionExecuteCmd, inlineCommandAndScriptFile_runOnEveryRun_eachInAnExecuterOfItsOwn)
{
    writeDataFile("send.xml", scriptSending("file"));
    onUi([] {
        UICUtil::CUIActionExecuteCmd inlineCommand(scriptSending("inline").c_str());
        UICUtil::CUIActionExecuteCmd file("send.xml");
        inlineCommand.run(0.0f);
        inlineCommand.run(0.0f);
        file.run(0.0f);
    });
    settle();
    Lines seen = m_listener->seen();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (Lines{"file=1.000000", "inline=1.000000", "inline=1.000000"}));
}

// A script goes on when its action is gone; one still running when the
// screens end is cancelled and its executer deleted.
TEST_F(UIActionExecuteCmd, aScriptOutlivesItsAction_andWhatStillRunsIsCancelledWhenTheScreensEnd)
{
    const std::string waiting =
        "<root><CCmdComposite><Commands><Element v=\"CCmdWait\"><TimeoutMs>100000</TimeoutMs>"
        "</Element></Commands></CCmdComposite></root>";
    onUi([&] {
        UICUtil::CUIActionExecuteCmd(waiting.c_str()).run(0.0f);
        UICUtil::CUIActionExecuteCmd(scriptSending("done").c_str()).run(0.0f);
    });
    settle();
    EXPECT_EQ(m_listener->seen(), Lines{"done=1.000000"});
    std::size_t running = 0;
    onUi([&] { running = UICUtil::CUIActionExecuteCmd::getRunningCount(); });
    EXPECT_EQ(running, 1u);
    onUi([&] {
        UICUtil::CUIActionExecuteCmd::cancelRunning();
        running = UICUtil::CUIActionExecuteCmd::getRunningCount();
    });
    EXPECT_EQ(running, 0u);
}

TEST_F(UIActionExecuteCmd, textsThatDoNotLoad_runNothing)
{
    // Two file names and a capital ending are inline texts, which do not read; a missing file does not load.
    onUi([] {
        for (const char* text : {"a.xml|b.xml", "x.XML", "missing.xml"}) {
            UICUtil::CUIActionExecuteCmd(text).run(0.0f);
        }
    });
    settle();
    EXPECT_EQ(countLines(TCSI::Channel::CMDI, TCSI::kError, "Failed to load in ScriptString"), 2u);
    EXPECT_EQ(countLines(TCSI::Channel::CMDI, TCSI::kError, "Failed to load: missing.xml"), 1u);
    EXPECT_EQ(m_listener->seen(), Lines{});
}

TEST_F(UIActionExecuteCmd, withoutText_assertsAndRunsNothing)
{
    onUi([] { UICUtil::CUIActionExecuteCmd(nullptr).run(0.0f); });
    settle();
    EXPECT_EQ(assertions(), (std::vector<testsupport::CTestTraceController::SAssertion>{{"CUIActionExecuteCmd", 27}}));
    clearAssertions();
}

}  // namespace
}  // namespace uiactionstest
