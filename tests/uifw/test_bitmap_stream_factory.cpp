// The user interface's resource factory over real archives and loose files of a private data directory, on a window
// thread with message delivery: the lookup order, the placeholder of a missing picture, help pages, the language and
// the skin that parameters choose, the languages model, the picture that follows a text parameter, the release of
// every decoded bitmap on a change.
#include "UICUtil/CModelLanguages.h"
#include "UICUtil/CModelParamToBitmap.h"
#include "UICUtil/CUIBitmapStreamFactory.h"

#include "UIF/CUIFBitmapProviderCache.h"
#include "UIF/CUIFLoadableBitmapProvider.h"

#include "../storage/StorageFixture.h"
#include "support/MessageThreadsFixture.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PLA/CZIPFileHandler.h"
#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "TCSI/ModuleChannels.h"
#include "UICI/CUIConfirmationToken.h"

#include "kit/PegPng.h"

#include "PageHtml.h"
#include "PageSource.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

using UICUtil::CUIBitmapStreamFactory;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Checks a resource factory from outside, mostly by giving files of one name different colours and
// reading a pixel to see which archive answered. The first fixture builds tiny archives and loose
// files, then creates the factory on a window thread; its tests broadcast the language or style as
// parameters, wait until delivery has settled and look names up again. The second fixture runs the
// same factory over the archives of the build and compares them with their source lists. The last
// test needs neither fixture and runs the generator as a child process.
constexpr std::int32_t kLanguageId = 138;
constexpr std::int32_t kStyleId = 335;
constexpr std::int32_t kNeedleNameId = 534;

// Both pixels have the same colour, so the first one is enough to identify the file. Tests also
// encode a colour again to get the expected byte count, which relies on equal pixels giving a file
// of equal size.
std::string pngFile(PegColor colour)
{
    const PegColor pixels[] = {colour, colour};
    const std::vector<std::uint8_t> bytes = pegEncodePng(pixels, 2, 1, 2);
    return std::string(bytes.begin(), bytes.end());
}

// Serves the language's change requests and notes the texts asked for.
class CLanguageOwner : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    CLanguageOwner() { setServing(kLanguageId, true); }
    // The request is noted and not answered with a broadcast, so a test that wants the answer has
    // to publish it itself.
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CVariant* value = message.getParameter()->getValue();
        std::lock_guard<std::mutex> lock(m_mutex);
        // A missing value or one that is no string becomes "?", so a wrong request shows up as a
        // difference in the compared list.
        m_requests.push_back(value != nullptr && value->isString() ? value->getString() : "?");
    }
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The list is emptied in the same locked step, so the next call returns only requests that
        // came in since.
        return std::exchange(m_requests, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

// Both outcomes are ignored; this only gives the tokens a receiver, and the tests check a step by
// its effects.
class CStepWaiter : public SYMI::IManagerCB {
public:
    void stepDone() override {}
    void stepFailed() override {}
};

// The counter has no lock. The tests change and read it on the window thread, or read it there
// after delivery has settled.
class CObserver : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++changes; }
    int changes{0};
};

