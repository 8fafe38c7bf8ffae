/*
 * Carries out the slot file operations, mostly with direct POSIX calls; failures the methods do
 * not tolerate are thrown as std::system_error naming the operation and path. A replacement first
 * gives the target's present contents a second name as the backup, then renames the new file over
 * the target. WriteDurably flushes a file's contents and SyncFolder a folder's entries, so a
 * create or rename that must outlast a crash needs SyncFolder after it.
 */
#include "persistence/PosixSlotFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Game::Persistence {
namespace {

[[noreturn]] void ThrowErrno(int error, std::string_view operation, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            std::string(operation) + " '" + path.string() + "'");
}

/// Closes a descriptor on every path out of a scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    int Get() const { return fd; }
    /// Closes now, reporting the error a delayed write may surface at close.
    int Close() {
        const int result = ::close(fd);
        // Cleared even when close failed, or the destructor would close the number again after
        // another thread may have received it.
        fd = -1;
        return result;
    }

private:
    int fd;
};

// Errors meaning that no hard link can be made here, such as EXDEV or EMLINK; KeepBackup then
// copies. Others, such as EACCES, are thrown.
bool LinkRefused(int error) {
    return error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP ||
           error == ENOSYS;
}

} // namespace

void PosixSlotFileSystem::CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::system_error(error, "create folder '" + folder.string() + "'");
    }
}

std::vector<ISlotFileSystem::FileEntry> PosixSlotFileSystem::List(const std::filesystem::path& folder) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        ThrowErrno(errno, "list", folder);
    }
    std::vector<FileEntry> entries;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        struct stat status {};
        // Flag 0 follows symbolic links, so a link to a regular file is listed. Folders, and
        // entries that vanished since readdir, are skipped.
        if (::fstatat(::dirfd(directory), entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        const auto time =
            std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
        entries.push_back({name, std::chrono::system_clock::time_point(
                                     std::chrono::duration_cast<std::chrono::system_clock::duration>(time))});
    }
    ::closedir(directory);
    std::sort(entries.begin(), entries.end(),
              [](const FileEntry& a, const FileEntry& b) { return a.fileName < b.fileName; });
    return entries;
}

std::string PosixSlotFileSystem::ReadAll(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowErrno(errno, "open", file);
    }
    std::string bytes;
    char chunk[8192];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            ThrowErrno(errno, "read", file);
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

bool PosixSlotFileSystem::Exists(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) {
        return true;
    }
    // ENOTDIR means a parent in the path is no folder, so the file cannot exist. Other errors
    // leave the answer unknown and throw.
    if (errno == ENOENT || errno == ENOTDIR) {
        return false;
    }
    ThrowErrno(errno, "stat", file);
}

void PosixSlotFileSystem::WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
    // O_TRUNC empties an existing file at once, so its old contents are gone before the new ones
    // are written.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        ThrowErrno(errno, "open", file);
    }
    // write may take only part: after 4096 of 10000 bytes, the next call starts at offset 4096
    // with 5904 left.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            ThrowErrno(errno, "write", file);
        }
        done += static_cast<std::size_t>(count);
    }
    // Without this flush, a later rename could survive a crash while the data under the new name
    // did not.
    if (::fsync(fd.Get()) != 0) {
        ThrowErrno(errno, "fsync", file);
    }
    if (fd.Close() != 0) {
        ThrowErrno(errno, "close", file);
    }
}

void PosixSlotFileSystem::KeepBackup(const std::filesystem::path& target,
                                     const std::filesystem::path& backup) {
    // Between the unlink and the link only the backup is missing; the target stays whole.
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) {
        ThrowErrno(errno, "unlink", backup);
    }
    // link refuses an existing name, so the old backup had to go first. Both names now share one
    // file: writing into the target in place would change the backup too.
    if (::link(target.c_str(), backup.c_str()) == 0) {
        return;
    }
    const int error = errno;
    if (!LinkRefused(error)) {
        ThrowErrno(error, "link", backup);
    }
    WriteDurably(backup, ReadAll(target));
}

void PosixSlotFileSystem::ReplaceKeepingBackup(const std::filesystem::path& buffer,
                                               const std::filesystem::path& target,
                                               const std::filesystem::path& backup) {
    // The order matters: the rename takes the target name away from the old contents, which the
    // backup name must already hold. If the backup step throws, the target keeps its contents.
    KeepBackup(target, backup);
    Move(buffer, target);
}

void PosixSlotFileSystem::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        ThrowErrno(errno, "rename", from);
    }
}

void PosixSlotFileSystem::SyncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) {
        ThrowErrno(errno, "open", folder);
    }
    // EINVAL comes from file systems that cannot sync a folder, and is accepted.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        ThrowErrno(errno, "fsync", folder);
    }
}

void PosixSlotFileSystem::Remove(const std::filesystem::path& file) {
    // A file already gone counts as removed, so the call can be repeated.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        ThrowErrno(errno, "unlink", file);
    }
}

} // namespace Game::Persistence
