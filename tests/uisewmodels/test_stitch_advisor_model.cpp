// The sewing advisor's model over a configuration file of the test's own: the fabrics and techniques it reads (a wrong item dropped, a missing or garbled file an empty list), choosing a fabric and a technique, the pictures and labels, and the sequence that applies a technique in single and in combination mode on the manual clock.
#include "AdvisorModelFixture.h"

#include "support/FileBytes.h"

#include "TCSI/ModuleChannels.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFTextProvider.h"

namespace uiparamstest {
namespace {

using UICSew::CUICSewStitchAdvisor;

// The parameter whose value becomes the pattern to select. The action does not ask for it as a
// setting, unlike the tension, feed dog and needle below.
constexpr std::int32_t kNumber = 43;
constexpr std::int32_t kCombinationMode = 81;
constexpr std::int32_t kTension = 14;
constexpr std::int32_t kFeedDog = 55;
constexpr std::int32_t kNeedle = 538;

std::string textOf(UIF::CUIFPresentationModel* model)
{
    // A missing model, provider or text all give an empty string, so an expected "" does not tell
    // these cases apart.
    UIF::IUIFTextProvider* const provider = model != nullptr ? model->textProvider() : nullptr;
    return provider != nullptr && provider->text() != nullptr ? provider->text() : "";
}

// Two fabrics, the second with three techniques; the stitch, tension,
// feed dog and needle of each technique.
std::string twoFabrics()
{
    const auto technique = [](const std::string& label, int number, const std::string& tension) {
        // The pattern number stands second on purpose: the settings are asked for in this order,
        // and the expected steps show 14, 55, 538 with the number left out of the middle. The
        // needle text contains the label, so it tells which technique supplied the values.
        return techniqueXml(label, "",
                            parameterXml(kTension, tension) + parameterXml(kNumber, std::to_string(number)) +
                                parameterXml(kFeedDog, "true") + parameterXml(kNeedle, label + " needle"));
    };
    return advisorXml(
        fabricXml("Light", "", technique("Seam", 1, "0.4")) +
        fabricXml("Heavy", "",
                  technique("Seam", 3, "0.6") + technique("Hem", 2, "0.5") + technique("Buttonhole", 51, "0.55")));
}

class UiStitchAdvisorModel : public AdvisorModelFixture {
protected:
    std::size_t loadFailures()
    {
        // Counts what the recorder holds at the moment; a test with several loads has to clear the
        // lines between them.
        return m_recorder.countLines(TCSI::Channel::UICSew, TCSI::kError, "Failed to load: SewStitchAdvisor1.xml");
    }
};

TEST_F(UiStitchAdvisorModel, theFile_givesTheFabricsAndTheirTechniques_inTheirOrder_loadedOnceOnTheFirstQuery)
{
    writeData(CUICSewStitchAdvisor::kFileName, twoFabrics());
    CUICSewStitchAdvisor* const advisor = makeAdvisor();
    ui([&] {
        // Creating the advisor reads nothing. The query for the maximum loads the file, which is
        // why the file must be written before the first query.
        EXPECT_FALSE(advisor->isLoaded());
        // The maximum is the last index, not the count: two fabrics give 1, and an empty list
        // gives -1.
        EXPECT_EQ(advisor->maximum(), 1.0f);
        EXPECT_TRUE(advisor->isLoaded());
        EXPECT_EQ(advisor->minimum(), 0.0f);
        // Loading chooses nothing; -1 stands for no choice.
        EXPECT_EQ(advisor->value(), -1.0f);
        ASSERT_EQ(advisor->fabrics().size(), 2U);
        EXPECT_EQ(advisor->fabrics()[0]->label(), "Light");
        EXPECT_EQ(advisor->fabrics()[1]->maximum(), 2.0f);
        EXPECT_EQ(advisor->fabrics()[1]->technique(2)->label(), "Buttonhole");
        EXPECT_EQ(advisor->itemModel(1.0f), advisor->fabrics()[1]);
        EXPECT_EQ(advisor->itemModel(2.0f), nullptr);
        EXPECT_EQ(advisor->itemModel(-1.0f), nullptr);
        // Without a picture the fabric shows its label.
        EXPECT_EQ(textOf(advisor->fabrics()[1]), "Heavy");
    });
    // Read once: a changed file is not read again.
    writeData(CUICSewStitchAdvisor::kFileName, advisorXml(""));
    // The new file has no fabrics and would give -1, so a maximum of 1 proves that the first list
    // is kept.
    ui([&] { EXPECT_EQ(advisor->maximum(), 1.0f); });
    EXPECT_EQ(loadFailures(), 0U);
}

TEST_F(UiStitchAdvisorModel, fileFaults_aWrongItemIsDropped_aMissingOrGarbledFileGivesNoFabrics)
{
    struct SCase {
        const char* name;
        bool write;
        std::string text;
        float maximum;
        std::size_t loadFailures;
        std::size_t droppedItems;
    };
    const std::string seam = techniqueXml("Seam", "", parameterXml(kNumber, "1"));
    // A wrong item costs only itself. In the first row the stray technique goes and both fabrics
    // stay, giving a maximum of 1; in the second the inner fabric goes and its outer fabric stays,
    // giving 0. Neither counts as a failed load. An unreadable file yields the empty list, -1, and
    // one load error.
    const SCase cases[] = {
        {"a technique among the fabrics", true,
         advisorXml(fabricXml("Light", "", seam) + seam + fabricXml("Heavy", "", seam)), 1.0f, 0U, 1U},
        {"a fabric among the techniques", true,
         advisorXml(fabricXml("Light", "", seam + fabricXml("X", "", "") + seam)), 0.0f, 0U, 1U},
        {"missing", false, "", -1.0f, 1U, 0U},
        {"garbled", true, "<root><SewStitchAdvisor ID=\"1\" VERSION=\"0\"><Fabrics><e><Element v=\"Fabric\"><Lab",
         -1.0f, 1U, 0U},
        {"not XML at all", true, "\x01\x02 no markup", -1.0f, 1U, 0U},
        // The file dialect's fuzz seeds: other objects' files.
        {"fuzz seed: handwritten", true,
         testsupport::readFile(std::string(VXK_FUZZ_CORPUS_DIR) + "/xml_file_dialect/handwritten.xml"), -1.0f, 1U, 0U},
        {"fuzz seed: sample", true,
         testsupport::readFile(std::string(VXK_FUZZ_CORPUS_DIR) + "/xml_file_dialect/sample.xml"), -1.0f, 1U, 0U},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "missing" case would find the file of the case before it.
        std::filesystem::remove(m_folder.path() + "/bin/AppData/" + CUICSewStitchAdvisor::kFileName);
        if (c.write) {
            writeData(CUICSewStitchAdvisor::kFileName, c.text);
        }
        // The error counts below are meant per case, so the lines of earlier cases must be gone
        // before the load.
        m_recorder.clearLines();
        // An advisor loads only once, so every case needs a new one.
        CUICSewStitchAdvisor* const advisor = makeAdvisor();
        float maximum = 0.0f;
        // This query is what triggers the load, and with it the errors counted next.
        ui([&] { maximum = advisor->maximum(); });
        EXPECT_EQ(maximum, c.maximum);
        EXPECT_EQ(loadFailures(), c.loadFailures);
        EXPECT_EQ(
            m_recorder.countLines(TCSI::Channel::SERI, TCSI::kError, "Failed to read a ComplexCollection-Item of "),
            c.droppedItems);
        ui([&] {
            // Nothing to choose in an empty list; the models stay empty.
            advisor->setValue(0.0f);
            // Choosing index 0 must be refused when there are no fabrics: the value stays -1, the
            // page stays 0 and the technique list stays empty.
            if (c.maximum < 0.0f) {
                EXPECT_EQ(advisor->value(), -1.0f);
                EXPECT_EQ(advisor->getPageModel()->value(), 0.0f);
                EXPECT_EQ(advisor->getTechniqueModel()->maximum(), -1.0f);
            }
            // Given back inside ui() and set to null, so that the member does not keep pointing at
            // the advisor of the finished case.
            m_advisor->release();
            m_advisor = nullptr;
        });
    }
    // Bad files are reported as errors in the log; none of these cases may raise an assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UiStitchAdvisorModel, choosing_fabric2Technique0ThenFabric1_leavesNoTechniqueEmptyModelsAndPage1)
{
    writeData(CUICSewStitchAdvisor::kFileName, twoFabrics());
    CUICSewStitchAdvisor* const advisor = makeAdvisor();
    ui([&] {
        // Fetched before anything is chosen and kept to the end: the same adapter has to fill and
        // empty with the choice, so a display can hold on to it.
        UICI::CUIParamAdapter* const needle = advisor->getParamAdapter(kNeedle);
        UIF::CUIFValueModel* const techniques = advisor->getTechniqueModel();
        // Without a fabric the technique list is empty, and asking it for an item gives null.
        EXPECT_EQ(techniques->maximum(), -1.0f);
        EXPECT_EQ(techniques->itemModel(0.0f), nullptr);

        advisor->setValue(1.0f);
        // The page follows the depth of the choice: 0 without a fabric, 1 with a fabric, 2 with a
        // technique too.
        EXPECT_EQ(advisor->getPageModel()->value(), 1.0f);
        EXPECT_EQ(techniques->maximum(), 2.0f);
        EXPECT_TRUE(advisor->fabrics()[1]->isSelected());
        // A fabric alone supplies no settings; the adapter stays unset until a technique is
        // chosen.
        EXPECT_FALSE(PARI::isParameterValueSet(needle->parameter()));
        techniques->setValue(0.0f);
        EXPECT_EQ(advisor->techniqueIndex(), 0);
        EXPECT_EQ(techniques->value(), 0.0f);
        EXPECT_EQ(advisor->getPageModel()->value(), 2.0f);
        EXPECT_EQ(textOf(needle), "Seam needle");
        // Both fabrics have a technique "Seam", with number 1 in the first and 3 in the second.
        // The 3 shows that the lookup went through the chosen fabric.
        EXPECT_EQ(advisor->getParamAdapter(kNumber)->value(), 3.0f);

        // Index 0 would be valid in the new fabric as well, yet the technique is dropped, its
        // settings are emptied and the page goes back to 1. An index never carries over between
        // fabrics.
        advisor->setValue(0.0f);
        EXPECT_EQ(advisor->techniqueIndex(), -1);
        EXPECT_EQ(advisor->getPageModel()->value(), 1.0f);
        EXPECT_FALSE(PARI::isParameterValueSet(needle->parameter()));
        EXPECT_FALSE(PARI::isParameterValueSet(advisor->getParamAdapter(kNumber)->parameter()));
        EXPECT_EQ(techniques->maximum(), 0.0f);

        // A technique outside the fabric's list chooses none; a fabric outside the list none either.
        techniques->setValue(4.0f);
        EXPECT_EQ(advisor->techniqueIndex(), -1);
        EXPECT_EQ(advisor->getPageModel()->value(), 1.0f);
        // An index beyond the list is not clamped to the last fabric. It clears the choice, which
        // takes the page to 0 and empties the technique list again.
        advisor->setValue(7.0f);
        EXPECT_EQ(advisor->fabricIndex(), -1);
        EXPECT_EQ(advisor->getPageModel()->value(), 0.0f);
        EXPECT_EQ(techniques->itemModel(0.0f), nullptr);
        EXPECT_EQ(techniques->maximum(), -1.0f);
    });
}

TEST_F(UiStitchAdvisorModel, pictures_aFabricWithAPictureShowsNoLabel_aTechniqueWhosePictureIsUnknownShowsItsLabel)
{
    // Three techniques for three outcomes: a picture the factory knows, one it does not know, and
    // neither picture nor label.
    const std::string techniques = techniqueXml("Known", "advisor_technique_seam", "") +
                                   techniqueXml("Unknown", "no_such_picture", "") + techniqueXml("", "", "");
    writeData(CUICSewStitchAdvisor::kFileName,
              advisorXml(fabricXml("Light", "advisor_fabric_light_woven", techniques)));
    // The pictures know one name only.
    class CPictures : public UIF::IUIFBitmapStreamFactory {
    public:
        UIF::CUIFValueModel* createLanguagesModel() override { return nullptr; }
        UIF::CUIFValueModel* createThemesModel() override { return nullptr; }
        UIF::CUIFValueModel* createTexturesModel() override { return nullptr; }
        // No picture data is ever delivered here, so a provider found by the checks below cannot
        // depend on the bytes having been loaded.
        const std::uint8_t* loadBytes(const char* /*name*/, std::uint32_t& size) override
        {
            size = 0;
            return nullptr;
        }
        std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* /*name*/) override
        {
            return nullptr;
        }
        bool exists(const char* name) override { return std::string(name) == "advisor_technique_seam"; }
        void reload(const char* /*name*/) override {}
    };
    CPictures pictures;
    CUICSewStitchAdvisor* const advisor = makeAdvisor();
    ui([&] {
        UIF::setBitmapStreamFactory(&pictures);
        ASSERT_EQ(advisor->maximum(), 0.0f);
        CUICSewStitchAdvisor::CFabric* const fabric = advisor->fabrics()[0];
        // The factory does not know the fabric's picture, yet the fabric offers a provider and
        // hides its label. Only the techniques fall back to the label when exists() says no.
        EXPECT_NE(fabric->bitmapProvider(), nullptr);
        EXPECT_EQ(textOf(fabric), "");
        EXPECT_NE(fabric->technique(0)->bitmapProvider(), nullptr);
        EXPECT_EQ(textOf(fabric->technique(0)), "");
        EXPECT_EQ(fabric->technique(1)->bitmapProvider(), nullptr);
        EXPECT_EQ(textOf(fabric->technique(1)), "Unknown");
        EXPECT_EQ(fabric->technique(2)->bitmapProvider(), nullptr);
        EXPECT_EQ(textOf(fabric->technique(2)), "");
        EXPECT_EQ(fabric->technique(2)->helpPage(), nullptr);
        // The factory is set globally and points at a local object, so it is taken back before
        // that object goes out of scope.
        UIF::setBitmapStreamFactory(nullptr);
    });
}

// Starts every test with the third technique of "Heavy" chosen: pattern 51, tension 0.55. Sent
// requests, controller calls and elapsed time all go into m_sequence, so a test can compare one
// list for both order and timing.
class UiStitchAdvisorApply : public UiStitchAdvisorModel {
protected:
    void SetUp() override
    {
        UiStitchAdvisorModel::SetUp();
        serve({kNumber, kCombinationMode, kTension, kFeedDog, kNeedle});
        writeData(CUICSewStitchAdvisor::kFileName, twoFabrics());
        makeAdvisor();
        ui([&] {
            // The fabric comes first, because choosing a fabric drops the technique.
            m_advisor->setValue(1.0f);
            m_advisor->getTechniqueModel()->setValue(2.0f);
            m_apply = m_advisor->createActionApplySettings();
            // The fixture holds its own reference to the action until TearDown, since the sequence
            // runs on long after run() has returned.
            m_apply->retain();
        });
        // Taking the lines also empties the sequence, so steps noted during the setup do not
        // appear in a test's expected list.
        m_sequence.take();
    }
    void TearDown() override
    {
        // The action is given back before the base class tears down the advisor and controller it
        // works with.
        ui([&] { m_apply->release(); });
        UiStitchAdvisorModel::TearDown();
    }
    void apply()
    {
        // Only starts the sequence; the later steps need time to pass or patternLoaded() to be
        // called.
        ui([&] { m_apply->run(0.0f); });
        settle();
    }
    void patternLoaded()
    {
        // The test plays the controller's part here: nothing loads by itself, so the moment of the
        // load is the test's choice.
        ui([&] { m_controller.patternLoaded(); });
        settle();
    }
    // Notes "<ms> ms" after a wait.
    void waitAndNote(std::uint32_t ms)
    {
        // The mark is noted after the wait, so a step that falls within the wait stands before its
        // mark in the list.
        wait(ms);
        m_sequence.note(std::to_string(ms) + " ms");
    }
    Lines steps() { return m_sequence.take(); }

