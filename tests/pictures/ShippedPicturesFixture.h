// The shipped pictures read from a private copy of the archives the build laid out, through the screens' own
// resource factory.
#pragma once

#include "FSAI/IAbstractFactory.h"
#include "FSAWin32/CFileAccessFactory.h"
#include "PLA/CZIPFileHandler.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UIF/IUIFBitmapProvider.h"
#include "kit/PegBitmap.h"
#include "support/CTempFolder.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
