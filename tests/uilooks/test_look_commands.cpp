// The script commands that ask the window thread for look and tree lines: the lines come as Info lines, an unknown
// look is one Error line and fails the command; and every look and service style names only pictures the shipped
// archives hold.
#include "CLockedTraceRecorder.h"

#include "support/CScriptClient.h"
#include "support/CThreadScript.h"
#include "support/MessageThreadsFixture.h"

#include "support/CTempFolder.h"

#include "UIM43/application/CUILookInspectorService.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/shared/LookRecords.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/setup/SetupStyles.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFVisualAspect.h"

#include "CMDI/CommandCreators.h"
#include "UICI/CommandCreators.h"
#include "UICI/MessageCreators.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lookstest {
namespace {

using Lines = std::vector<std::string>;

// Two owner threads take part: the script runs on "CMD", while the look service lives on
// "WinThread". A test judges a command by two things, the result string the client holds and the
// trace lines recorded on the UICM2 channel.
class LooksCommands : public testsupport::MessageThreadsFixture {
protected:
    LooksCommands() : MessageThreadsFixture(m_trace) {}
    // The message threads must be up before the owner threads are made, and the window thread must
    // exist before the service is made on it.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        CMDI::registerCommandCreators();
        UICI::registerCommandCreators();
        UICI::registerMessageCreators();
        // The level belongs to a channel shared by the whole process, so the old value is kept for
        // TearDown. Info must be let through because the look lines are read back at that level.
        m_level = TCSI::Channel::UICM2.getCurrentLevel();
        TCSI::Channel::UICM2.setCurrentLevel(TCSI::kInfo);
        m_scriptThread = makeOwnerThread("CMD", 10);
        m_windowThread = makeOwnerThread("WinThread", 30);
        m_service = makeOn<UIM43::CUILookInspectorService>(m_windowThread);
    }
    void TearDown() override
    {
        // The script ends and the threads settle before the service goes, so no command still on
        // its way meets a destroyed service. The service is destroyed on the thread that made it,
        // and the base stops the threads last.
        m_script.finish();
        settle();
        destroyOn(m_windowThread, m_service);
        TCSI::Channel::UICM2.setCurrentLevel(m_level);
        MessageThreadsFixture::TearDown();
    }
    // Runs one command to its end and returns the client's result, "successful" or "failed" in
    // these tests. A script that does not start gives "not loaded" instead, which differs from
    // both.
    std::string run(const std::string& command)
    {
        // Clearing first means lines() afterwards shows what this command wrote and nothing from
        // an earlier run in the same test.
        m_trace.clearLines();
        if (!m_script.start(testsupport::CThreadScript::composite(command))) {
            return "not loaded";
        }
        // The command passes between threads, so neither the result nor the lines may be read
        // before they have settled.
        settle();
        return m_client.getResult();
    }
    // The "UICM2" lines at `level`, without their time stamps.
    Lines lines(std::int32_t level)
    {
        Lines out;
        for (const paramstest::SRecordedLine& line : m_trace.getLines()) {
            // The level must match exactly and is no threshold: asking for Info leaves Error lines
            // out, so a test can check each kind by itself.
            if (line.channelId == TCSI::Channel::UICM2.getId() && line.level == level) {
                // Cuts after the first blank and keeps later ones: "12:00 look styleGreyPanel"
                // becomes "look styleGreyPanel". A line without a blank is kept whole.
                const std::size_t blank = line.text.find(' ');
                out.push_back(blank == std::string::npos ? line.text : line.text.substr(blank + 1));
            }
        }
        return out;
    }

    paramstest::CLockedTraceRecorder m_trace;
    std::int32_t m_level{0};
    OMThread* m_scriptThread{nullptr};
    OMThread* m_windowThread{nullptr};
    std::unique_ptr<UIM43::CUILookInspectorService> m_service;
    testsupport::CScriptClient m_client;
    // The lambda reads m_scriptThread when work arrives, not here, where it is still null until
    // SetUp. m_client is declared above because the script is built with it.
    testsupport::CThreadScript m_script{m_client,
                                        [this](std::function<void()> work) { runOn(m_scriptThread, std::move(work)); }};
};