    CUICSewStitchAdvisor::CActionApplySettings* m_apply{nullptr};
};

// The technique's settings as they are asked for: in the set's order, every
// one with a value except the pattern number.
const Lines kSettings = {"ask 14=0.55", "ask 55=true", "ask 538=Buttonhole needle"};

TEST_F(UiStitchAdvisorApply,
       inCombinationMode_leavesItFirst_600msLaterThePattern_afterItsLoad600msTheResetAnd50msTheSettings)
{
    publish(new PARI::CParameter(kCombinationMode, new PARI::CVariant(true)));
    apply();
    // Waiting 550 and then 50 brackets the 600 ms delay: nothing may happen before the first mark,
    // and the pattern must be selected before the second.
    waitAndNote(550);
    waitAndNote(50);
    // The controller loads the pattern some time later.
    waitAndNote(300);
    // The next delay counts from this call and not from the selection, so the 300 ms spent loading
    // do not shorten it.
    patternLoaded();
    // Again 550 quiet milliseconds, then the reset within the next 50 and the settings within the
    // 50 after that.
    waitAndNote(550);
    waitAndNote(50);
    waitAndNote(50);
    // Twice the long delay, to show that no timer is left running after the last setting.
    waitAndNote(1200);
    // The settings come in the 50 ms after the reset; nothing after the end.
    EXPECT_EQ(steps(), (Lines{"ask 81=false", "550 ms", "register", "select 51", "50 ms", "300 ms", "550 ms",
                              "reset 1,1", "50 ms", "ask 14=0.55", "ask 55=true", "ask 538=Buttonhole needle",
                              "unregister", "50 ms", "1200 ms"}));
    // The action registers itself only for the load and must be gone from the controller once the
    // settings are out.
    ui([&] { EXPECT_FALSE(m_controller.hasCallback()); });
}

TEST_F(UiStitchAdvisorApply, inSingleMode_selectsThePatternAtOnce_theSettings600msAfterItsLoad_neverThePatternNumber)
{
    publish(new PARI::CParameter(kCombinationMode, new PARI::CVariant(false)));
    apply();
    // No time limit replaces the load: after 2000 ms the action is still waiting, and the 600 ms
    // begin only with patternLoaded().
    waitAndNote(2000);
    patternLoaded();
    waitAndNote(550);
    waitAndNote(50);
    waitAndNote(50);
    waitAndNote(1200);
    // There is no mode to leave, so no request for 81 appears and the selection comes without the
    // first delay.
    EXPECT_EQ(steps(), (Lines{"register", "select 51", "2000 ms", "550 ms", "reset 1,1", "50 ms", "ask 14=0.55",
                              "ask 55=true", "ask 538=Buttonhole needle", "unregister", "50 ms", "1200 ms"}));
}

TEST_F(UiStitchAdvisorApply, withoutAChoiceNothingIsApplied_aTechniqueWithoutPatternSelectsNothingAndSendsNothing)
{
    // Clears only the technique; the fabric stays chosen, and that alone must not even make the
    // action register.
    ui([&] { m_advisor->getTechniqueModel()->setValue(-1.0f); });
    apply();
    waitAndNote(2000);
    EXPECT_EQ(steps(), (Lines{"2000 ms"}));

    // Without a pattern number, in combination mode: it leaves the mode,
    // its timer runs once and stops; nothing else is sent.
    writeData(CUICSewStitchAdvisor::kFileName,
              advisorXml(fabricXml("Plain", "", techniqueXml("No pattern", "", parameterXml(kTension, "0.3")))));
    // The old advisor has already read its file, so the new content needs a new one. Action and
    // advisor are both replaced in the members, and TearDown then releases the new objects.
    ui([&] {
        m_apply->release();
        m_advisor->release();
        m_advisor = new CUICSewStitchAdvisor(&m_controller);
        m_advisor->retain();
        m_advisor->setValue(0.0f);
        m_advisor->getTechniqueModel()->setValue(0.0f);
        m_apply = m_advisor->createActionApplySettings();
        m_apply->retain();
    });
    publish(new PARI::CParameter(kCombinationMode, new PARI::CVariant(true)));
    apply();
    // The mode is left as usual, but when the 600 ms are over there is no pattern to select. The
    // action neither registers nor asks for the tension, although the technique has one.
    waitAndNote(600);
    waitAndNote(3000);
    EXPECT_EQ(steps(), (Lines{"ask 81=false", "600 ms", "3000 ms"}));
}

TEST_F(UiStitchAdvisorModel, aNullOwnerAsserts615_theApplyActionWithoutAdvisorDoesNothing)
{
    ui([&] {
        auto* orphan = new CUICSewStitchAdvisor(nullptr);
        // Taking and giving back a reference ends the advisor's life without a delete. The action
        // below is a plain local and needs neither.
        orphan->retain();
        orphan->release();
        CUICSewStitchAdvisor::CActionApplySettings action(nullptr);
        // With no advisor to ask for a technique, run() has to return without starting anything.
        action.run(0.0f);
    });
    EXPECT_EQ(assertionCount(CUICSewStitchAdvisor::kSource, CUICSewStitchAdvisor::kAssertNoOwner), 2U);
}

}  // namespace
}  // namespace uiparamstest
