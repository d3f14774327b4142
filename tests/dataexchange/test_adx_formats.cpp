// The data exchange's wire format: replies, notifications, the reply counter and the path helpers of the command base.
#include "AdxFormat.h"
#include "HostLinkFormat.h"

#include "support/MessageThreadsFixture.h"

#include "ADX/CADXOutputStreamCounter.h"
#include "ADX/CCmdBase.h"
#include "ADX/CMachineMode.h"
#include "ADX/CMachineState.h"
#include "ADX/CParameterData.h"
#include "ADX/IAdxDoneCallback.h"
#include "BTI/CByteArray.h"
#include "PARI/CRwParamSet.h"
#include "SERI/CStringBufferWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string le32(std::uint32_t value)
{
    return hostlink::encodeLong(static_cast<std::int32_t>(value));
}

// describeAdx reads whole messages, so the bare body gets its frame first.
std::string describe(const std::string& body)
{
    const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(hostlink::frameAdx(body));
    return described ? described->tree : "(undecodable)";
}

// A command of nothing but the base, for its reply and completion.
class CBareCommand final : public ADX::CCmdBase {
public:
    bool execute() override { return true; }
    std::string getName() const override { return "Bare"; }
    // Lets a test choose the result and see the reply's bytes without running a command.
    std::string reply(bool result)
    {
        std::string body;
        buildStatusReply(body, result);
        return body;
    }
};

// Keeps a list instead of a single flag, so that a second report would show.
class CDoneRecorder final : public ADX::IAdxDoneCallback {
public:
    void commandDone(std::uint64_t /*serial*/, bool success) override { reports.push_back(success); }
    std::vector<bool> reports;
};

using AdxFormats = testsupport::MessageThreadsFixture;

TEST_F(AdxFormats, statusReplies_areTheBytesTheHostExpects)
{
    CBareCommand command;
    const std::string ok = command.reply(true);
    // 0x25 is 37, the size of both inner records: Result takes 4 + 6 + 4 + 4 = 18 bytes and
    // Message 4 + 7 + 4 + 4 = 19. With the 14 bytes of "Status" and its two lengths that makes 51.
    EXPECT_EQ(ok, le32(6) + "Status" + le32(0x25) + le32(6) + "Result" + le32(4) + "true" + le32(7) + "Message" +
                      le32(4) + le32(0));
    EXPECT_EQ(ok.size(), 51U);
    // The frame is four magic bytes and the body's length, lowest byte first: 51 is 0x33.
    EXPECT_EQ(hostlink::toHex(hostlink::frameAdx(ok).substr(0, 8)), "aa77235533000000");

    command.setErrorCode(17);
    const std::string failed = command.reply(false);
    EXPECT_EQ(failed.size(), 52U);
    // The value's length follows the four length bytes and six letters of "Status", at offset 10.
    // "false" is one letter longer than "true", hence 0x26 and 52 bytes in all.
    EXPECT_EQ(failed.substr(10, 4), le32(0x26));
    // The error code is the last four bytes of the 52, written as a binary number and not as text.
    EXPECT_EQ(failed.substr(48), le32(17));
    EXPECT_EQ(describe(failed), "Status { Result \"false\" Message 17 }");
    EXPECT_EQ(command.getReply(), failed) << "a command that built nothing answers its failure";
}

TEST_F(AdxFormats, notifyDone_reportsOnce_withTheFirstCode)
{
    CBareCommand command;
    CDoneRecorder done;
    command.setDoneCallback(&done);
    command.notifyDone(17);
    // The command is done already: this success must neither be reported nor replace code 17.
    command.notifyDone(0);
    EXPECT_EQ(done.reports, std::vector<bool>{false});
    EXPECT_EQ(command.getErrorCode(), 17);
}

