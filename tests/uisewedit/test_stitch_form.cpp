// The user's stitch as it is sewn: triple steps expanded, long feed steps split without penetration, sideways
// offsets and the 9 mm rule, the element-tree text byte for byte against fixtures (whatever the locale), the
// reader that serves it to the sewing controller's packer, and apply from the editor (the file in the data
// directory, the messages it sends).
#include "EditorFixture.h"

#include "UICSew/CUIStitchEditorUSPReader.h"
#include "UICSew/CUserStitchForm.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "USP/CDefaultErrorTable.h"
#include "USP/CElementErrorForwarder.h"
#include "USP/CElementTreePacker.h"
#include "USP/CErrorManager.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CMachineDefaultFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/AElement.h"
#include "USPModel/CCombination.h"

#include "support/CTempFolder.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace sewedittest {
namespace {

using UICSew::CUserStitchForm;
using FormPoints = std::vector<CUserStitchForm::SPoint>;

constexpr std::uint32_t kTriple = CUserStitchForm::kFlagTriple;
constexpr std::uint32_t kTransport = CUserStitchForm::kFlagTransport;

std::string fixture(const std::string& name)
{
    return testsupport::readFile(std::string(VXK_UISEWEDIT_FIXTURE_DIR) + "/" + name);
}

// The X and Y of every action of a text, "X/Y" with " skip" for a step without penetration.
std::vector<std::string> actionsOf(const std::string& text)
{
    // The text is searched as a string, so it must hold X, Y and the closing tag of each action in
    // this order. "<X>2.000000</X><Y>0.000000</Y>" gives "2.000000/0.000000".
    std::vector<std::string> actions;
    const std::string open = "<Element TYPE='Action'><X>";
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t x = at + open.size();
        const std::size_t xEnd = text.find("</X><Y>", x);
        const std::size_t yEnd = text.find("</Y>", xEnd);
        const std::size_t end = text.find("</Element>", yEnd);
        // 7 is the length of "</X><Y>", which lies between the two numbers.
        std::string action = text.substr(x, xEnd - x) + "/" + text.substr(xEnd + 7, yEnd - xEnd - 7);
        // The search for the ID ends at the action's own closing tag, so a mark in the next action
        // isn't counted for this one.
        if (text.substr(yEnd, end - yEnd).find("<ID>127</ID>") != std::string::npos) {
            action += " skip";
        }
        actions.push_back(action);
    }
    return actions;
}