class BitmapStreamFactory : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        TCSI::Channel::PLA.setCurrentLevel(TCSI::kWarning);
        TCSI::Channel::FSAWin32.setCurrentLevel(TCSI::kWarning);
        // The data directory lies beside the program path that is given to the file access factory
        // below. That program file is not created; only its folder matters here.
        m_data = m_folder.path() + "/bin/AppData";
        storagetest::makeFolder(m_data + "/PC_CARD/AppData");
        // The name "logo" is in five archives, each time in another colour: 1,2,3 is the graphics
        // archive, 4,5,6 English, 10,11,12 German, 20,20,20 skin 3 and 30,30,30 skin 1. The entry
        // both.bmp is 13 bytes of text, enough for lookups that do not decode.
        makeArchive("ui_graphics.zip", {{"logo.png", pngFile(pegRgb(1, 2, 3))},
                                        {"both.bmp", "not a picture"},
                                        {"Needle_130.png", pngFile(pegRgb(9, 9, 9))}});
        // Some entries exist in one language only: help1.htm and w5297.png here, help2.htm and
        // w4742.png in the German archive. With German chosen, finding help1.htm therefore proves
        // the step back to English.
        makeArchive("ui_language_english.zip", {{"logo.png", pngFile(pegRgb(4, 5, 6))},
                                                {"both.png", pngFile(pegRgb(7, 8, 9))},
                                                {"english.png", pngFile(pegRgb(4, 4, 4))},
                                                {"help1.htm", "<body>Help one</body>"},
                                                {"w5297.png", pngFile(0)},
                                                {"languagenormal.png", pngFile(pegRgb(1, 1, 1))}});
        makeArchive("ui_language_german.zip", {{"logo.png", pngFile(pegRgb(10, 11, 12))},
                                               {"help2.htm", "<body>Hilfe zwei</body>"},
                                               {"w4742.png", pngFile(0)},
                                               {"languagenormal.png", pngFile(pegRgb(2, 2, 2))},
                                               {"languagepressed.png", pngFile(pegRgb(3, 3, 3))}});
        makeArchive("ui_skin_3.zip", {{"logo.png", pngFile(pegRgb(20, 20, 20))}});
        makeArchive("ui_skin_1.zip", {{"logo.png", pngFile(pegRgb(30, 30, 30))}});
        makeArchive("servicescriptsstandard.zip", {{"script1.htm", "<body>Script page</body>"}});
        storagetest::writeFile(m_data + "/PC_CARD/AppData/loose.gif", "GIF89a");
        storagetest::writeFile(m_data + "/PC_CARD/AppData/loose.htm", "<body>Loose page</body>");
        // One byte above the limit, the smallest page that must be refused.
        storagetest::writeFile(m_data + "/PC_CARD/AppData/huge.htm",
                               std::string(CUIBitmapStreamFactory::kMaxPageSize + 1, 'x'));
        // This file really exists three folders above PC_CARD/AppData, so the lookup of
        // "..\..\..\outside" that expects "none" shows a refusal and not just a missing file.
        storagetest::writeFile(m_folder.path() + "/bin/outside.png", pngFile(0));
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        // The archive handler and the file access factory are in place before the resource factory
        // is made, and TearDown removes them only after it is gone.
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_thread = makeOwnerThread("WinThread", 30);
        m_owner = makeOn<CLanguageOwner>(makeOwnerThread("Machine", 10));
        m_factory = makeOn<CUIBitmapStreamFactory>(m_thread);
        runOn(m_thread, [&] { m_factory->initialize(token()); });
        ::testing::internal::CaptureStdout();
    }
    void TearDown() override
    {
        // Ends the capture that SetUp or the last takeTrace left running. GoogleTest allows one
        // capture of standard output at a time, so each start needs its matching end.
        const std::string rest = ::testing::internal::GetCapturedStdout();
        if (HasFailure()) {
            // Failure messages written while standard output was captured.
            std::fputs(rest.c_str(), stderr);
        }
        // The factory goes first and on its own thread, while the file services it reads through
        // still exist.
        destroyOn(m_thread, m_factory);
        m_owner.reset();
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        // This table is shared by the whole process, so the parameters a test has broadcast are
        // dropped before the next one starts.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // A test that provokes an assertion on purpose has to call clearAssertions() itself, or it
        // fails here.
        EXPECT_TRUE(assertions().empty());
        MessageThreadsFixture::TearDown();
    }

    // An archive of the data directory with these entries.
    void makeArchive(const std::string& name, const Entries& entries)
    {
        // The entries are laid out beside the data directory, not in it, so a lookup cannot find
        // them as loose files and pass without the archive.
        const std::string folder = m_folder.path() + "/content/" + name;
        storagetest::makeFolder(folder);
        // The archive path comes first, then bare entry names, which are relative to `folder`. The
        // archive thus holds the names without any folder part.
        std::vector<std::string> arguments{m_data + "/" + name};
        for (const auto& [entry, bytes] : entries) {
            storagetest::writeFile(folder + "/" + entry, bytes);
            arguments.push_back(entry);
        }
        // A fatal failure leaves only this helper. SetUp goes on with its next line, then
        // GoogleTest skips the test body and still runs TearDown.
        ASSERT_TRUE(storagetest::runZip(folder, arguments));
    }
    UICI::CUIConfirmationToken* token()
    {
        auto* made = new UICI::CUIConfirmationToken(new SYMI::CConfirmationToken(&m_waiter));
        made->addRef();
        return made;
    }
    // The trace text written since the last call.
    std::string takeTrace()
    {
        // Reading ends the capture, so a new one is started before returning; TearDown relies on
        // one being active. After a failure the text also goes to standard error, since
        // GoogleTest's messages would otherwise be swallowed with the trace.
        std::string text = ::testing::internal::GetCapturedStdout();
        if (HasFailure()) {
            std::fputs(text.c_str(), stderr);
        }
        ::testing::internal::CaptureStdout();
        return text;
    }
    // A parameter broadcast as its owner sends it, delivered before this returns.
    void publish(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        // Because of this wait a test can check the factory right after publishing, with no wait
        // of its own.
        settle();
    }
    void publishText(std::int32_t id, const char* text)
    {
        // The id is narrowed to 16 bits, so a constant used with these helpers must fit into that
        // range.
        publish(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(text)));
    }
    void publishLong(std::int32_t id, std::int32_t value)
    {
        publish(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
    }

    // Gives type and byte count, for example "gif 6" for loose.gif. Nothing is decoded, so it also
    // works for files whose content is no picture.
    std::string typeOf(const char* name)
    {
        auto reader = m_factory->openReader(name);
        return reader != nullptr ? std::string(reader->type()) + " " + std::to_string(reader->size()) : "none";
    }
    // The first pixel of the picture the name finds, as "r,g,b", or "none".
    std::string colourOf(const char* name)
    {
        UIF::CUIFStreamedBitmapProvider provider;
        if (!provider.initFromReader(m_factory->openReader(name)) || provider.bitmap() == nullptr) {
            return "none";
        }
        // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; what lies above is masked
        // off. Low bits of 0x010203 give "1,2,3".
        const PegColor colour = provider.bitmap()->pixels[0];
        return std::to_string((colour >> 16) & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
               std::to_string(colour & 0xFF);
    }
    // "none" means that the factory gave no provider at all. A page that cannot be found is
    // different: it still comes back as a page with a message.
    std::string page(const char* name)
    {
        UIF::IUIFTextProvider* text = m_factory->streamForName(name);
        if (text == nullptr) {
            return "none";
        }
        text->retain();
        // The text is copied while the provider is retained, because the pointer may not be used
        // after release().
        std::string result = text->text();
        text->release();
        return result;
    }
    bool isOpen(const char* archive) { return m_factory->isArchiveOpen(archive); }

    // Declared first and so destroyed last, after the members that may still have files of this
    // folder open.
    testsupport::CTempFolder m_folder;
    std::string m_data;
    CStepWaiter m_waiter;
    OMThread* m_thread{nullptr};
    std::unique_ptr<CLanguageOwner> m_owner;
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<CUIBitmapStreamFactory> m_factory;
};

TEST_F(BitmapStreamFactory, namesAreFoundInArchiveOrderWithPictureEndings_thenAsLooseFiles)
{
    // The graphics archive comes before the language archive, and in an
    // archive ".png" before ".bmp".
    EXPECT_EQ(typeOf("logo"), "png " + std::to_string(pngFile(pegRgb(1, 2, 3)).size()));
    EXPECT_EQ(colourOf("logo"), "1,2,3");
    // The order of archives counts before the order of endings: both.bmp in the graphics archive
    // wins over both.png in the English one. With the language prefix the English archive is asked
    // first, and the answer turns into the png.
    EXPECT_EQ(typeOf("both"), "bmp 13");
    EXPECT_EQ(typeOf("language::both"), "png " + std::to_string(pngFile(pegRgb(7, 8, 9)).size()));
    EXPECT_EQ(colourOf("language::logo"), "4,5,6");
    EXPECT_EQ(typeOf("loose"), "gif 6");
    EXPECT_EQ(typeOf("missing"), "none");
    EXPECT_EQ(typeOf(""), "none");
    // Loose files stay below the data directory.
    EXPECT_EQ(typeOf("..\\..\\..\\outside"), "none");
    EXPECT_TRUE(m_factory->exists("loose"));
    EXPECT_FALSE(m_factory->exists("missing"));
}

TEST_F(BitmapStreamFactory, installedForTheToolkit_missingPicturesShowThePlaceholder)
{
    EXPECT_EQ(UIF::bitmapStreamFactory(), m_factory.get());
    // The second factory lives only for this statement. Making it raises one assertion, and
    // neither its start nor its end may replace the installed one.
    runOn(m_thread, [] { CUIBitmapStreamFactory second; });
    EXPECT_EQ(UIF::bitmapStreamFactory(), m_factory.get());
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0], (testsupport::CTestTraceController::SAssertion{"CUIBitmapStreamFactory", 545}));
    // The expected assertion has been checked; left in the list it would fail the test in
    // TearDown.
    clearAssertions();

    UIF::CUIFLoadableBitmapProvider* logo = UIF::getBitmapProvider("logo");
    // The reference keeps the provider alive across the reload below, so that the same object can
    // be asked before and after.
    logo->retain();
    ASSERT_NE(logo->bitmap(), nullptr);
    EXPECT_EQ(logo->bitmap()->pixels[0], pegRgb(1, 2, 3));

    UIF::CUIFLoadableBitmapProvider* missing = UIF::getBitmapProvider("no_such_picture");
    missing->retain();
    // Drops earlier trace text, so the message checked below must come from the bitmap() call: the
    // missing file is noticed when the picture is needed, not when its provider is handed out.
    takeTrace();
    const PegBitmap* placeholder = missing->bitmap();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->width, 40);
    EXPECT_EQ(placeholder->height, 30);
    EXPECT_NE(takeTrace().find("CUIBitmapStreamFactory bitmap not found: no_such_picture"), std::string::npos);
    std::uint32_t size = 0;
    EXPECT_EQ(CUIBitmapStreamFactory::placeholder(size)[0], 'p');
    EXPECT_EQ(size, 416u);

    // A reload frees every decoded bitmap; the next use decodes again.
    m_factory->reload("");
    // hasBitmap() only tells whether a decoded picture is held, whereas bitmap() decodes when
    // there is none. The order of these two checks therefore matters.
    EXPECT_FALSE(logo->hasBitmap());
    EXPECT_NE(logo->bitmap(), nullptr);
    missing->release();
    logo->release();
}

