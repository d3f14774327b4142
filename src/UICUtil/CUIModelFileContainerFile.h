// One member of a file container's list: its name, path, preview picture and status, and the command script it runs.
#pragma once

#include "UICUtil/CUIModelFileContainer.h"

#include "CMDI/CCmdExecuter.h"
#include "CMDI/CMsgCMDOutput.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace UICUtil {

// Bound to the thread that makes it (the window thread). While its script
// runs the file holds a reference on itself and shows the script's output
// as its status; the end of the script empties the status again.
class CUIModelFileContainer::CFile : public UIF::CUIFDefaultPresentationModel,
                                     public CMDI::CCmdExecuter::ICmdExecuterCB,
                                     public CMDI::CMsgCMDOutput::CMsgCMDOutputReceiver {
public:
    // Room of the composed text, without its end mark.
    static constexpr std::size_t kTextRoom = 99;

    // `path` is the container's name, "|" and `name`; the scripts' executers
    // are kept by `scripts` (the container's); once it went the file runs nothing.
    CFile(std::string containerName, std::string name, std::weak_ptr<CMDI::CCmdExecuterSet> scripts);
    ~CFile() override;

    // The preview picture, or null when the member has none.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The composed text (made anew on every call).
    UIF::IUIFTextProvider* textProvider() override;
    bool isPressed() override { return isRunning(); }

    // Starts the script; false (with the status "Failed to Load: " and the
    // path) when it does not load, or when the container went.
    bool start();
    // Asks the running script to end ("$abort"); it ends itself.
    void stop();
    bool isRunning() const { return m_executer != nullptr; }
    // The executers went with their set: the file forgets its run.
    void abandonRun();

    void onScriptFailed() override { finishRun(); }
    void onScriptSuccessful() override { finishRun(); }
    void onMsgCMDOutput(const CMDI::CMsgCMDOutput& message) override;

    const std::string& name() const { return m_name; }
    const std::string& path() const { return m_path; }
    const std::string& status() const { return m_status; }
    // The text shown: the status with a preview; else "name: status", the
    // name less ".tch"/".pch", or the name.
    std::string composedText();

private:
    void finishRun();

    std::string m_status;
    std::int32_t m_session{0};
    std::string m_containerName;
    std::string m_name;
    std::string m_path;
    char m_text[kTextRoom + 1]{};
    CMDI::CCmdExecuter* m_executer{nullptr};
    std::weak_ptr<CMDI::CCmdExecuterSet> m_scripts;
    UIF::IUIFTextProvider* m_textProvider{nullptr};
    UIF::CUIFStreamedBitmapProvider* m_preview{nullptr};
    bool m_previewLooked{false};
};

}  // namespace UICUtil