TEST(UserStitchForm, feedStepsAboveSixMillimetresAreHalvedWithoutPenetration)
{
    struct SCase {
        const char* what;
        FormPoints points;
        FormPoints form;
    };
    // Points are flags, x, y and, in the result, the sideways offset, here the middle of the x
    // range: 500 for 0 to 1000. Steps are halved until none exceeds 6 mm, so 13 mm becomes 6.5 and
    // then 3.25. Only y counts: the step of 1000/-6000 is longer than 6 mm in all but stays whole.
    const SCase cases[] = {
        {"8 mm: one transport point",
         {{0, 2000, 0}, {0, 2000, 8000}},
         {{0, 2000, 0, 2000}, {kTransport, 2000, 4000, 2000}, {0, 2000, 8000, 2000}}},
        {"6 mm: none", {{0, 0, 0}, {0, 1000, -6000}}, {{0, 0, 0, 500}, {0, 1000, -6000, 500}}},
        {"13 mm back: four parts",
         {{0, 0, 0}, {0, 0, -13000}},
         {{0, 0, 0, 0},
          {kTransport, 0, -3250, 0},
          {kTransport, 0, -6500, 0},
          {kTransport, 0, -9750, 0},
          {0, 0, -13000, 0}}},
        {"a triple point: forward, back, forward",
         {{0, 0, 0}, {kTriple, 1000, 2000}, {0, 0, 4000}},
         {{0, 0, 0, 500}, {0, 1000, 2000, 500}, {0, 0, 0, 500}, {0, 1000, 2000, 500}, {0, 0, 4000, 500}}},
        {"a triple first point repeats itself", {{kTriple, 0, 0}}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CUserStitchForm form(c.points);
        EXPECT_TRUE(form.isComplete());
        EXPECT_EQ(form.points(), c.form);
    }
}

TEST(UserStitchForm, offsetsFollowTheNineMillimetreRule)
{
    struct SCase {
        std::vector<std::int32_t> xs;
        std::vector<std::int32_t> offsets;
        bool sideways;
    };
    // The offset starts in the middle of the leading points that fit into 9 mm. When a point is
    // more than 4500 away, it moves by the smallest number of whole millimetres that brings the
    // point within reach. For 0, 3000, 9001 it starts at 1500; 9001 is 3001 too far, so it moves
    // 4000 to 5500. Then -2000 is 3000 too far and gives 2500.
    const SCase cases[] = {
        {{-4500, 4500, 0}, {0, 0, 0}, false},
        {{-6000, 6000}, {-6000, 2000}, true},
        {{0, 3000, 9001, 9001, -2000}, {1500, 1500, 5500, 5500, 2500}, true},
        {{1000, 9000, -500}, {5000, 5000, 4000}, true},
    };
    for (const SCase& c : cases) {
        FormPoints points;
        std::int32_t y = 0;
        for (const std::int32_t x : c.xs) {
            // Each point is 1 mm further along the feed, far below 6 mm, so no transport points
            // come in and the offsets match the list of xs one to one.
            points.push_back({0, x, y += 1000});
        }
        const CUserStitchForm form(points);
        std::vector<std::int32_t> offsets;
        for (const CUserStitchForm::SPoint& point : form.points()) {
            offsets.push_back(point.sidewaysOffset);
        }
        EXPECT_EQ(offsets, c.offsets);
        EXPECT_EQ(form.hasSidewaysMotion(), c.sideways);
    }
}

TEST(UserStitchForm, actionsAreTheStepsInMillimetres_theLastLessTheFirstX)
{
    // The first action carries the first x itself, 2 mm, and the last one takes it off again: 0 -
    // 2 = -2. The x steps then add up to the last x less the first, here 0, while the 8 mm of feed
    // are split into two actions of 4.
    const CUserStitchForm two({{0, 2000, 0}, {0, 2000, 8000}});
    EXPECT_EQ(actionsOf(two.text(3)),
              (std::vector<std::string>{"2.000000/0.000000", "0.000000/4.000000 skip", "-2.000000/4.000000"}));
    // The steps of a triple point change sign for the way back on both axes, so the feed adds up
    // to 2 - 2 + 2 + 2 = 4 mm, the y of the last point.
    const CUserStitchForm triple({{0, 0, 0}, {kTriple, 1500, 2000}, {0, 0, 4000}});
    EXPECT_EQ(actionsOf(triple.text(3)),
              (std::vector<std::string>{"0.000000/0.000000", "1.500000/2.000000", "-1.500000/-2.000000",
                                        "1.500000/2.000000", "-1.500000/2.000000"}));
}

TEST(UserStitchForm, nineMillimetresWideSewsFast_twelveSidewaysWithItsOwnFoot)
{
    // The stitch is exactly 9 mm wide, the largest width that needs no sideways motion. The
    // searches include the ID together with its values, so a value under another ID doesn't match.
    const std::string narrow = CUserStitchForm({{0, -4500, 0}, {0, 4500, 1000}}).text(3);
    EXPECT_NE(narrow.find("<ID>1</ID><Min>0.000000</Min><Def>9999.000000</Def><Max>9999.000000</Max>"),
              std::string::npos);
    EXPECT_NE(narrow.find("<ID>217</ID><Def>1C</Def>"), std::string::npos);
    EXPECT_NE(narrow.find("<ID>408</ID>"), std::string::npos);
    EXPECT_NE(narrow.find("<ID>520</ID>"), std::string::npos);

    // At 12 mm the sideways motion sets in: the same IDs carry other defaults, and two elements
    // the narrow text has must be absent.
    const std::string wide = CUserStitchForm({{0, -6000, 0}, {0, 6000, 1000}}).text(3);
    EXPECT_NE(wide.find("<ID>1</ID><Min>0.000000</Min><Def>500.000000</Def><Max>9999.000000</Max>"), std::string::npos);
    EXPECT_NE(wide.find("<ID>217</ID><Def>40C</Def>"), std::string::npos);
    EXPECT_EQ(wide.find("<ID>408</ID>"), std::string::npos);
    EXPECT_EQ(wide.find("<ID>520</ID>"), std::string::npos);
    EXPECT_NE(wide.find("<ID>218</ID><Def>1C,40C</Def>"), std::string::npos);
}

// Switches to a locale that writes a decimal comma, when the machine has one.
class CCommaLocale {
public:
    // The name is copied into a string at once, because the pointer setlocale returns may be
    // invalid after the next call.
    CCommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"}) {
            // A call that fails leaves the locale as it was, so the loop can try one name after
            // the other and stop at the first that works.
            if (std::setlocale(LC_ALL, name) != nullptr) {
                m_active = true;
                return;
            }
        }
    }
    // The locale belongs to the whole process, so it has to be restored on each way out of a test,
    // or later tests would run with a decimal comma.
    ~CCommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active{false};
};