// The pages differ by what exists. No file picture.gif exists, yet its ending alone gives an image
// page; w5297.htm is absent but w5297.png is found; for w0000 there is neither. In the escaped
// name, "<" becomes "&lt;" and the "&" of "&amp;" becomes "&amp;" again, which makes "&amp;amp;".
TEST_F(BitmapStreamFactory, helpPages_textImagePageOrNotFoundPage)
{
    EXPECT_EQ(page("help1.htm"), "<body>Help one</body>");
    EXPECT_EQ(page("picture.gif"), "<body><img src=\"picture.gif\"/></body>");
    EXPECT_EQ(page("w5297.htm"), "<body><img src=\"w5297.png\"/></body>");
    EXPECT_EQ(page("w0000"), "<body><font color=red>Page w0000 not found!</font></body>");
    // The name is shown as written and adds no tags to the page.
    EXPECT_EQ(page("x<a href=y>&amp;"),
              "<body><font color=red>Page x&lt;a href=y&gt;&amp;amp; not found!</font></body>");
    // An empty name is the one case here that gives no provider instead of a page.
    EXPECT_EQ(page(""), "none");
}

TEST_F(BitmapStreamFactory, helpPages_comeFromTheLanguageTheEnglishArchiveTheScriptsArchiveThenLooseFiles)
{
    // German has to be current first; otherwise the steps from the language archive to the English
    // one could not be told apart.
    publishText(kLanguageId, "German");
    struct SCase {
        const char* name;
        const char* text;
    };
    const SCase cases[] = {
        {"help2.htm", "<body>Hilfe zwei</body>"},
        {"w4742.htm", "<body><img src=\"w4742.png\"/></body>"},
        {"help1.htm", "<body>Help one</body>"},
        {"script1.htm", "<body>Script page</body>"},
        {"loose.htm", "<body>Loose page</body>"},
        // Nothing of that name: the picture of its base name in the English archive.
        {"w5297.htm", "<body><img src=\"w5297.png\"/></body>"},
        {"none.htm", "<body><font color=red>Page none.htm not found!</font></body>"},
    };
    // The cases follow the order of the lookup: two answers from the German archive, then one each
    // from English, scripts and loose files, then the picture as a substitute and at last the page
    // with the message. A real page anywhere comes before a substitute picture.
    for (const SCase& c : cases) {
        EXPECT_EQ(page(c.name), c.text) << c.name;
    }
    // The scripts' archive is opened for one lookup only.
    EXPECT_FALSE(isOpen("servicescriptsstandard.zip"));

    // Empties the trace, so the message looked for below belongs to this page. The file is there,
    // but being over the limit it is shown like a missing one.
    takeTrace();
    EXPECT_EQ(page("huge.htm"), "<body><font color=red>Page huge.htm not found!</font></body>");
    EXPECT_NE(takeTrace().find("help page too big: huge.htm"), std::string::npos);
}

