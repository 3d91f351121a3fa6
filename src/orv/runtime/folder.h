// The entries of folders: listing, matching, deleting, renaming and attributes.
//
// Paths here are the system's own, as `ResolvePath` gives them. A symbolic link is an entry of its own and
// never counts as the folder it points to, so a walk cannot leave its tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// One entry of a folder.
struct FolderEntry {
    enum Kind { File, Folder, Link, Special };

    std::string path;       ///< the folder as it was given, then the name
    std::string name;       ///< the name alone
    Kind kind = File;       ///< `Special` is a pipe, socket or device, or cannot be examined
    bool readOnly = false;  ///< its owner may not write to it, whoever asks

    /// Whether the name starts with a dot.
    bool Hidden() const { return name.starts_with('.'); }
};

/// The entry at `path`, if there is one. Separators at the end of `path` are ignored.
std::optional<FolderEntry> FindFolderEntry(std::string path);

/// The entries of a folder in the order of their names, without "." and ".."; none if it cannot be read.
/// The empty path is the current folder.
std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder);

/// Whether `name` fits `mask`, ignoring case: `*` is any text and `?` any one byte. A name without a dot
/// also fits as if it ended in one, so "*.*" takes every name and "*." those without an extension.
bool MatchesMask(std::string_view name, std::string_view mask);

/// `path` from the root on, without "." and ".." steps.
std::string AbsolutePath(const std::string& path);

/// Whether `path`, which need not exist, is `folder` or lies below it, by whatever links.
bool LiesWithin(const std::string& path, const std::string& folder);

/// Whether both paths lead to one existing file.
bool SameFile(const std::string& a, const std::string& b);

/// The size of the regular file that `path` leads to, if it leads to one.
std::optional<std::int64_t> RegularFileSize(const std::string& path);

/// Makes a folder and those above it. True if it is there afterwards.
bool MakeFolders(const std::string& folder);

/// Makes an empty file. False if that fails or the name is taken.
bool MakeEmptyFile(const std::string& path);

/// Deletes a file, a link or an empty folder. A read-only file is refused.
bool DeleteEntry(const FolderEntry& entry);

/// Renames an entry, unless another has the new name.
bool RenameEntry(const std::string& from, const std::string& to);

/// Makes `to` a link with the target of the link `from`, unless that name is taken.
bool CopyLink(const std::string& from, const std::string& to);

/// Gives the file `to` the modification time of `from`, as far as its file system allows.
void CopyFileTime(const std::string& from, const std::string& to);

/// Gives the file `to` the permissions of `from`, but leaves it writable for its owner.
void CopyFilePermissions(const std::string& from, const std::string& to);

}  // namespace orv