TEST_F(AdxFormats, parameterData_writesIdLimitsAndValueTexts_inAscendingId)
{
    PARI::CRwParamSet parameters;
    // The highest id is inserted first, so the ascending order in the record cannot come from the
    // order of insertion. After the id come value, minimum and maximum.
    parameters.insertParameter(PARI::CParameterRef(
        new PARI::CParameter(31, new PARI::CVariant(2.5F), new PARI::CVariant(0.0F), new PARI::CVariant(10.0F))));
    parameters.insertParameter(PARI::CParameterRef(new PARI::CParameter(5, new PARI::CVariant(std::int32_t{5}))));
    parameters.insertParameter(PARI::CParameterRef(new PARI::CParameter(7, new PARI::CVariant(true))));
    parameters.insertParameter(PARI::CParameterRef(new PARI::CParameter(9, new PARI::CVariant("abc"))));
    parameters.insertParameter(
        PARI::CParameterRef(new PARI::CParameter(11, new PARI::CVariant(PARI::CVariant::LongVector{1, 2}))));
    std::string record;
    ADX::CParameterData(parameters).writeRecord(record);
    // Numbers keep the blank that ends them in the text format, inside the quotes; bool and text
    // have none. Min and Max appear for id 31 alone, which has them. A vector has no text form and
    // is written as "unsupported".
    EXPECT_EQ(describe(record),
              "ParameterData {"
              " Parameter { Id 5 Value \"5 \" }"
              " Parameter { Id 7 Value \"true\" }"
              " Parameter { Id 9 Value \"abc\" }"
              " Parameter { Id 11 Value \"unsupported\" }"
              " Parameter { Id 31 Min \"0.000000e+00 \" Max \"1.000000e+01 \" Value \"2.500000e+00 \" }"
              " }");
}

