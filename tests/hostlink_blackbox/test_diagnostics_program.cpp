// Diagnostics of the running program: the trace log's text export by a host script, an exception raised by message.
#include "CHostLinkRun.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <optional>
#include <string>

namespace hostlinkbb {
namespace {

std::string exportScript(const std::string& fileName)
{
    return "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
           "TYPE=\"CCmdTCSWriteLogToTextfile\"><Filename>" +
           fileName + "</Filename></Element></Commands></CCmdComposite></OBJECT>";
}

std::optional<std::string> runScript(hostlink::CHostLinkClient& host, const std::string& script)
{
    if (!host.sendMessage(2, hostlink::frameScript(script))) {
        return std::nullopt;
    }
    const std::optional<std::string> response = host.receiveMessageOn(2, 4 * kReplyLimitMs);
    if (!response) {
        return std::nullopt;
    }
    return hostlink::unframeScriptResponse(*response);
}

TEST(LogExportProgram, theLogBecomesATextFileInTheDataDirectoryAndAPathOutsideFails)
{
    CHostLinkRun link;
    ASSERT_TRUE(link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, 2));

    const std::optional<std::string> done = runScript(*host, exportScript("C:\\logs\\export.txt"));
    ASSERT_TRUE(done.has_value());
    EXPECT_NE(done->find("onCmdExecuterSuccessful"), std::string::npos) << *done;
    const std::string text = testsupport::readFile(link.run().dataDirectory() / "logs" / "export.txt");
    EXPECT_EQ(text.rfind("Info:     TCS/", 0), 0U) << text;
    EXPECT_NE(text.find("+-*lOgSyNc*-+\r\n"), std::string::npos) << text;

    const std::optional<std::string> refused = runScript(*host, exportScript("..\\..\\outside.txt"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->find("onCmdExecuterSuccessful"), std::string::npos) << *refused;
    EXPECT_FALSE(std::filesystem::exists(link.run().dataDirectory() / ".." / ".." / "outside.txt"));

    host.reset();
    ASSERT_TRUE(link.run().sendSignal(SIGTERM));
    const auto status = link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    bool refusalTraced = false;
    for (const std::string& line : link.run().lines()) {
        EXPECT_EQ(line.find("Assertion failed! ("), std::string::npos) << line;
        refusalTraced = refusalTraced || line.find("TCS/Error/Default> could not open \"") != std::string::npos;
    }
    EXPECT_TRUE(refusalTraced);
}

TEST(ExceptionByMessageProgram, anInjectedThrowMessageIsTracedAsExceptionAndReachesItsReceivers)
{
    CHostLinkRun link;
    ASSERT_TRUE(link.start());
    std::unique_ptr<hostlink::CHostLinkClient> host = link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, 6));

    const auto text = [](const std::string& value) { return hostlink::encodeText(value).value_or(std::string()); };
    ASSERT_TRUE(host->sendMessage(5, text("<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>1 </Register>"
                                          "<MessageName>\"CMsgEXMThrowException\"</MessageName></CMessageReceiver>")));
    ASSERT_TRUE(host->sendMessage(6, text("<CMessageSender ID=\"1 \" VERSION=\"0 \"><Message "
                                          "TYPE=\"CMsgEXMThrowException\"><ID>4 </ID><Severity>1 </Severity>"
                                          "<Info>\"x\"</Info></Message></CMessageSender>")));
    const std::optional<std::string> forwarded = host->receiveMessageOn(5, kReplyLimitMs);
    ASSERT_TRUE(forwarded.has_value());
    EXPECT_NE(forwarded->find("\"x\""), std::string::npos) << *forwarded;

    host.reset();
    ASSERT_TRUE(link.run().sendSignal(SIGTERM));
    const auto status = link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0) << "an error, not a fatal one";
    bool traced = false;
    for (const std::string& line : link.run().lines()) {
        traced = traced || line == "EXM/Error/Default> Exception: VXK_SewError Info: x";
    }
    EXPECT_TRUE(traced);
}

}  // namespace
}  // namespace hostlinkbb