TEST_F(BitmapStreamFactory, aPictureNameGivesTheImagePage_withoutOpeningAnArchive)
{
    // No archive holds x.png; the page is written from the name alone.
    EXPECT_EQ(page("x.png"), "<body><img src=\"x.png\"/></body>");
    // Archives are opened by the first lookup that needs them. Neither initialize() nor the page
    // above counts as one, so these are still closed.
    for (const char* archive : {"ui_graphics.zip", "ui_thumbnails.zip", "ui_language_english.zip"}) {
        EXPECT_FALSE(isOpen(archive)) << archive;
    }
}

TEST_F(BitmapStreamFactory, theStyleChoosesTheSkin_whichComesBeforeTheGraphics_butNotBeforeTheLanguagePrefix)
{
    // No skin is chosen until the first style arrives.
    EXPECT_EQ(m_factory->skinArchiveName(), "");
    struct SCase {
        std::int32_t style;
        const char* archive;
        const char* logo;
    };
    // The archive number is the hundreds of the style: 300 gives 3, 700 gives 7 and 150 gives 1.
    // The small value 3 stands for skin 3 itself, while 0 and -5 end at skin 1.
    const SCase cases[] = {
        {300, "ui_skin_3.zip", "20,20,20"},
        {3, "ui_skin_3.zip", "20,20,20"},
        {0, "ui_skin_1.zip", "30,30,30"},
        {-5, "ui_skin_1.zip", "30,30,30"},
        {150, "ui_skin_1.zip", "30,30,30"},
        // A skin that is not there: the graphics archive again.
        {700, "ui_skin_7.zip", "1,2,3"},
    };
    // One factory goes through all cases, so each style also has to replace what the one before it
    // left behind. The prefixed name stays at the English colour throughout, whatever the skin.
    for (const SCase& c : cases) {
        publishLong(kStyleId, c.style);
        EXPECT_EQ(m_factory->skinArchiveName(), c.archive) << c.style;
        EXPECT_EQ(colourOf("logo"), c.logo) << c.style;
        EXPECT_EQ(colourOf("language::logo"), "4,5,6") << c.style;
    }
}

// Pictures already decoded survive the first notice, so the logo still shows 1,2,3 from the
// graphics archive afterwards. The second notice drops them, and the next bitmap() call reads
// 20,20,20 from skin 3.
TEST_F(BitmapStreamFactory, theFirstStyleNoticeKeepsTheDecodedBitmaps_laterOnesFreeThem)
{
    UIF::CUIFLoadableBitmapProvider* logo = UIF::getBitmapProvider("logo");
    logo->retain();
    ASSERT_NE(logo->bitmap(), nullptr);
    publishLong(kStyleId, 100);
    EXPECT_TRUE(logo->hasBitmap());
    ASSERT_NE(logo->bitmap(), nullptr);
    EXPECT_EQ(logo->bitmap()->pixels[0], pegRgb(1, 2, 3));
    publishLong(kStyleId, 300);
    EXPECT_FALSE(logo->hasBitmap());
    ASSERT_NE(logo->bitmap(), nullptr);
    EXPECT_EQ(logo->bitmap()->pixels[0], pegRgb(20, 20, 20));
    logo->release();
}

