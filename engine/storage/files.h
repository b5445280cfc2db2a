#pragma once
// File helpers for the persistent data folder. Failures are logged and reported by return value;
// nothing here throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::files {

std::optional<std::string> readAll(const std::filesystem::path& path);
// As readAll, but gives none (and logs) once the content passes `maxBytes`: a device such as
// /dev/zero, or a huge file, is never read whole.
std::optional<std::string> readAll(const std::filesystem::path& path, std::size_t maxBytes);

// Writes a temp file next to `path`, syncs it and renames it over `path`, so a crash or a failed
// write leaves either the old or the new content, never a mix. Returns false (and logs) on failure.
bool writeAtomic(const std::filesystem::path& path, std::string_view bytes);

// Opens read/write (creating if missing) and writes from offset 0 without truncating: bytes past
// the new content's end are kept. Some stored formats rely on that.
bool writeNoTruncate(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that interrupted writeAtomic calls left in `dir`; returns how many.
std::size_t removeStaleTemps(const std::filesystem::path& dir);

bool exists(const std::filesystem::path& path);
// True when nothing is left at `path` afterwards (removed, or was never there).
bool remove(const std::filesystem::path& path);
// True when `path` is a directory afterwards.
bool createDirectories(const std::filesystem::path& path);
// Names (not paths) of the regular files directly in `dir`, sorted; empty on error.
std::vector<std::string> listFiles(const std::filesystem::path& dir);

// For names that come from outside (downloads, remote documents): one path segment only.
bool isSafeFileName(std::string_view name);
// `dir / relative`, where `relative` is one or more safe segments separated by '/'. Refuses
// anything that could land outside `dir`, including through an existing symlink.
std::optional<std::filesystem::path> joinInside(const std::filesystem::path& dir, std::string_view relative);

// Test seam: makes the next writeAtomic fail at the given step, as a full disk or a read-only
// folder would. Steps are consumed by one call.
enum class WriteStep { None, CreateTemp, WriteTemp, SyncTemp, Rename };
void failNextAtomicWriteAt(WriteStep step);

}  // namespace eng::files