TEST(UserStitchForm, textsEqualTheirFixturesByteForByte_whateverTheLocale)
{
    const FormPoints points{{0, 2000, 0}, {0, 2000, 8000}};
    // text(2) is the form that apply writes to the user's file, text(3) the one served to the
    // sewing controller.
    EXPECT_EQ(CUserStitchForm(points).text(2), fixture("seamcrafter_two_points.usd"));
    EXPECT_EQ(CUserStitchForm(points).text(3), fixture("served_two_points.txt"));
    // It needs a name to live until the end of the test; a temporary would restore the locale
    // before the texts are made.
    const CCommaLocale comma;
    if (!comma.active()) {
        std::printf("no locale with a decimal comma on this machine: the texts were compared in \"C\" only\n");
        return;
    }
    EXPECT_EQ(CUserStitchForm(points).text(2), fixture("seamcrafter_two_points.usd"));
    EXPECT_EQ(CUserStitchForm::formatFixed(-2.5), "-2.500000");
}

TEST(UserStitchForm, aFeedStepOfHundredsOfMetresMakesNoForm)
{
    // 2000000000 micrometres still fit into std::int32_t, but getting down to 6 mm would take
    // 524288 parts. The form gives up as a whole: it reports itself incomplete and keeps no
    // points, not even the first.
    const CUserStitchForm form({{0, 0, 0}, {0, 0, 2000000000}});
    EXPECT_FALSE(form.isComplete());
    EXPECT_TRUE(form.points().empty());
}

// The factories a packer of the sewing controller reads with.
struct SPackerParts {
    // The order of the members matters: each one is built with a reference or pointer to those
    // above it, so they must be constructed first and destroyed last.
    USP::CDefaultErrorTable errorTable;
    USP::CErrorManager errorManager{errorTable};
    USP::CElementErrorForwarder elementErrors{errorManager};
    USP::CMachineDefaultFactory machineDefaults;
    USP::COperandFactory operands{&machineDefaults};
    USP::CElementFactory factory{elementErrors, operands};
};

TEST(UserStitchForm, servedText_isReadByTheSewingControllersPacker)
{
    // The readers count their references through the OS services.
    const OSSLinux::COSServiceMGR services;
    SPackerParts parts;
    // The triple point becomes three and no feed step is above 6 mm, so five actions are expected.
    const CUserStitchForm form({{0, 2000, 0}, {kTriple, 0, 3000}, {0, 2000, 8000}});
    const SDDI::CDeviceCatalogReaderRef reader(
        new UICSew::CUIStitchEditor::CUSPReader(form.hasSidewaysMotion(), form.text(3)));
    USP::CElementTreePacker packer(parts.factory, parts.operands, parts.errorManager);
    // The assertions stop the test before a missing tree or child is dereferenced.
    ASSERT_TRUE(reader->read(packer));
    const USP::CCombination* const combination = packer.getElementTree();
    ASSERT_NE(combination, nullptr);
    ASSERT_EQ(combination->getChildCount(), 1);
    const USP::AElement* const pattern = combination->getChild(0);
    ASSERT_EQ(pattern->getChildCount(), 1);
    const USP::AElement* const segment = pattern->getChild(0);
    ASSERT_EQ(segment->getChildCount(), static_cast<std::int32_t>(form.points().size()));
    std::vector<std::pair<float, float>> steps;
    for (std::int32_t i = 0; i < segment->getChildCount(); ++i) {
        steps.emplace_back(segment->getChild(i)->getX(), segment->getChild(i)->getY());
    }
    // The last step goes from x 0 to 2 and has the first x of 2 taken off, which leaves 0. The
    // feed steps 3, -3, 3 and 5 add up to the 8 mm of the last point.
    EXPECT_EQ(steps, (std::vector<std::pair<float, float>>{
                         {2.0f, 0.0f}, {-2.0f, 3.0f}, {2.0f, -3.0f}, {-2.0f, 3.0f}, {0.0f, 5.0f}}));

    const SDDI::CDeviceCatalogReaderRef broken(new UICSew::CUIStitchEditor::CUSPReader(false, "<root><Element"));
    // A second packer, so that the tree of the first reading can't influence the result of the
    // broken text.
    USP::CElementTreePacker nothing(parts.factory, parts.operands, parts.errorManager);
    EXPECT_FALSE(broken->read(nothing));
}