TEST_F(BitmapStreamFactory, theLanguageNoticeSwitchesTheLanguageArchive_andAsksForTheLanguageOnce)
{
    EXPECT_EQ(colourOf("language::logo"), "4,5,6");
    EXPECT_TRUE(isOpen("ui_language_english.zip"));
    // This provider holds a decoded English picture, which must be dropped when the language
    // changes; otherwise it would go on showing the old language.
    UIF::CUIFLoadableBitmapProvider* logo = UIF::getBitmapProvider("language::logo");
    logo->retain();
    ASSERT_NE(logo->bitmap(), nullptr);

    publishText(kLanguageId, "German");
    EXPECT_EQ(m_factory->currentLanguage(), "German");
    // The notice of a new language makes the factory send one change request for it. take()
    // empties the list, so the check further down sees only later requests.
    EXPECT_EQ(m_owner->take(), (std::vector<std::string>{"German"}));
    EXPECT_FALSE(logo->hasBitmap());
    EXPECT_EQ(colourOf("language::logo"), "10,11,12");
    // Without the prefix the graphics archive still comes first; a name only
    // the English archive holds is found there.
    EXPECT_EQ(colourOf("logo"), "1,2,3");
    // The fallback to English opens that archive as well, which is why both language archives are
    // expected to be open at the end.
    EXPECT_EQ(colourOf("english"), "4,4,4");

    // The broadcast that answers the request ends the exchange: the current
    // language again sends nothing and keeps the archives open.
    publishText(kLanguageId, "German");
    // The direct call has to behave like the repeated broadcast. If the current language caused
    // another request, request and answer could follow each other without end.
    m_factory->setLanguage("German");
    settle();
    EXPECT_EQ(m_owner->take(), std::vector<std::string>{});
    EXPECT_TRUE(isOpen("ui_language_german.zip"));
    // Closed archives here would mean that the repeated language had been treated as a change.
    EXPECT_TRUE(isOpen("ui_language_english.zip"));
    logo->release();
}

TEST_F(BitmapStreamFactory, anUndefinedLanguageInAnyCase_readsTheEnglishArchive)
{
    for (const char* language : {"undefined", "Undefined", "UNDEFINED"}) {
        publishText(kLanguageId, language);
        // The name is kept as it was written, although all three spellings lead to the same
        // archive.
        EXPECT_EQ(m_factory->currentLanguage(), language);
        EXPECT_EQ(colourOf("language::logo"), "4,5,6") << language;
    }
    // An unknown language: prefixed names fall through to the other archives.
    publishText(kLanguageId, "Klingon");
    // Unlike "undefined", an unknown name does not stand for English: the lookup goes on to the
    // graphics archive and gives 1,2,3 instead of 4,5,6.
    EXPECT_EQ(colourOf("language::logo"), "1,2,3");
    // Languages are compared with their case, so the three spellings count as three changes and
    // each sends its own request.
    EXPECT_EQ(m_owner->take(), (std::vector<std::string>{"undefined", "Undefined", "UNDEFINED", "Klingon"}));
}

TEST_F(BitmapStreamFactory, lifeCycle_deinitializeStopsFollowingTheLanguageOnly)
{
    EXPECT_TRUE(m_factory->isListening(kLanguageId));
    EXPECT_TRUE(m_factory->isListening(kStyleId));
    // Only the language is given up here. The style is still followed, as the change to skin 3
    // below shows, so skins keep working between this call and the destructor.
    runOn(m_thread, [&] { m_factory->deinitialize(token()); });
    EXPECT_FALSE(m_factory->isListening(kLanguageId));
    EXPECT_TRUE(m_factory->isListening(kStyleId));
    publishText(kLanguageId, "German");
    // English is the language before any notice, and the broadcast of German no longer reaches the
    // factory.
    EXPECT_EQ(m_factory->currentLanguage(), "English");
    publishLong(kStyleId, 300);
    EXPECT_EQ(m_factory->skinArchiveName(), "ui_skin_3.zip");
}

