// The shipped pictures read from a private copy of the archives the build laid out, through the screens' own
// resource factory; the picture list, the picture catalogue and the look records they are drawn and shown by.
#pragma once

#include "CPictureCatalogue.h"

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/regulator/ZrgLooks.h"
#include "UIM43/setup/SetupStyles.h"
#include "UIM43/shared/LookRecords.h"
#include "kit/PegBitmap.h"
#include "support/CTempFolder.h"
#include "support/MessageThreadsFixture.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace shippedpictures {

struct SPictureSize {
    int width{0};
    int height{0};
};

// One line of the picture list: the size a picture is drawn in and its name.
struct SListedPicture {
    int width{0};
    int height{0};
    std::string name;
};

// The pictures of the picture list, in its order.
inline std::vector<SListedPicture> listedPictures()
{
    std::ifstream in(std::string(VXK_RESOURCE_LIST_DIR) + "/pictures.txt");
    std::vector<SListedPicture> pictures;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string archive;
        SListedPicture picture;
        fields >> archive >> picture.width >> picture.height;
        std::getline(fields >> std::ws, picture.name);
        pictures.push_back(picture);
    }
    return pictures;
}

// The size of each listed picture by its name.
inline std::map<std::string, SPictureSize> pictureSizes()
{
    std::map<std::string, SPictureSize> sizes;
    for (const SListedPicture& picture : listedPictures()) {
        sizes[picture.name] = SPictureSize{picture.width, picture.height};
    }
    return sizes;
}

// The shipped picture catalogue, read afresh; a catalogue that does not read fails the test.
inline resgen::CPictureCatalogue shippedCatalogue()
{
    const std::string text = testsupport::readFile(std::string(VXK_RESOURCE_LIST_DIR) + "/catalogue.txt");
    resgen::CPictureCatalogue catalogue;
    std::string error;
    EXPECT_TRUE(catalogue.read(text, error)) << error;
    return catalogue;
}

// Every look record of the generated windows.
inline std::vector<const UIM43::SLook*> allLooks()
{
    std::vector<const UIM43::SLook*> looks;
    for (const auto table : {UIM43::embroideryLooks(), UIM43::sewingLooks(), UIM43::sharedLooks(), UIM43::msgBoxLooks(),
                             UIM43::setupLooks(), UIM43::zrgLooks()}) {
        for (const UIM43::SLook& look : table) {
            looks.push_back(&look);
        }
    }
    return looks;
}

// The look record of that name, null when there is none.
inline const UIM43::SLook* lookNamed(const std::string& name)
{
    static const std::map<std::string, const UIM43::SLook*> kByName = [] {
        std::map<std::string, const UIM43::SLook*> byName;
        for (const auto table : {UIM43::setupLooks(), UIM43::sharedLooks(), UIM43::embroideryLooks(),
                                 UIM43::sewingLooks(), UIM43::msgBoxLooks(), UIM43::zrgLooks()}) {
            for (const UIM43::SLook& look : table) {
                byName.emplace(look.name, &look);
            }
        }
        return byName;
    }();
    const auto found = kByName.find(name);
    return found != kByName.end() ? found->second : nullptr;
}

}  // namespace shippedpictures

class ShippedPictures : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        const std::filesystem::path data = m_folder.path() + "/bin/AppData";
        std::filesystem::create_directories(data);
        for (const char* archive :
             {"ui_graphics.zip", "ui_thumbnails.zip", "ui_language_english.zip", "ui_language_german.zip"}) {
            std::filesystem::copy_file(std::filesystem::path(VXK_BUILT_DATA_DIR) / archive, data / archive);
        }
        FSAI::IAbstractFactory::setInstance(
            new FSAWin32::CFileAccessFactory(m_folder.path() + "/bin/SimulatorVelmoraQ71"));
        m_zip = std::make_unique<PLA::CZIPFileHandler>();
        m_thread = makeOwnerThread("WinThread", 30);
        m_factory = makeOn<UICUtil::CUIBitmapStreamFactory>(m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_factory);
        m_zip.reset();
        FSAI::IAbstractFactory::destroyInstance();
        MessageThreadsFixture::TearDown();
    }

    // The language the pictures with words are read in ("English", "German").
    void setLanguage(const std::string& language)
    {
        runOn(m_thread, [&] { m_factory->setLanguage(language.c_str()); });
    }

    // The pixels (0xRRGGBB) of a shipped picture; empty when it is missing or does not decode.
    std::vector<std::uint32_t> pixelsOf(const std::string& name, int& width, int& height)
    {
        std::vector<std::uint32_t> pixels;
        runOn(m_thread, [&] {
            UIF::CUIFStreamedBitmapProvider picture;
            if (!picture.initFromReader(m_factory->openReader(name.c_str())) || picture.bitmap() == nullptr) {
                return;
            }
            const PegBitmap* bitmap = picture.bitmap();
            width = bitmap->width;
            height = bitmap->height;
            pixels.assign(bitmap->pixels, bitmap->pixels + static_cast<std::size_t>(width) * height);
            for (std::uint32_t& pixel : pixels) {
                pixel &= 0xFFFFFF;
            }
        });
        return pixels;
    }

    testsupport::CTempFolder m_folder;
    OMThread* m_thread{nullptr};
    std::unique_ptr<PLA::CZIPFileHandler> m_zip;
    std::unique_ptr<UICUtil::CUIBitmapStreamFactory> m_factory;
};