TEST_F(LooksCommands, inspectLook_writesTheLookAsInfoLines_andSucceeds)
{
    EXPECT_EQ(run("<Element v=\"CCmdUICInspectLook\"><Name>styleGreyPanel</Name></Element>"), "successful");
    // This look names no picture, so its aspect line can be compared whole: a heading line, then
    // one line per aspect.
    const Lines expected{
        "look styleGreyPanel",
        "aspect 0 frame 2 fill 192,192,192,0 line 128,128,128,0 bg none fg none text1 none text2 none"};
    EXPECT_EQ(lines(TCSI::kInfo), expected);
    EXPECT_TRUE(lines(TCSI::kError).empty());
}

TEST_F(LooksCommands, inspectLook_bySecondName_saysWhichRecordItIs)
{
    EXPECT_EQ(run("<Element v=\"CCmdUICInspectLook\"><Name>styleEbyShadeHalf</Name></Element>"), "successful");
    // The heading gives the asked name first and the record's own name after the equals sign. The
    // aspect lines are the same as when the numbered name is asked for.
    const Lines expected{"look styleEbyShadeHalf = ebyStyle066",
                         "aspect 0 frame 1 fill 0,0,0,127 line none bg none fg none text1 none text2 none"};
    EXPECT_EQ(lines(TCSI::kInfo), expected);
    EXPECT_TRUE(lines(TCSI::kError).empty());
}

TEST_F(LooksCommands, inspectLook_ofASetupStyle_writesTheRowsPictures)
{
    struct SCase {
        const char* name;
        const char* line;
    };
    // Each line here is a beginning, ending after the background's mode. What follows, from the
    // foreground on, is left out of the comparison.
    const SCase cases[] = {
        {"styleSetupPanelMainMenuSetup",
         "aspect 0 frame 1 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0"},
        {"styleSetupIconBreadcrumbSetup_3",
         "aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFIRST\" L0/M0 key 255,255,255 mode 0"},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(run(std::string("<Element v=\"CCmdUICInspectLook\"><Name>") + c.name + "</Name></Element>"),
                  "successful")
            << c.name;
        const Lines info = lines(TCSI::kInfo);
        // Two lines mean the heading and a single aspect. The size is asserted because the next
        // checks index into the list.
        ASSERT_EQ(info.size(), 2u) << c.name;
        EXPECT_EQ(info[0], std::string("look ") + c.name);
        // rfind with position 0 can match at the start alone, so this is a "starts with" test.
        EXPECT_EQ(info[1].rfind(c.line, 0), 0u) << info[1];
        EXPECT_TRUE(lines(TCSI::kError).empty()) << c.name;
    }
    // The first breadcrumb item's icon 8 pixels from its left edge.
    run("<Element v=\"CCmdUICInspectLook\"><Name>styleSetupIconBreadcrumbSetup_3</Name></Element>");
    const Lines info = lines(TCSI::kInfo);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_NE(info[1].find("fg \"ICONBREADCRUMBSETUPNORMAL\" L8/M0 key 255,255,255 mode 0"), std::string::npos)
        << info[1];
}

// The service start menu's title bar: one aspect, a frame of style 2 on the
// blue fill, "Service - Program" centred in black (the test has no font set,
// where the bold font is the default one).
TEST_F(LooksCommands, inspectLook_ofAServiceStyle_writesItsRows)
{
    EXPECT_EQ(run("<Element v=\"CCmdUICInspectLook\"><Name>styleTitleServiceProgram</Name></Element>"), "successful");
    const Lines info = lines(TCSI::kInfo);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0], "look styleTitleServiceProgram");
    // The expected text stops right after "font ", so the index that follows may be any number.
    EXPECT_EQ(info[1].rfind("aspect 0 frame 2 fill 102,153,255,0 line none bg none fg none text1 \"Service - Program\" "
                            "C0/M0 cut ink 0,0,0,0 font ",
                            0),
              0u)
        << info[1];
    EXPECT_TRUE(lines(TCSI::kError).empty());
}

