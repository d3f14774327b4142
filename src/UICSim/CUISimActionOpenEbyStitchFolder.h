// The simulator panel's button that opens the embroidery storage folder of the data directory in the desktop's file
// manager.
#pragma once

#include "UIF/IUIFActionCB.h"

#include <string>

namespace UICSim {

// Running it looks for the data directory (the current directory of the
// program), makes its folder "EBY_PC_CARD" when missing and hands the folder
// to "xdg-open" as one argument (never through a shell). Each step is an Info
// line on "UICSim"; failures are only traced. Without a display nothing is
// started.
class CUISimActionOpenEbyStitchFolder : public UIF::IUIFActionCB {
public:
    static constexpr const char* kFolderName = "EBY_PC_CARD";
    // Starts the file manager on an absolute folder path; answers whether it started.
    using Opener = bool (*)(const std::string& folder);

    void execute(UIF::CUIFWidget* widget) override;

    // The folder that was or would have been opened by the last run (empty
    // when it stopped before), for the caller's record.
    const std::string& lastFolder() const { return m_lastFolder; }

    // Replaces how the folder is opened (null: the desktop's "xdg-open"); answers the previous one.
    static Opener setOpener(Opener opener);
    // Whether a display is there to open a window on.
    static bool hasDisplay();
    // The desktop's way: "xdg-open" with the folder as its only argument.
    static bool openWithDesktop(const std::string& folder);

private:
    std::string m_folderName{kFolderName};
    std::string m_lastFolder;
};

}  // namespace UICSim
