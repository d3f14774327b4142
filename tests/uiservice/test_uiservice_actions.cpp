// The service actions: the production-test command, the dealer data read from a text file and the maintenance entry that resets the service stitches.
#include "ServiceFixture.h"

#include "UICSrc/CUIActionFillDealerDataFromFile.h"
#include "UICSrc/CUIActionResetServiceStitches.h"
#include "UICSrc/CUIActionSrcCommand.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace uiservicetest {
namespace {

using Lines = std::vector<std::string>;

class UiServiceActions : public ServiceFixture {
protected:
    std::vector<std::int32_t> servedIds() const override { return {252, 284, 285, 286, 287, 478, 479, 480, 481, 482}; }

    template <typename Action> void run(Action& action)
    {
        action.retain();
        runOn(m_thread, [&] { action.run(0.0f); });
        settle();
        action.release();
    }
    void writeDealerFile(const std::string& bytes)
    {
        testsupport::writeFile(dataPath() + "/PC_CARD/dealerdata.txt", bytes);
    }
    Lines fillDealerData()
    {
        auto* action = new UICSrc::CUIActionFillDealerDataFromFile("PC_CARD\\dealerdata.txt");
        run(*action);
        return m_peer->log.take();
    }
};

TEST_F(UiServiceActions, srcCommand_sendsItsCommand)
{
    for (const std::int32_t value : {0, 1, 2}) {
        auto* action = new UICSrc::CUIActionSrcCommand(value);
        run(*action);
        EXPECT_EQ(m_peer->log.take(), Lines{"Command " + std::to_string(value)});
    }
}

TEST_F(UiServiceActions, dealerData_takesTheFirstFourNonEmptyLines_asTheyAre)
{
    struct SCase {
        const char* name;
        std::string bytes;
        Lines stored;
    };
    const SCase cases[] = {
        {"CR LF, LF and an ignored fifth line", "A\r\nB\r\n\nC\nD\nE", {"284='A'", "285='B'", "286='C'", "287='D'"}},
        {"an empty line after the third", "A\nB\nC\n", {"284='A'", "285='B'", "286='C'", "287=''"}},
        {"blanks and bytes kept", " x \r\t\xE9", {"284=' x '", "285='\t\xE9'"}},
        {"an empty file", "", {}},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        writeDealerFile(entry.bytes);
        EXPECT_EQ(fillDealerData(), entry.stored);
    }
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(UiServiceActions, dealerData_missingOrTooLargeFile_showsNotFound_andStoresNothing)
{
    EXPECT_EQ(fillDealerData(), Lines{});
    writeDealerFile(std::string(UICSrc::CUIActionFillDealerDataFromFile::kMaxFileSize + 1, 'A'));
    EXPECT_EQ(fillDealerData(), Lines{});
    EXPECT_EQ(m_boxes.shown, (Lines{"0 'File dealerdata.txt not found!' -1", "0 'File dealerdata.txt not found!' -1"}));
    EXPECT_EQ(countTrace(TCSI::kError, "Dealer data file too large"), 1u);
}

TEST_F(UiServiceActions, resetServiceStitches_fillsTheFirstEmptyEntry_clearsItsSuccessor_andResetsTheCount)
{
    struct SCase {
        const char* name;
        std::vector<std::int32_t> set;
        Lines sent;
    };
    const SCase cases[] = {
        {"entries 1 to 3 set", {478, 479, 480}, {"481='X'", "482=none", "252=0"}},
        {"only entry 5 empty", {478, 479, 480, 481}, {"482='X'", "478=none", "252=0"}},
    };
    for (const SCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        for (const std::int32_t id : entry.set) {
            storeCurrent(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant("done")));
        }
        m_boxes.answers.push_back({UICUtil::IUIWinMsgBox::kConfirmed, "X"});
        auto* action = new UICSrc::CUIActionResetServiceStitches;
        run(*action);
        EXPECT_EQ(m_peer->log.take(), entry.sent);
    }
    EXPECT_EQ(m_boxes.shown, (Lines{"5 '' 481", "5 '' 482"}));
}

TEST_F(UiServiceActions, resetServiceStitches_changesNothing_forAnEmptyTextACancelOrAFullRing)
{
    m_boxes.answers.push_back({UICUtil::IUIWinMsgBox::kConfirmed, ""});
    m_boxes.answers.push_back({UICUtil::IUIWinMsgBox::kNotConfirmed, "X"});
    for (int i = 0; i < 2; ++i) {
        auto* action = new UICSrc::CUIActionResetServiceStitches;
        run(*action);
    }
    EXPECT_EQ(m_peer->log.take(), Lines{});
    for (std::int32_t id = 478; id <= 482; ++id) {
        storeCurrent(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant("done")));
    }
    auto* action = new UICSrc::CUIActionResetServiceStitches;
    run(*action);
    EXPECT_EQ(m_peer->log.take(), Lines{});
    EXPECT_EQ(m_boxes.shown, (Lines{"5 '' 478", "5 '' 478"}));
}

}  // namespace
}  // namespace uiservicetest