// ---- apply from the editor ------------------------------------------------

// The sewing controller's side of apply: notes what arrives.
class CSewingController : public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver,
                          public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver {
public:
    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& message) override
    {
        // A reader of another type is noted as "load ?", so the comparison fails with a readable
        // line instead of a null access.
        const auto* const reader = dynamic_cast<const UICSew::CUIStitchEditor::CUSPReader*>(message.getReader().get());
        note(reader != nullptr ? "load " + std::to_string(actionsOf(reader->text()).size()) : "load ?");
    }
    void onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message) override
    {
        note("reset " + std::to_string(message.getLevel()) + " " + std::to_string(message.getArgument()));
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The lines are handed out and cleared in one step under the lock, so a message arriving
        // meanwhile is kept for the next call.
        return std::exchange(m_lines, {});
    }

private:
    void note(const std::string& line)
    {
        // Messages are noted on the controller's thread while the test takes them on its own,
        // hence the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    }
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class EditorApply : public EditorFixture {
protected:
    void SetUp() override
    {
        m_cwd = std::filesystem::current_path();
        // The directory must exist beforehand, and the file factory is set before the base SetUp
        // so that it is in place when the editor's parts come up.
        std::filesystem::create_directories(m_folder.path() + "/bin/AppData");
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        EditorFixture::SetUp();
        m_owner = makeOwnerThread("SWC");
        m_controller = makeOn<CSewingController>(m_owner);
    }
    void TearDown() override
    {
        // The controller goes first and on its own thread, while that thread is still there; the
        // base TearDown and the file factory follow.
        destroyOn(m_owner, m_controller);
        EditorFixture::TearDown();
        FSAI::IAbstractFactory::destroyInstance();
        // The directory is restored before m_folder is destroyed, which happens only after
        // TearDown, so the process doesn't stay in a deleted folder.
        std::filesystem::current_path(m_cwd);
    }
    std::string file() const { return m_folder.path() + "/bin/AppData/" + CUIStitchEditor::kFileName; }

    testsupport::CTempFolder m_folder;
    std::filesystem::path m_cwd;
    OMThread* m_owner{nullptr};
    std::unique_ptr<CSewingController> m_controller;
};

TEST_F(EditorApply, apply_servesTheStitch_keepsItsFile_andResetsTheStitchSettings)
{
    onUi([](CUIStitchEditor& editor) {
        addAll(editor, {{2000, 0}, {2000, 8000}});
        editor.executeCommand(CUIStitchEditor::kApply);
    });
    // The messages cross to another thread, so they are read only after everything has settled.
    settle();
    // The 8 mm step gets one transport point, so two points make three actions. The new
    // combination must arrive before the reset.
    EXPECT_EQ(m_controller->take(), (std::vector<std::string>{"load 3", "reset 2 1"}));
    EXPECT_EQ(testsupport::readFile(file()), fixture("seamcrafter_two_points.usd"));
}

TEST_F(EditorApply, apply_ofOnePointOrNoneSendsNothing)
{
    for (const std::int32_t count : {0, 1}) {
        onUi([&](CUIStitchEditor& editor) {
            editor.clearPoints();
            for (std::int32_t i = 0; i < count; ++i) {
                editor.addPoint(0, 1000 * i);
            }
            editor.executeCommand(CUIStitchEditor::kApply);
        });
        // Waiting matters here too: without it, a message sent by mistake could arrive after the
        // check and go unnoticed.
        settle();
        EXPECT_EQ(m_controller->take(), std::vector<std::string>{});
        // The folder is new for each test, so a file found here could only come from this apply.
        EXPECT_FALSE(std::filesystem::exists(file()));
    }
}

}  // namespace
}  // namespace sewedittest