TEST_F(AdxFormats, machineStateAndMode_nameTheirStates)
{
    struct SCase {
        std::function<std::string()> write;
        std::string tree;
    };
    // The record starts as "stale" to show that writeRecord replaces what is there instead of
    // adding to it. Taking the base type lets one helper serve both notifications.
    auto recordOf = [](const ADX::CProxyCommand& notification) {
        std::string record = "stale";
        notification.writeRecord(record);
        return record;
    };
    // Values without a name, such as state 1 or the modes 9 and -1, must still give a complete
    // record, with "Unknown" in it.
    const std::vector<SCase> cases{
        {[&] { return recordOf(ADX::CMachineState(0)); }, "MachineState { State \"Started\" }"},
        {[&] { return recordOf(ADX::CMachineState(1)); }, "MachineState { State \"Unknown\" }"},
        {[&] { return recordOf(ADX::CMachineMode(false, false, 6, 0)); },
         "MachineMode { Mode \"StitchRegulator\" EbyRunningAllowed \"false\" }"},
        {[&] { return recordOf(ADX::CMachineMode(true, true, 9, 0)); },
         "MachineModeChange { Mode \"Unknown\" EbyRunningAllowed \"true\" }"},
        {[&] { return recordOf(ADX::CMachineMode(false, false, -1, 0)); },
         "MachineMode { Mode \"Unknown\" EbyRunningAllowed \"false\" }"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(describe(c.write()), c.tree);
    }
}

// The counter measures what the sending writer writes: the same bytes for
// every typed value, and raw bytes as they are.
TEST_F(AdxFormats, theCounter_countsEachValueAsItsText)
{
    BTI::CByteArray bytes(std::string(100, 'x').data(), 100);
    struct SCase {
        const char* what;
        std::function<void(BTI::ITypedWriter&)> write;
        std::uint32_t count;
    };
    // Numbers count one blank after their digits: -1234 makes 6, 4000000000 makes 11, and 2.5 as
    // 2.500000e+00 makes 13. writeString adds two quotes to "hello", writeText none. The 100 bytes
    // become 34 groups of four Base64 characters, 136, plus the line break's 2. The raw text has a
    // zero byte inside, so its length is given and not searched for.
    const std::vector<SCase> cases{
        {"char", [](BTI::ITypedWriter& w) { w.writeChar('a'); }, 1},
        {"bool", [](BTI::ITypedWriter& w) { w.writeBool(true); }, 1},
        {"text", [](BTI::ITypedWriter& w) { w.writeText("hello"); }, 5},
        {"string", [](BTI::ITypedWriter& w) { w.writeString("hello"); }, 7},
        {"long", [](BTI::ITypedWriter& w) { w.writeLong(-1234); }, 6},
        {"unsigned long", [](BTI::ITypedWriter& w) { w.writeULong(4000000000U); }, 11},
        {"short", [](BTI::ITypedWriter& w) { w.writeShort(-7); }, 3},
        {"unsigned short", [](BTI::ITypedWriter& w) { w.writeUShort(65535); }, 6},
        {"unsigned char", [](BTI::ITypedWriter& w) { w.writeUChar(200); }, 4},
        {"float", [](BTI::ITypedWriter& w) { w.writeFloat(2.5F); }, 13},
        {"double", [](BTI::ITypedWriter& w) { w.writeDouble(-1e300); }, 15},
        // 136 Base64 characters: a CR LF after the 76th.
        {"byte array", [&](BTI::ITypedWriter& w) { w.writeByteArray(bytes); }, 138},
        {"raw", [](BTI::ITypedWriter& w) { w.writeRaw("abc\0d", 5); }, 5},
    };
    for (const SCase& c : cases) {
        ADX::CADXOutputStreamCounter counter;
        c.write(counter);
        // Flushed before the count is read, so that nothing the writer may still hold is missing
        // from it.
        counter.flush();
        EXPECT_EQ(counter.getCount(), c.count) << c.what;
    }
}

TEST_F(AdxFormats, hostPaths_areNormalisedAndAdjusted)
{
    // Backslashes become slashes, runs of them shrink to one, and one at the end is dropped, so a
    // path of slashes alone ends up empty.
    const std::vector<std::pair<std::string, std::string>> normalised{
        {"PC_CARD\\\\Folder//x.exp/", "PC_CARD/Folder/x.exp"}, {"", ""}, {"///", ""}, {"a\\b", "a/b"}};
    for (const auto& [path, expected] : normalised) {
        // The helper changes its argument in place; the copy keeps the original path for the
        // failure message.
        std::string text = path;
        ADX::CCmdBase::normalizeHostPath(text);
        EXPECT_EQ(text, expected) << path;
    }
    // Paths go to upper case except for a known first folder, which keeps its spelling. That name
    // is compared exactly: "Motifs" stays, while "motifs" is treated like any other folder and
    // becomes "MOTIFS".
    const std::vector<std::pair<std::string, std::string>> adjusted{{"MyDesign/abc.exp", "MyDesign/ABC.EXP"},
                                                                    {"folder/abc", "FOLDER/ABC"},
                                                                    {"Motifs", "Motifs"},
                                                                    {"motifs", "MOTIFS"},
                                                                    {"EbyAlphabets/a/b", "EbyAlphabets/A/B"}};
    for (const auto& [path, expected] : adjusted) {
        std::string text = path;
        ADX::CCmdBase::adjustPath(text);
        EXPECT_EQ(text, expected) << path;
    }
}

TEST_F(AdxFormats, catalogNodes_areClassifiedByTheirProperties)
{
    // Builds a property set of bool parameters from pairs of id and value; an empty list gives a
    // node without properties.
    auto properties = [](std::vector<std::pair<std::uint16_t, bool>> values) {
        auto set = std::make_unique<PARI::CRwParamSet>();
        for (const auto& [id, value] : values) {
            set->insertParameter(PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(value))));
        }
        return set;
    };
    // For id 46 the value decides: true is an alphabet, false a design. Ids 79, 168 and 43 are
    // passed as false and still classify the node, so their presence is what counts. With none of
    // them the result is "unknown".
    EXPECT_EQ(ADX::CCmdBase::classifyCatalogNode("a.exp", *properties({{46, true}})), "alphabet");
    EXPECT_EQ(ADX::CCmdBase::classifyCatalogNode("a.exp", *properties({{46, false}})), "design");
    EXPECT_EQ(ADX::CCmdBase::classifyCatalogNode("a", *properties({{79, false}})), "design");
    EXPECT_EQ(ADX::CCmdBase::classifyCatalogNode("a", *properties({{168, false}})), "stiches");
    EXPECT_EQ(ADX::CCmdBase::classifyCatalogNode("a", *properties({{43, false}})), "stiches");
    EXPECT_EQ(ADX::CCmdBase::classifyCatalogNode("a.txt", *properties({})), "unknown");
}

}  // namespace
