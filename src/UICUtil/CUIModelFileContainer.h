// The members of one container (a ZIP archive) whose names match a pattern, as a list to pick from; each member can run as a command script.
#pragma once

#include "UIF/CUIFModel.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CMDI {
class CCmdExecuterSet;
}

namespace UICUtil {

// Made and used on the window thread; the files it lists are bound to that
// thread too (their scripts run there and their output arrives there). The
// value is the selected index (-1 for none). The list is loaded at
// construction and again by `setPattern`; a container that does not open
// gives an empty list.
class CUIModelFileContainer : public UIF::CUIFValueModel, public UIF::CUIFModelCB {
public:
    // One listed member (CUIModelFileContainerFile.h).
    class CFile;

    // The look of the selected file: its picture, text, pressed flag;
    // visible while a file is selected.
    class CModelSelectedFile : public UIF::CUIFDefaultPresentationModel {
    public:
        explicit CModelSelectedFile(CUIModelFileContainer* container) : m_container(container) {}

        UIF::IUIFBitmapProvider* bitmapProvider() override;
        UIF::IUIFTextProvider* textProvider() override;
        bool isPressed() override;
        bool isVisible() override;
        // The container went: the model shows nothing from now on.
        void forgetContainer() { m_container = nullptr; }

    private:
        CFile* selected() const;

        CUIModelFileContainer* m_container;
    };

    // Starts and stops the selected file: -1 without a selection, 1 while
    // it runs, 0 otherwise; setting another value starts or stops it.
    class CModelStartStopScript : public UIF::CUIFValueModel {
    public:
        explicit CModelStartStopScript(CUIModelFileContainer* container) : m_container(container) {}

        float value() override;
        void setValue(float value) override;
        float maximum() override { return 1.0f; }
        float minimum() override { return 0.0f; }
        float defaultValue() override { return 0.0f; }
        bool isEnabled() override;
        bool isSelected() override { return value() == 1.0f; }
        void forgetContainer() { m_container = nullptr; }

    private:
        CUIModelFileContainer* m_container;
    };

    static constexpr const char* kRunningText = "Running. Press to stop";
    static constexpr const char* kFailedToLoadText = "Failed to Load: ";

    CUIModelFileContainer(std::string containerName, std::string pattern);
    ~CUIModelFileContainer() override;

    // Value-model operations: the selected index, the last index, the file at an index.
    float value() override { return static_cast<float>(m_selected); }
    float maximum() override { return static_cast<float>(m_files.size()) - 1.0f; }
    float minimum() override { return 0.0f; }
    float defaultValue() override { return 0.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    // Selects index `value`; with run on select it also starts or stops that
    // file (nothing outside the list, nothing for another file while one runs).
    void setValue(float value) override;
    // A file changed: the selected-file and start/stop models hear of it.
    void modelChanged() override;

    // There is no way back.
    void setRunOnSelect() { m_runOnSelect = true; }
    bool runsOnSelect() const { return m_runOnSelect; }
    // Another pattern loads the list again (the selection is lost).
    void setPattern(const std::string& pattern);
    // The first file of that name, without regard to case: selected, true.
    bool selectByName(const std::string& name);
    // true: the selected-file model (made on the first call, held by the
    // container); false: the selected file itself, or null.
    UIF::CUIFPresentationModel* getModelSelectedFile(bool model);
    CModelStartStopScript* getModelStartStopScript();
    CFile* getSelectedFile() const;
    std::string getSelectedName() const;
    std::string getSelectedPath() const;

    const std::string& containerName() const { return m_containerName; }
    const std::string& pattern() const { return m_pattern; }
    std::size_t fileCount() const { return m_files.size(); }
    CFile* fileAt(std::size_t index) const { return index < m_files.size() ? m_files[index] : nullptr; }

private:
    void load();
    void clear();
    void notifySelection();
    // Starts the file when it does not run, stops it when it does.
    static void startOrStop(CFile* file);

    std::string m_containerName;
    std::string m_pattern;
    bool m_runOnSelect{false};
    std::int32_t m_selected{-1};
    std::vector<CFile*> m_files;
    // Files of an earlier list whose scripts were running when it was loaded again.
    std::vector<CFile*> m_earlierFiles;
    CModelSelectedFile* m_selectedModel{nullptr};
    CModelStartStopScript* m_startStopModel{nullptr};
    // The executers of the files' scripts; they go with the container (the
    // files only look at it).
    std::shared_ptr<CMDI::CCmdExecuterSet> m_scripts;
};

}  // namespace UICUtil