TEST_F(LooksCommands, unknownLook_isOneErrorLine_andFails)
{
    for (const char* name : {"ebyStyle440", "", "styleGreyPanel\"<x>"}) {
        // The name travels inside XML, so its quote and angle brackets are escaped for the
        // command. The error line below must show them unescaped again. Comparing with a
        // std::string compares characters, where two char pointers would compare addresses.
        const std::string escaped = name == std::string("styleGreyPanel\"<x>") ? "styleGreyPanel&quot;&lt;x&gt;" : name;
        EXPECT_EQ(run("<Element v=\"CCmdUICInspectLook\"><Name>" + escaped + "</Name></Element>"), "failed") << name;
        // The whole list is compared, so a second error line would fail the test as well as a
        // wrong one.
        EXPECT_EQ(lines(TCSI::kError), Lines{std::string("Error: no look named ") + name}) << name;
        EXPECT_TRUE(lines(TCSI::kInfo).empty()) << name;
    }
}

TEST_F(LooksCommands, listTree_withoutAScreen_writesNothing_andSucceeds)
{
    EXPECT_EQ(run("<Element v=\"CCmdUICListTree\"></Element>"), "successful");
    EXPECT_TRUE(lines(TCSI::kInfo).empty());
    EXPECT_TRUE(lines(TCSI::kError).empty());
}

}  // namespace
}  // namespace lookstest

namespace lookstest {
namespace {

// Every look over the shipped pictures: the resource factory of the program
// over the built archive, on a window thread of the test.
class LooksShippedPictures : public testsupport::MessageThreadsFixture {
protected:
    LooksShippedPictures() : MessageThreadsFixture(m_trace) {}
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The archive lies in AppData beside the program path given to the file access factory,
        // both under the test's own temporary folder. copy_file throws when the built archive is
        // absent, which fails the test here and not later as missing pictures.
        const std::filesystem::path data = m_folder.path() + "/bin/AppData";
        std::filesystem::create_directories(data);
        std::filesystem::copy_file(std::filesystem::path(VXK_BUILT_DATA_DIR) / "ui_graphics.zip",
                                   data / "ui_graphics.zip");
        // The instance is process-wide and passed as a raw pointer; TearDown ends it with
        // destroyInstance. It is set before the archive handler and the bitmap factory are made.
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_thread = makeOwnerThread("WinThread", 30);
        m_factory = makeOn<UICUtil::CUIBitmapStreamFactory>(m_thread);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the bitmap factory on its own thread, then the
        // archive handler, then file access, and the threads last.
        destroyOn(m_thread, m_factory);
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        MessageThreadsFixture::TearDown();
    }

    paramstest::CLockedTraceRecorder m_trace;
    testsupport::CTempFolder m_folder;
    OMThread* m_thread{nullptr};
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_factory;
};

TEST_F(LooksShippedPictures, everyLookOfEveryWindow_namesOnlyPicturesTheArchivesHold)
{
    for (const auto table : {UIM43::embroideryLooks(), UIM43::sewingLooks(), UIM43::sharedLooks(), UIM43::msgBoxLooks(),
                             UIM43::setupLooks()}) {
        for (const UIM43::SLook& look : table) {
            Lines lines;
            // The description is made on the thread that owns the bitmap factory. The result is
            // captured by reference and read right after, so runOn has to return after the work is
            // done.
            runOn(m_thread, [&] { lines = UIM43::describeLook(look.name); });
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), std::string("look ") + look.name);
            for (const std::string& line : lines) {
                // The inspector marks a picture the factory lacks with "missing". The leading
                // blank and the lower case keep a picture name from matching by chance.
                EXPECT_EQ(line.find(" missing"), std::string::npos) << line;
                EXPECT_EQ(line.find("Error"), std::string::npos) << line;
            }
        }
    }
    // These four functions return a picture provider and no look record, so the tables above do
    // not reach them. Their picture names are put to the factory directly.
    for (UIF::CUIFLoadableBitmapProvider* (*icon)() :
         {UIM43::sewStyle460, UIM43::sewStyle461, UIM43::sewStyle462, UIM43::sewStyle463}) {
        bool held = false;
        runOn(m_thread, [&] {
            UIF::CUIFLoadableBitmapProvider* provider = icon();
            // The provider is held by a reference of its own while its name is read, and the
            // release pairs with this retain.
            provider->retain();
            held = m_factory->exists(provider->name().c_str());
            provider->release();
        });
        EXPECT_TRUE(held);
    }
}