TEST_F(BitmapStreamFactory, languagesModel_listsTheLanguageArchives_andItsValueChoosesTheLanguage)
{
    // The name is the part between "ui_language_" and ".zip" with a capital first letter:
    // "english" gives "English". Another archive, or nothing between the two, gives an empty text.
    EXPECT_EQ(CUIBitmapStreamFactory::CModelLanguages::displayNameOf("ui_language_english.zip"), "English");
    EXPECT_EQ(CUIBitmapStreamFactory::CModelLanguages::displayNameOf("ui_graphics.zip"), "");
    EXPECT_EQ(CUIBitmapStreamFactory::CModelLanguages::displayNameOf("ui_language_.zip"), "");

    publishText(kLanguageId, "German");
    // Throws away the request for German, so that the check at the end sees only what the model
    // itself caused.
    m_owner->take();
    runOn(m_thread, [&] {
        UIF::CUIFValueModel* model = m_factory->createLanguagesModel();
        model->retain();
        // The observer lives on the stack of this function, so it has to be removed from the model
        // before the function ends.
        CObserver observer;
        model->addObserver(&observer);
        EXPECT_EQ(model->minimum(), 0.0f);
        // The maximum is the index of the last item and not the number of items: 1 with two
        // languages. The loop below therefore includes it.
        EXPECT_EQ(model->maximum(), 1.0f);
        std::vector<std::string> names;
        for (float i = 0; i <= model->maximum(); ++i) {
            names.emplace_back(model->itemModel(i)->textProvider()->text());
        }
        EXPECT_EQ(names, (std::vector<std::string>{"English", "German"}));
        // Positions just outside either end give no item.
        EXPECT_EQ(model->itemModel(2.0f), nullptr);
        EXPECT_EQ(model->itemModel(-1.0f), nullptr);
        // German was made current before the model was created, so the model starts at its
        // position.
        EXPECT_EQ(model->value(), 1.0f);

        // The item's pictures come from its own archive, the pressed one while it is selected.
        UIF::CUIFPresentationModel* german = model->itemModel(1.0f);
        ASSERT_NE(german->bitmapProvider()->bitmap(), nullptr);
        EXPECT_EQ(german->bitmapProvider()->bitmap()->pixels[0], pegRgb(2, 2, 2));
        // Selecting changes which file the same item shows: languagenormal.png with 2,2,2 before,
        // languagepressed.png with 3,3,3 after.
        german->setSelected(true);
        ASSERT_NE(german->bitmapProvider()->bitmap(), nullptr);
        EXPECT_EQ(german->bitmapProvider()->bitmap()->pixels[0], pegRgb(3, 3, 3));

        // Setting the value does more than store it: the language at that position becomes current
        // at once, and observers are told once.
        model->setValue(0.0f);
        EXPECT_EQ(observer.changes, 1);
        EXPECT_EQ(m_factory->currentLanguage(), "English");
        // Outside the list: stored as none, the language stays.
        model->setValue(7.0f);
        // Position 7 does not exist, so the value reads back as -1.
        EXPECT_EQ(model->value(), -1.0f);
        EXPECT_EQ(m_factory->currentLanguage(), "English");
        model->removeObserver(&observer);
        model->release();
    });
    // Two values were set but only one request went out, since the one outside the list changed no
    // language.
    EXPECT_EQ(m_owner->take(), (std::vector<std::string>{"English"}));
}

TEST_F(BitmapStreamFactory, parameterPicture_followsTheTextParameter)
{
    // The first text is put before the parameter's value to get the picture name, the second to
    // get the help page.
    auto model = makeOn<CUIBitmapStreamFactory::CModelParamToBitmap>(m_thread, kNeedleNameId, "Needle_", "needle_");
    CObserver observer;
    runOn(m_thread, [&] {
        model->addObserver(&observer);
        // Before a value is known the model shows nothing: no text, no page, no picture, and it is
        // hidden.
        EXPECT_EQ(model->textProvider(), nullptr);
        EXPECT_EQ(model->helpPage(), nullptr);
        EXPECT_TRUE(model->hasNoBitmap());
        EXPECT_FALSE(model->isVisible());
    });

    // The value "130" leads to the picture Needle_130 in the graphics archive, with the colour
    // 9,9,9, and to the page needle_130.
    auto* needle = new PARI::CParameter(kNeedleNameId, new PARI::CVariant("130"));
    publish(needle);
    runOn(m_thread, [&] {
        EXPECT_EQ(observer.changes, 1);
        ASSERT_NE(model->textProvider(), nullptr);
        EXPECT_STREQ(model->textProvider()->text(), "130");
        EXPECT_STREQ(model->helpPage(), "needle_130");
        ASSERT_NE(model->bitmapProvider(), nullptr);
        EXPECT_EQ(model->bitmapProvider()->bitmap()->pixels[0], pegRgb(9, 9, 9));
        EXPECT_TRUE(model->isVisible());
        EXPECT_TRUE(model->isEnabled());
        EXPECT_FALSE(model->isModified());
    });

    // A needle without a picture, set over its default.
    auto* other = new PARI::CParameter(kNeedleNameId, new PARI::CVariant("130"));
    // The value given to the constructor acts as the default. Setting another one on top makes the
    // parameter differ from it, which the model reports as modified.
    other->setValue(new PARI::CVariant("80"));
    publish(other);
    runOn(m_thread, [&] {
        EXPECT_EQ(observer.changes, 2);
        EXPECT_STREQ(model->textProvider()->text(), "80");
        // There is no picture Needle_80. The model says so instead of offering a placeholder,
        // while text and help page still follow the value.
        EXPECT_TRUE(model->hasNoBitmap());
        EXPECT_STREQ(model->helpPage(), "needle_80");
        EXPECT_TRUE(model->isModified());
        // The observer is a local of this test and the model still points to it, so it is removed
        // before the model is destroyed.
        model->removeObserver(&observer);
    });
    destroyOn(m_thread, model);

    // Without a help prefix the base name is the prefix.
    auto plain = makeOn<CUIBitmapStreamFactory::CModelParamToBitmap>(m_thread, kNeedleNameId, "Needle_");
    runOn(m_thread, [&] { EXPECT_STREQ(plain->helpPage(), "Needle_80"); });
    destroyOn(m_thread, plain);
}

