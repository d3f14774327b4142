// The process-wide file access below the data directory, installed once by the start-up.
#pragma once

#include "FSAI/CFileEnumeratorRef.h"
#include "FSAI/IReader.h"
#include "FSAI/IWriter.h"

#include <cstdint>
#include <string>

namespace FSAI {

// Every file the system touches below its data directory goes through the
// installed file access. Paths are the system's own: relative to the data
// directory with "\" between folders, or on the data drive "V:\"; paths that
// would leave the data directory are refused (the operation fails, a reader
// or writer is not good, a listing is empty). No operation has a lock: each
// is a thin call into the file system, and readers, writers and listings
// belong to the thread that made them.
class IAbstractFactory {
public:
    virtual ~IAbstractFactory() = default;

    virtual bool createDirectory(const std::string& path) = 0;
    // Only an empty folder is removed.
    virtual bool removeDirectory(const std::string& path) = 0;
    // Whether a file or folder of that name exists.
    virtual bool exists(const std::string& path) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    // Whether `path`, with every link followed, lies inside `folder` (both
    // paths of the system). True here: only a file access that knows links
    // answers otherwise.
    virtual bool liesWithin(const std::string& path, const std::string& folder);
    // Whether both paths name the same file or folder. Here: the same path
    // (`isSamePath`); a file access that knows the file system also follows
    // links and the case-insensitive lookup.
    virtual bool isSameFile(const std::string& path, const std::string& other);
    // Where `path` leads inside the data directory: its names from there,
    // "/" between them (empty for the directory itself or a path that leads
    // nowhere inside). Here `toPlainDataPath`; a file access that knows the
    // file system follows links and the case-insensitive lookup.
    virtual std::string toDataPath(const std::string& path);
    // Renames or moves a file or folder; fails when `newPath` exists.
    virtual bool renameFile(const std::string& path, const std::string& newPath) = 0;
    // "Undefined Bootloader Version" unless the platform knows one.
    virtual std::string getBootloaderVersion() const;
    // Bytes free for the caller on the storage of the data directory (the
    // path is not used); 0 when unknown.
    virtual std::uint64_t getFreeSpace(const std::string& path) = 0;
    // "No Id" unless the platform knows one.
    virtual std::string getId() const;
    // Bytes of the storage of the data directory; 0 when unknown.
    virtual std::uint64_t getTotalSpace(const std::string& path) = 0;
    // The entries of the folder ("" is the data directory itself); nothing
    // for a missing or refused folder.
    virtual CFileEnumeratorRef createFileEnumerator(const std::string& folder) = 0;
    // A new reader owned by the caller, never null; not good when the file
    // could not be opened.
    virtual IReader* createReader(const std::string& path) = 0;
    // A new writer owned by the caller, never null; not good when the file
    // could not be opened. `truncate` false: an existing file keeps its
    // content and is written from position 0, a missing one is created;
    // true: the file gets new content, which replaces the old one when the
    // writer is committed (`IWriter::commit`).
    virtual IWriter* createWriter(const std::string& path, bool truncate) = 0;

    // The forms the frame's file objects call; the mode is not used.
    IReader* openReader(std::int32_t /*mode*/, const std::string& path) { return createReader(path); }
    IWriter* openWriter(std::int32_t /*mode*/, const std::string& path, bool createNew)
    {
        return createWriter(path, createNew);
    }

    // The two system paths name the same place: "\" and "/" alike, "V:"
    // and "." left out, without regard to case.
    static bool isSamePath(const std::string& path, const std::string& other);
    // The names of `path` without "V:", "." and empty ones, "/" between them.
    static std::string toPlainDataPath(const std::string& path);

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IAbstractFactory* instance);
    // The installed one, or null before the start-up has made it.
    static IAbstractFactory* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

// The installed file access, or null before the start-up has made it.
IAbstractFactory* getFileAccessFactory();

}  // namespace FSAI
