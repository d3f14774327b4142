// The user interface's resource factory: finds bitmaps, pages and scripts by name in the picture archives and loose files of the data directory, and follows the language and the skin.
#pragma once

#include "UIF/IUIFBitmapStreamFactory.h"

#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IFileContainer.h"
#include "UICI/IUIBehavior.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CMDI {
class CCmdExecuterSet;
}

namespace UICI {
class CUIParameters;
}

namespace UICUtil {

// One instance, installed as the toolkit's bitmap-stream factory while it
// exists; it lives on the window thread. Archives are opened on first need
// and kept; one that fails to open is tried again at the next lookup. A name
// is looked up in the language archive first when it begins with
// "language::", then in the skin archive (when a style was notified),
// "ui_graphics.zip", "ui_thumbnails.zip", the language archive and the
// English archive, each with the endings ".png", ".bmp" and ".gif", then as
// the loose files "PC_CARD\AppData\<name>.png" and ".gif". Every path stays
// below the data directory (the file access refuses others).
class CUIBitmapStreamFactory : public UIF::IUIFBitmapStreamFactory,
                               public UICI::IUIBehavior,
                               public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                               public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    // The resource found for a name: its bytes and their file type.
    class CStreamReader : public UIF::CUIFStreamedBitmapProvider::IStreamReader {
    public:
        // `size` is taken from the reader (by seeking to its end) when it is 0.
        CStreamReader(MMU::CRcPtr<FSAI::IReader> reader, std::uint32_t size, std::string type);
        ~CStreamReader() override;

        std::uint32_t size() override { return m_size; }
        const char* type() override { return m_type.c_str(); }
        std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override;

    private:
        MMU::CRcPtr<FSAI::IReader> m_reader;
        std::uint32_t m_size{0};
        std::string m_type;
    };
    // The installed languages (CModelLanguages.h) and a picture that follows
    // a text parameter (CModelParamToBitmap.h).
    class CModelLanguages;
    class CModelParamToBitmap;

    static constexpr const char* kGraphicsArchive = "ui_graphics.zip";
    static constexpr const char* kThumbnailsArchive = "ui_thumbnails.zip";
    static constexpr const char* kLanguagePrefix = "language::";
    static constexpr const char* kLooseFolder = "PC_CARD\\AppData\\";
    static constexpr const char* kServiceScriptsArchive = "servicescriptsstandard.zip";
    static constexpr const char* kWallpapersArchive = "ui_wallpapers.zip";
    static constexpr std::int32_t kLanguageId = 138;
    static constexpr std::int32_t kGuiStyleId = 335;
    // A help page above this size is refused (the not-found page instead).
    static constexpr std::uint32_t kMaxPageSize = 1024u * 1024u;

    // A second instance is a contract breach: it is not installed.
    CUIBitmapStreamFactory();
    ~CUIBitmapStreamFactory() override;
    CUIBitmapStreamFactory(const CUIBitmapStreamFactory&) = delete;
    CUIBitmapStreamFactory& operator=(const CUIBitmapStreamFactory&) = delete;

    // A new `CModelLanguages` (no index yet, the list built on first need).
    UIF::CUIFValueModel* createLanguagesModel() override;
    // A new `CUIModelThemes` and `CUIModelTextures`.
    UIF::CUIFValueModel* createThemesModel() override;
    UIF::CUIFValueModel* createTexturesModel() override;
    // The one `CUIBackgroundImagePresentationModel`, made on the first call
    // and given up when the factory goes.
    UIF::CUIFPresentationModel* backgroundImageModel() override;
    // A new text provider with the page's HTML text, an image page for a
    // bitmap name, or the red "not found" page; null for an empty name.
    UIF::IUIFTextProvider* streamForName(const char* page) override;
    // The value model of the parameter of that key name, from one set shared
    // by the process (made on first call); null for a name no parameter has.
    UIF::CUIFValueModel* parameterModel(const char* name) override;
    // The bitmap stream of the name (valid until the next call), or, when
    // there is none, the built-in placeholder picture with a Warning line.
    const std::uint8_t* loadBytes(const char* name, std::uint32_t& size) override;
    // The built-in placeholder picture, for a picture that is there but does not decode.
    const std::uint8_t* placeholderBytes(std::uint32_t& size) override { return placeholder(size); }
    std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* name) override;
    bool exists(const char* name) override;
    // Loads the script (an archive member "a.zip|b.xml" or a file) and runs
    // it in an executer of its own on the calling thread; one still there
    // when the factory goes is deleted with it (on that thread).
    void runScript(const char* name) override;
    // Drops the archives, takes `name` as the skin archive (none when empty)
    // and frees every decoded bitmap; the screen is drawn again.
    void reload(const char* name) override;
    // A language other than the current one: stored, both language archives
    // dropped, every decoded bitmap freed and the screen drawn again, then a
    // change request of the language parameter. The current one does nothing.
    void setLanguage(const char* language) override;

    // Life cycle: initialise listens to the language and the style,
    // deinitialise stops listening to the language only.
    void initialize(UICI::CUIConfirmationToken* token) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    bool attachThread(OMThread* thread) override;
    void start() override;

    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    const char* getClassName() const override { return "CUIBitmapStreamFactory"; }

    // The tagged placeholder stream (416 bytes).
    static const std::uint8_t* placeholder(std::uint32_t& size);
    const std::string& currentLanguage() const { return m_language; }
    // The skin archive's name; empty before the style was notified.
    const std::string& skinArchiveName() const { return m_skinName; }
    // Whether the archive of that name is open now.
    bool isArchiveOpen(const std::string& name) const;
    // The skin number of a style value: hundreds count as numbers, 1 at least.
    static std::int32_t skinNumber(std::int32_t styleValue);

private:
    using ContainerRef = MMU::CRcPtr<SERI::IFileContainer>;

    // The archive, opened when it is not open yet; empty when it cannot be.
    SERI::IFileContainer* archive(ContainerRef& slot, const std::string& name);
    std::string languageArchiveName() const;
    static std::string englishArchiveName();
    // Looks `name` up with the picture endings in one archive.
    std::unique_ptr<CStreamReader> findInArchive(SERI::IFileContainer* container, const std::string& name);
    std::unique_ptr<CStreamReader> findLooseFile(const std::string& name);
    // The whole page text of the first place that holds it, or false.
    bool readPage(const std::string& name, std::string& text);
    // The image page of the page's base name with a picture ending in `container`, or false.
    static bool findPagePicture(SERI::IFileContainer* container, const std::string& name, std::string& text);
    // Reads a found page whole; false (with an Error line for one too big) when it cannot.
    static bool readPageText(MMU::CRcPtr<FSAI::IReader> reader, std::uint32_t size, const std::string& name,
                             std::string& text);
    void selectSkin(std::int32_t styleValue);
    // Frees every decoded bitmap and draws the whole screen again (`redraw`).
    static void flushBitmaps(bool redraw = true);

    // The executers of the scripts started by `runScript`.
    std::unique_ptr<CMDI::CCmdExecuterSet> m_scripts;
    // The parameter set behind `parameterModel`, made on first call.
    std::unique_ptr<UICI::CUIParameters> m_parameters;
    bool m_installed{false};
    bool m_styleNoticed{false};
    std::string m_language{"English"};
    std::string m_skinName;
    ContainerRef m_skin;
    ContainerRef m_graphics;
    ContainerRef m_thumbnails;
    ContainerRef m_languageArchive;
    ContainerRef m_englishArchive;
    std::vector<std::uint8_t> m_lastBytes;
};

}  // namespace UICUtil
