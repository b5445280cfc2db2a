/*
 * Reads, writes, lists and deletes files through POSIX calls and std::filesystem, turning failures
 * into return values, mostly with a logged warning. Whole-file replacement goes through a
 * temporary file beside the target, written, synced and renamed in that order; in-place writing
 * shares the same full-write loop but leaves the old tail alone. Names from outside are checked
 * segment by segment, and the joined path is then compared with its base folder on disk. The only
 * shared state is the armed test fault, which is atomic.
 */
#include "engine/storage/files.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

namespace eng::files {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxNameBytes = 255;

std::atomic<WriteStep> injectedFault{WriteStep::None};

// Disarms the fault only when it is armed for this step. A fault armed for Rename passes the three
// earlier checks in writeAtomic untouched, then fires once.
bool takeFault(WriteStep step) {
  WriteStep expected = step;
  return injectedFault.compare_exchange_strong(expected, WriteStep::None);
}

// pwrite may accept only part of the bytes, so the loop continues from what is done. On false,
// errno holds the reason, which callers log.
bool writeFully(int fd, std::string_view bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A zero return sets no errno, so one is supplied; otherwise the loop could spin or the caller
    // would log a stale error.
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename lives in the directory, so that needs its own fsync to survive a power loss. Errors
// are ignored because the new content is already in place.
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already visible
  ::close(fd);
}

}  // namespace

void failNextAtomicWriteAt(WriteStep step) { injectedFault.store(step); }

