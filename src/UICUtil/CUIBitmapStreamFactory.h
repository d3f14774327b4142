// The user interface's resource factory: finds bitmaps, pages and scripts by name in the picture archives and loose files of the data directory.
#pragma once

#include "UIF/IUIFBitmapStreamFactory.h"

#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"
#include "SERI/IFileContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CMDI {
class CCmdExecuterSet;
}

namespace UICUtil {

// One instance, installed as the toolkit's bitmap-stream factory while it
// exists. Archives are opened on first need and kept; one that fails to open
// is tried again at the next lookup. A name is looked up in the skin archive
// (when one is set), "ui_graphics.zip", "ui_thumbnails.zip" and the language
// archive, each with the endings ".png", ".bmp" and ".gif", then as the loose
// files "PC_CARD\AppData\<name>.png" and ".gif". Every path stays below the
// data directory (the file access refuses others).
class CUIBitmapStreamFactory : public UIF::IUIFBitmapStreamFactory {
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

    static constexpr const char* kGraphicsArchive = "ui_graphics.zip";
    static constexpr const char* kThumbnailsArchive = "ui_thumbnails.zip";
    static constexpr const char* kLanguagePrefix = "language::";
    static constexpr const char* kLooseFolder = "PC_CARD\\AppData\\";
    static constexpr const char* kServiceScriptsArchive = "servicescriptsstandard.zip";

    // A second instance is a contract breach: it is not installed.
    CUIBitmapStreamFactory();
    ~CUIBitmapStreamFactory() override;
    CUIBitmapStreamFactory(const CUIBitmapStreamFactory&) = delete;
    CUIBitmapStreamFactory& operator=(const CUIBitmapStreamFactory&) = delete;

    // The value models of languages, themes and textures come with the
    // screens that show them; until then there are none.
    UIF::CUIFValueModel* createLanguagesModel() override { return nullptr; }
    UIF::CUIFValueModel* createThemesModel() override { return nullptr; }
    UIF::CUIFValueModel* createTexturesModel() override { return nullptr; }
    // A new text provider with the page's HTML text, an image page for a
    // bitmap name, or the red "not found" page; null for an empty name.
    UIF::IUIFTextProvider* streamForName(const char* page) override;
    // The bitmap stream of the name (valid until the next call), or, when
    // there is none, the built-in placeholder picture with a Warning line.
    const std::uint8_t* loadBytes(const char* name, std::uint32_t& size) override;
    std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* name) override;
    bool exists(const char* name) override;
    // Loads the script (an archive member "a.zip|b.xml" or a file) and runs
    // it in an executer of its own on the calling thread; one still there
    // when the factory goes is deleted with it (on that thread).
    void runScript(const char* name) override;
    // Drops the archives, takes `name` as the skin archive (none when empty)
    // and frees every decoded bitmap; the screen is drawn again.
    void reload(const char* name) override;

    // The tagged placeholder stream (416 bytes).
    static const std::uint8_t* placeholder(std::uint32_t& size);
    const std::string& currentLanguage() const { return m_language; }

private:
    using ContainerRef = MMU::CRcPtr<SERI::IFileContainer>;

    // The archive, opened when it is not open yet; empty when it cannot be.
    SERI::IFileContainer* archive(ContainerRef& slot, const std::string& name);
    std::string languageArchiveName() const;
    // Looks `name` up with the picture endings in one archive.
    std::unique_ptr<CStreamReader> findInArchive(SERI::IFileContainer* container, const std::string& name);
    std::unique_ptr<CStreamReader> findLooseFile(const std::string& name);
    // The whole page text of the first place that holds it, or false.
    bool readPage(const std::string& name, std::string& text);

    // The executers of the scripts started by `runScript`.
    std::unique_ptr<CMDI::CCmdExecuterSet> m_scripts;
    bool m_installed{false};
    std::string m_language{"English"};
    std::string m_skinName;
    ContainerRef m_skin;
    ContainerRef m_graphics;
    ContainerRef m_thumbnails;
    ContainerRef m_languageArchive;
    std::vector<std::uint8_t> m_lastBytes;
};

}  // namespace UICUtil
