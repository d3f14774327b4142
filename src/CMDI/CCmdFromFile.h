// Runs the script stored in the file "FileName" as part of the calling script (same session, variables and functions).
#pragma once

#include "CMDI/CCmdComposite.h"
#include "CMDI/CCmdParent.h"

#include <cstddef>
#include <memory>
#include <string>

namespace CMDI {

// "FOLDER\name.xml" is read from "FOLDER\", a name without a backslash from
// "V:"; the ending chooses the encoding and "archive|member" reads a member.
// The file access keeps every name below the data directory. The file is
// read when the command joins its session (a failure is "Failed to load: "
// and a failed execution; the next attach tries again) and once read it is
// kept. A file includes others while it is attached, so a file that is
// already being attached on the command's own chain (it includes itself), or
// a chain of more than `kMaxNestedFiles` files, is refused the same way.
class CCmdFromFile : public CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdFromFile";
    static constexpr std::size_t kMaxNestedFiles = 8;
    static_assert(kMaxNestedFiles > 0 && kMaxNestedFiles <= 16, "a short chain, far from the stack's end");

    CCmdFromFile() = default;
    ~CCmdFromFile() override;

    const char* getClassName() const override { return kClassName; }
    bool isPlainCommand() const override { return false; }
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override { forwardChild(m_script.get()); }
    void doExecute() override;
    void onChildFailed() override { notifyFailed(); }
    void onChildSucceeded() override { notifySuccessful(); }

protected:
    void onAttached() override;
    void onCancel() override { cancelChild(m_script.get()); }

private:
    // Reads the file into `m_script`; false with the "Failed to load: " line.
    bool load(const std::string& directory, const std::string& name, const std::string& key);

    std::string m_fileName;
    std::unique_ptr<CCmdComposite> m_script;
};

}  // namespace CMDI
