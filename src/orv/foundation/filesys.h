// File-system utilities: copying files and trees with progress reports, deleting, recycling, searching and
// listing, write tests, and a few facts about the system.
//
//     orv::TStringList spectra;
//     orv::ScanFilesToStrList("measurements/*.jdx", true, &spectra);
//     if (!orv::CopyFileTree("measurements", "/media/backup/measurements", true)) Complain();
//
// Paths follow `runtime/path.h`: both "/" and "\" separate, and a name that does not exist as written is
// looked up ignoring case. Names that are returned are spelled as they exist, with "/". A mask may hold `*`
// and `?` in its last part and ignores case. Drives are numbered from 0 for A; C is the root and the others
// are absent. A hidden entry is one whose name starts with a dot, and a read-only one lacks its owner's
// write permission. No routine follows a symbolic link that it meets inside a tree.
#pragma once

#include <orv/runtime/exceptions.h>
#include <orv/runtime/object.h>
#include <orv/runtime/stringlist.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orv {

/// Event types for a program's own progress reports.
using TNumericFeedback = std::function<void(TObject& sender, double num)>;
using TStringFeedback = std::function<void(TObject& sender, const std::string& msg)>;

/// Hears how many bytes of a file have been copied.
using TCopyFeedback = std::function<void(std::int64_t done, std::int64_t total)>;

/// Hears the same for the `fileCount`-th file of a tree, whose copy is called `fileName`.
using TCopyTreeFeedback =
    std::function<void(std::int64_t done, std::int64_t total, const std::string& fileName, int fileCount)>;

/// Hears of each folder before it is scanned, with the number of files found so far.
using TScanFeedback = std::function<void(const std::string& dir, int count)>;

// ---- Copying

/// Copies a file with its modification time and, with `copyAttribs`, its permissions; the copy is never
/// read-only. `feedBack` is called at the start, for each block of 8192 bytes, and at the end.
///
/// Returns 0 if the file was copied, -1 if the source has gone since the first report, -2 if the destination
/// cannot be created, is read-only or is the source itself, -3 for a write error, -4 for a read error, and
/// -5 if AbortAnyFileCopying stopped the copy before the end of the source. A copy that did not finish
/// keeps the bytes that it wrote and the time of its cutting, never the source's time or permissions. An
/// abort that comes with the last block stops nothing: the result is 0. Raises `EInOutError` if the source
/// is no readable file to begin with.
int FileCopyFeedBk(std::string_view source, std::string_view dest, bool copyAttribs,
                   const TCopyFeedback& feedBack = {});

/// Copies all that `sourceDir` holds into `destDir`, which is created if need be; links are copied as links.
/// A file that fails is skipped, and one that an abort cuts short is left as FileCopyFeedBk leaves it.
/// Returns whether everything was copied, so false also after an abort, and for a destination that is the
/// source or lies inside it, which is refused.
bool CopyFileTree(std::string_view sourceDir, std::string_view destDir, bool copyAttribs,
                  const TCopyTreeFeedback& feedBack = {});

/// Stops the copy that is under way after its current block, which leaves that file incomplete with the time
/// of its cutting. It may be called from a feedback routine or from another thread.
void AbortAnyFileCopying();

// ---- Deleting

/// Deletes a folder with all it holds. Returns an empty text, or the name at which it stopped because that
/// could not be deleted or is a read-only file. Of a link only the link goes, also if `dir` itself is one.
std::string DelDirTree(std::string_view dir);

/// Deletes the files that match, except hidden and read-only ones, and returns their number.
int DeleteFiles(std::string_view mask);

/// Moves the files that match, except hidden ones, to the desktop's trash and returns their number.
int MoveToRecycleBin(std::string_view mask);

// ---- Folders and drives

/// Whether no file can be created in `dir`. It finds out by creating and erasing an empty file called
/// "$%$ZEM%$.$$$", or one of a fresh name if an entry has that name: no entry that was there is changed or
/// removed. Raises `EInOutError` if the file that it made cannot be erased.
bool DirIsReadOnly(std::string_view dir);

/// The same for the root of a drive; true for an absent one.
bool DiskIsReadOnly(std::uint8_t drive);

/// 3 for a fixed disk, 1 for an absent drive, 0 for a number above 25.
int GetDiskDriveType(std::uint8_t drive);

/// The free bytes on a drive, or -1.
long double DiskFreeExtended(std::uint8_t drive);

/// The size of the first entry that matches, 0 for a folder, or -1 if there is none.
std::int64_t GetFileSize(std::string_view fileName);

/// Whether `dir` names a folder.
bool DirExists(std::string_view dir);

/// Whether `dir` holds nothing; also true if it does not exist.
bool DirEmpty(std::string_view dir);

// ---- Names

/// Whether `dir`, apart from blanks around it, is written as a root: "/" or "c:\".
bool IsRootDir(std::string_view dir);

/// The number of the drive that `path` starts with, or -1 if it names none.
int ExtractDrive(std::string_view path);

/// The name without its folder.
std::string StripPath(std::string_view fileName);

/// The path up to the first dot of its name: "dir.x/a" of "dir.x/a.b.c".
std::string StripExtension(std::string_view fileName);

/// The full name of `path` with each step spelled as it exists. What does not exist stays as written.
std::string DOSToWinPath(std::string_view path);

// ---- Searching, listing and renaming

/// The first file that matches, in the mask's folder or else depth first below it; empty if there is none.
/// Hidden files are not found, and hidden or read-only folders are not entered.
std::string FileDetect(std::string_view fileSpec);

/// Replaces the contents of `list`, if there is one, by the files that match in the mask's folder and, with
/// `recursive`, in every folder below it.
void ScanFilesToStrList(std::string_view mask, bool recursive, TStringList* list,
                        TScanFeedback feedBack = {});

/// Renames the entries that match to upper or lower case, and goes on inside the folders among them that
/// are neither hidden nor read-only. Raises `EInOutError` if a renaming fails or another entry has the name.
void SetAllFilenameCase(std::string_view mask, bool toUpper);

// ---- The system

/// The folder for temporary files, with a final separator.
std::string GetTempDir();

/// The folder in which the system is installed.
std::string GetWindowsDir();

/// The folder of the system's libraries.
std::string GetSystemDir();

/// The value of the last environment variable with this name in any case; empty if there is none.
std::string GetEnviroVar(std::string_view name);

/// A pronounceable password of `length` (4..14) characters, two of them digits, such as "tobuka47ri". It is
/// drawn from the system's entropy.
std::string InventPassword(int length);

}  // namespace orv