TEST_F(BitmapStreamFactory, parameterModel_ofAKeyName_orNoneForANameNoParameterHas)
{
    runOn(m_thread, [&] {
        UIF::CUIFValueModel* needle = m_factory->parameterModel("VXK_NEEDLE_NAME");
        EXPECT_NE(needle, nullptr);
        EXPECT_EQ(m_factory->parameterModel("VXK_NO_SUCH_PARAMETER"), nullptr);
        EXPECT_EQ(m_factory->parameterModel(nullptr), nullptr);
        // The check above does not stop the function on failure, so the pointer is tested before
        // it is used.
        if (needle != nullptr) {
            // While the model is held, asking for the same name again must return the same object
            // and not a second one.
            needle->retain();
            EXPECT_EQ(m_factory->parameterModel("VXK_NEEDLE_NAME"), needle);
            needle->release();
        }
    });
}

}  // namespace

// POSIX leaves the declaration of this variable to the program. It is passed to the child below,
// which so gets the same environment as the test.
extern "C" char** environ;

namespace {
namespace shipped {

using testsupport::CTempFolder;

// The archives the build generated for the default data directory, read by
// the factory from a private copy, against the lists they were made from.
class ShippedResources : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        const std::filesystem::path data = m_folder.path() + "/bin/AppData";
        std::filesystem::create_directories(data);
        for (const char* archive :
             {"ui_graphics.zip", "ui_thumbnails.zip", "ui_language_english.zip", "ui_language_german.zip"}) {
            // copy_file throws when the source does not exist, so an archive that was not built
            // fails the test at once.
            std::filesystem::copy_file(std::filesystem::path(VXK_BUILT_DATA_DIR) / archive, data / archive);
        }
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_thread = makeOwnerThread("WinThread", 30);
        // initialize() is not called in this fixture; the language is chosen by calling
        // setLanguage() directly.
        m_factory = makeOn<CUIBitmapStreamFactory>(m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_factory);
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        EXPECT_TRUE(assertions().empty());
        MessageThreadsFixture::TearDown();
    }
    // The lines of a list file that are neither empty nor comments.
    static std::vector<std::string> listLines(const char* name)
    {
        // A file that cannot be opened gives no lines and no error, so the caller has to check
        // that the list is not empty.
        std::ifstream in(std::string(VXK_RESOURCE_LIST_DIR) + "/" + name);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            // Only a "#" in the first column starts a comment; elsewhere it is part of the line.
            if (!line.empty() && line[0] != '#') {
                lines.push_back(line);
            }
        }
        return lines;
    }

    CTempFolder m_folder;
    OMThread* m_thread{nullptr};
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<CUIBitmapStreamFactory> m_factory;
};

TEST_F(ShippedResources, everyListedPictureIsFound_atItsListedSize)
{
    const std::vector<std::string> lines = listLines("pictures.txt");
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string archive;
        int width = 0;
        int height = 0;
        std::string name;
        in >> archive >> width >> height;
        // The name comes last because it may contain blanks: the rest of the line is taken after
        // skipping the separator. "graphics 10 10 BUTTONPLAIN NORMAL" gives the name "BUTTONPLAIN
        // NORMAL".
        std::getline(in >> std::ws, name);
        UIF::CUIFStreamedBitmapProvider picture;
        // The archive word of the line is not checked; the name is looked up without a prefix,
        // through the factory's own order.
        ASSERT_TRUE(picture.initFromReader(m_factory->openReader(name.c_str()))) << name;
        const PegBitmap* bitmap = picture.bitmap();
        ASSERT_NE(bitmap, nullptr) << name;
        EXPECT_EQ(bitmap->width, width) << name;
        EXPECT_EQ(bitmap->height, height) << name;
    }
    // A name with a blank is kept as it is.
    EXPECT_TRUE(m_factory->exists("ICONBREADCRUMBJEANS NORMAL"));
    EXPECT_TRUE(m_factory->exists("usdf0023"));
}