std::optional<std::string> readAll(const fs::path& path) {
  return readAll(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> readAll(const fs::path& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Refuses an oversized regular file before reading any of it. Devices and pipes report no useful
  // size, so the loop below enforces the limit for them.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    log::warn("Cannot read {}: larger than {} bytes", path.string(), maxBytes);
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  char buf[64 * 1024];
  for (;;) {
    if (out.size() > maxBytes) {  // a device or a file still growing
      log::warn("Cannot read {}: larger than {} bytes", path.string(), maxBytes);
      ::close(fd);
      return std::nullopt;
    }
    // One byte past the limit is enough to know it was passed.
    std::size_t room = maxBytes - out.size();
    // With maxBytes 10 and 10 bytes read, room is 0 and one more byte is requested: getting it
    // makes 11 and is refused, getting none is a normal end. Testing room first also keeps room +
    // 1 from overflowing when the limit is the largest size_t.
    ssize_t n = ::read(fd, buf, room >= sizeof buf ? sizeof buf : room + 1);
    if (n < 0) {
      if (errno == EINTR) continue;
      log::warn("Cannot read {}: {}", path.string(), std::strerror(errno));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

bool writeAtomic(const fs::path& path, std::string_view bytes) {
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  // The temporary file shares the target's folder because rename cannot cross filesystems. mkstemp
  // replaces the six X characters in place, so tmpl then holds the real name used by unlink and
  // rename.
  std::string tmpl = (dir / ("." + path.filename().string() + ".tmp-XXXXXX")).string();

  // The error code comes in as an argument because close and unlink may overwrite errno before it
  // is logged. Pass -1 for fd when nothing is open.
  auto fail = [&](const char* what, int err, int fd, bool unlinkTemp) {
    if (fd >= 0) ::close(fd);
    if (unlinkTemp) ::unlink(tmpl.c_str());
    log::warn("Cannot write {} ({}): {}", path.string(), what, std::strerror(err));
    return false;
  };

  if (takeFault(WriteStep::CreateTemp)) return fail("create temp", EROFS, -1, false);
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return fail("create temp", errno, -1, false);
  if (takeFault(WriteStep::WriteTemp)) return fail("write temp", ENOSPC, fd, true);
  if (!writeFully(fd, bytes, 0)) return fail("write temp", errno, fd, true);
  if (takeFault(WriteStep::SyncTemp)) return fail("sync temp", EIO, fd, true);
  // Must come before the rename; otherwise a crash could leave the target name pointing at content
  // that never reached the disk.
  if (::fsync(fd) != 0) return fail("sync temp", errno, fd, true);
  // The descriptor is not closed again after a failed close, since its number may already belong
  // to another file.
  if (::close(fd) != 0) return fail("close temp", errno, -1, true);
  if (takeFault(WriteStep::Rename)) return fail("rename", EROFS, -1, true);
  if (::rename(tmpl.c_str(), path.c_str()) != 0) return fail("rename", errno, -1, true);
  syncDirectory(dir);
  return true;
}

bool writeNoTruncate(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::warn("Cannot open {} for writing: {}", path.string(), std::strerror(errno));
    return false;
  }
  bool ok = writeFully(fd, bytes, 0);
  // Saved before close, which may change errno. A close error counts only if the write itself
  // succeeded, so the first cause is logged.
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) log::warn("Cannot write {}: {}", path.string(), std::strerror(err));
  return ok;
}

std::size_t removeStaleTemps(const fs::path& dir) {
  // writeAtomic's names: "." + target name + ".tmp-" + six characters from mkstemp.
  constexpr std::string_view kMark = ".tmp-";
  std::size_t removed = 0;
  for (const std::string& name : listFiles(dir)) {
    // The shortest match is 13 characters, as in ".a.tmp-Ab12Cd". The check also keeps the
    // subtraction below from wrapping; here the mark is sought at 13 - 6 - 5 = 2.
    if (name.size() < 1 + 1 + kMark.size() + 6 || name.front() != '.') continue;
    if (name.compare(name.size() - 6 - kMark.size(), kMark.size(), kMark) != 0) continue;
    std::error_code ec;
    if (fs::remove(dir / name, ec)) ++removed;
  }
  if (removed) log::info("Removed {} temporary file(s) of interrupted saves in {}", removed, dir.string());
  return removed;
}

bool exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) {
    log::warn("Cannot remove {}: {}", path.string(), ec.message());
    return false;
  }
  return true;
}

bool createDirectories(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (fs::is_directory(path)) return true;
  log::warn("Cannot create folder {}: {}", path.string(), ec ? ec.message() : "not a folder");
  return false;
}

std::vector<std::string> listFiles(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code, so an entry whose type cannot be read is skipped without ending the
    // listing.
    std::error_code typeEc;
    if (it->is_regular_file(typeEc)) out.push_back(it->path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameBytes) return false;
  // Refuses two dots anywhere, so "a..b" fails as well as "..".
  if (name.find("..") != std::string_view::npos) return false;
  // Unsigned matters: with a signed char, UTF-8 bytes from 0x80 up would be negative and count as
  // control characters.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
  }
  return name != ".";
}

std::optional<fs::path> joinInside(const fs::path& dir, std::string_view relative) {
  fs::path out = dir;
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = relative.find('/', start);
    // "a/b" yields "a", then "b". A leading, trailing or doubled slash yields an empty segment,
    // which is refused, so absolute paths fail too.
    std::string_view seg = relative.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!isSafeFileName(seg)) {
      log::warn("Refused file name from outside: \"{}\"", relative);
      return std::nullopt;
    }
    out /= fs::path(std::string(seg));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // Segments are clean, so only a symlink already on disk could lead outside.
  std::error_code ec1, ec2;
  fs::path base = fs::weakly_canonical(dir, ec1);
  fs::path real = fs::weakly_canonical(out, ec2);
  if (ec1 || ec2) return out;
  if (!base.has_filename()) base = base.parent_path();  // "dir/" ends in an empty segment
  // Compares whole path components, so "/data/saves2" does not pass as inside "/data/saves", as it
  // would with a string prefix test.
  auto mismatch = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
  if (mismatch.first != base.end()) {
    log::warn("Refused path leading outside {}: \"{}\"", dir.string(), relative);
    return std::nullopt;
  }
  return out;
}

}  // namespace eng::files