TEST_F(LooksShippedPictures, everySecondNameOfAnEmbroideryLook_resolves_andNamesOnlyPicturesTheArchivesHold)
{
    for (const UIM43::SLookAlias& alias : UIM43::embroideryLookNames()) {
        Lines lines;
        runOn(m_thread, [&] { lines = UIM43::describeLook(alias.name); });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), std::string("look ") + alias.name + " = " + alias.look->name);
        // More than the heading: a second name whose record gave no aspect at all would fail here.
        EXPECT_GT(lines.size(), 1u) << alias.name;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(" missing"), std::string::npos) << alias.name << ": " << line;
            EXPECT_EQ(line.find("Error"), std::string::npos) << alias.name << ": " << line;
        }
    }
}

TEST_F(LooksShippedPictures, galleryOfEveryEmbroideryLook_decodesEveryPicture_withoutANotFoundLine)
{
    // The pictures of every aspect of every embroidery look, decoded as drawing them does.
    auto notFound = [&] {
        Lines out;
        for (const paramstest::SRecordedLine& line : m_trace.getLines()) {
            if (line.text.find("bitmap not found") != std::string::npos) {
                out.push_back(line.text);
            }
        }
        return out;
    };
    std::size_t decoded = 0;
    m_trace.clearLines();
    runOn(m_thread, [&] {
        // Pictures decoded by earlier tests are decoded again, from these archives.
        m_factory->reload("");
        for (const UIM43::SLook& look : UIM43::embroideryLooks()) {
            UIF::CUIFPanel panel(0, 0, 480, 272);
            UIM43::applyLook(&panel, look);
            // Goes up to 8 because aspects are not limited to widget states: the colour wheel
            // keeps its handle in aspect 8. Numbers the look does not give return null and are
            // skipped.
            for (std::int32_t state = 0; state <= 8; ++state) {
                const UIF::CUIFVisualAspect* aspect = panel.findVisualAspect(state);
                if (aspect == nullptr) {
                    continue;
                }
                for (UIF::CUIFBitmapDescriptor* descriptor :
                     {aspect->findBackgroundBitmap(), aspect->findForegroundBitmap()}) {
                    if (descriptor != nullptr && descriptor->provider() != nullptr &&
                        descriptor->provider()->bitmap() != nullptr) {
                        // Counts uses and not distinct pictures: ebyStyle195 names
                        // COLORWHEELBACKGROUND in aspects 0 and 2 and adds two.
                        ++decoded;
                    }
                }
            }
        }
    });
    settle();
    EXPECT_EQ(notFound(), Lines{});
    // A lower bound, so that the empty list above cannot come from a loop that decoded next to
    // nothing.
    EXPECT_GT(decoded, 500u);
    // A name the archives lack is reported on the same lines.
    runOn(m_thread, [&] {
        // Shows that the search does find the message when a picture is absent; without this, a
        // changed wording would let the check above pass unnoticed.
        UIF::CUIFLoadableBitmapProvider* missing = UIF::getBitmapProvider("NO_SUCH_EMBROIDERY_PICTURE");
        missing->retain();
        missing->bitmap();
        missing->release();
    });
    settle();
    // The lines were not cleared in between, so the one found is from this request, as the list
    // was empty before it.
    EXPECT_EQ(notFound().size(), 1u);
}

// Every service style: its pictures are in the archives, and the look
// inspector knows it by its name and tells the aspects it gives.
TEST_F(LooksShippedPictures, everyServiceStyle_namesOnlyPicturesTheArchivesHold_andTheInspectorKnowsIt)
{
    // Service styles are functions, so each is described twice: from a panel it was applied to and
    // by name through the inspector. Both must give the same aspect lines, with the heading added
    // for the name.
    for (const UIM43::servicestyle::SEntry& entry : UIM43::serviceStyles()) {
        Lines lines;
        Lines inspected;
        runOn(m_thread, [&] {
            UIF::CUIFPanel panel(0, 0, 83, 58);
            entry.function(&panel);
            lines = UIM43::describeAspects(&panel);
            inspected = UIM43::describeLook(entry.name);
        });
        EXPECT_FALSE(lines.empty()) << entry.name;
        Lines expected{std::string("look ") + entry.name};
        expected.insert(expected.end(), lines.begin(), lines.end());
        // An unknown name would give an error line in place of the heading and fail here, so the
        // loop below looks for missing pictures alone.
        EXPECT_EQ(inspected, expected) << entry.name;
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(" missing"), std::string::npos) << entry.name << ": " << line;
        }
    }
}

}  // namespace
}  // namespace lookstest