TEST_F(ShippedResources, everyPageOfTheSourcesIsInBothLanguages_withTheLanguageItemsPictures)
{
    std::vector<pagegen::SPage> pages;
    for (const std::filesystem::directory_entry& source :
         std::filesystem::directory_iterator(std::string(VXK_RESOURCE_LIST_DIR) + "/pages")) {
        const std::string text = testsupport::readFile(source.path());
        std::string error;
        // Each call gets the same vector, so the pages of all sources are gathered in one list.
        ASSERT_TRUE(pagegen::readPages(text, source.path().filename().string(), pages, error)) << error;
    }
    ASSERT_FALSE(pages.empty());
    // The page's beginning as the help panel reads it: its title in the language's letters.
    const auto beginning = [](const pagegen::SText& text) {
        std::string title;
        std::string fault;
        EXPECT_TRUE(pagegen::encodeText(text.title, title, fault)) << fault;
        return "<html><body><b>" + title + "</b>";
    };
    runOn(m_thread, [&] {
        // The index is used for the language, for the page's texts and for the tag in the message,
        // so 0 has to be English and 1 German in all of them.
        for (const std::size_t language : {std::size_t{0}, std::size_t{1}}) {
            m_factory->setLanguage(language == 0 ? "English" : "German");
            for (const pagegen::SPage& page : pages) {
                for (const std::string& name : page.names) {
                    UIF::IUIFTextProvider* shown = m_factory->streamForName(name.c_str());
                    shown->retain();
                    // Searching backwards from position 0 can match only at the start, so this
                    // tests for a prefix. A page that is not found fails it too, as its text
                    // starts with "<body>" and not with "<html>".
                    EXPECT_EQ(std::string(shown->text()).rfind(beginning(page.texts[language]), 0), 0u)
                        << name << " in " << pagegen::kLanguageTags[language] << ": " << shown->text();
                    shown->release();
                }
            }
        }

        UIF::CUIFValueModel* languages = m_factory->createLanguagesModel();
        languages->retain();
        ASSERT_EQ(languages->maximum(), 1.0f);
        for (float i = 0; i <= 1.0f; ++i) {
            UIF::CUIFPresentationModel* item = languages->itemModel(i);
            // Both states are tried because each reads a different picture from the item's
            // archive.
            for (const bool selected : {false, true}) {
                item->setSelected(selected);
                ASSERT_NE(item->bitmapProvider(), nullptr);
                EXPECT_NE(item->bitmapProvider()->bitmap(), nullptr) << i << selected;
            }
        }
        languages->release();
    });
}

TEST(ResourceGenerator, refusesABadListLineOrAPictureWithoutRecipe_andKeepsNothingOfAnEarlierRun)
{
    CTempFolder folder;
    const std::string out = folder.path() + "/out";
    // The refused lines each break one rule: a name no recipe covers, an icon without a subject, a
    // path in the name, an unknown archive word, a width of 0, a height of 99999 and a missing
    // name. A list without any entry is accepted.
    struct SCase {
        const char* pictures;
        int exitCode;
    };
    // "BUTTONPLAIN NORMAL" is a button body by the catalogue's rules; "Plain name" is covered by no rule, and an
    // icon whose name tells no subject would show nothing.
    const SCase cases[] = {
        {"graphics 10 10 BUTTONPLAIN NORMAL\n", 0},
        {"graphics 10 10 Plain name\n", 1},
        {"graphics 10 10 ICONNOTHINGNORMAL\n", 1},
        {"graphics 10 10 ../escape\n", 1},
        {"sounds 10 10 BUTTONUNDO\n", 1},
        {"graphics 0 10 BUTTONUNDO\n", 1},
        {"graphics 10 99999 BUTTONUNDO\n", 1},
        {"graphics 10 10\n", 1},
        {"# only a comment\n", 0},
    };
    // The order matters: all runs share one output folder. The first case succeeds with a button
    // picture and the last lists nothing, so the checks after the loop show that old output is
    // removed.
    for (const SCase& c : cases) {
        testsupport::writeFile(folder.path() + "/pictures.txt", c.pictures);
        std::vector<std::string> words{VXK_RESGEN_TOOL,
                                       "--catalogue",
                                       VXK_PICTURE_CATALOGUE,
                                       "--icon-font",
                                       VXK_ICON_FONT,
                                       "--icon-names",
                                       VXK_ICON_NAMES,
                                       "--vectors",
                                       VXK_VECTOR_ICONS,
                                       "--letters",
                                       VXK_LETTER_FONT,
                                       folder.path() + "/pictures.txt",
                                       out};
        std::vector<char*> argv;
        // The pointers lead into the strings of `words`, which must not change or go away until
        // the child has been started.
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        // The argument list has no count and must end with a null pointer.
        argv.push_back(nullptr);
        pid_t child = 0;
        // posix_spawn returns an error number directly, with 0 for success. No shell is involved,
        // so blanks in the paths need no quoting.
        ASSERT_EQ(posix_spawn(&child, VXK_RESGEN_TOOL, nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The exit code has a meaning only if the child ended by itself; a generator stopped by a
        // signal fails here and is not mistaken for a refusal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.pictures;
    }
    // The last run made both picture folders afresh and empty.
    EXPECT_TRUE(std::filesystem::is_empty(out + "/ui_graphics.zip"));
    EXPECT_TRUE(std::filesystem::is_empty(out + "/ui_thumbnails.zip"));
    // The language pictures do not depend on the list: they are made even when it names nothing.
    // The outputs are folders that already carry the archive names.
    EXPECT_TRUE(std::filesystem::exists(out + "/ui_language_german.zip/languagepressed.png"));
}

}  // namespace shipped
}  // namespace
