/*
 * Reads, replaces and lists files, turning failures into text or an empty result. Both public
 * readers share one template that reads in chunks until the end. A replacement goes through a
 * uniquely named file in the same folder: write, sync, close, rename, then sync the folder; this
 * order keeps half-written content from standing under the final name. Descriptors belong to a
 * scope object, so early returns close them too.
 */
#include "engine/platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Engine::Files {
namespace {

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

/// Closes a descriptor when it goes out of scope unless released first.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    /// Closes now and reports the error close gives (a delayed write error shows up here).
    int Close() {
        // The descriptor is given up even when close fails, so that the destructor does not close
        // the same number again; by then it could belong to another file.
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

template <class Buffer>
std::optional<Buffer> ReadAll(const std::filesystem::path& file, std::string& error) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        error = fmt::format("Cannot open \"{0}\": {1}", file.string(), ErrnoText(errno));
        return std::nullopt;
    }
    struct stat info {};
    // Opening a folder read-only succeeds, so without this check the failure would show up only at
    // the first read, with a less helpful message.
    if (::fstat(fd.get(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = fmt::format("Cannot read \"{0}\": it is a folder", file.string());
        return std::nullopt;
    }
    Buffer content;
    // The size only serves to reserve memory. Files under /proc report 0 and still have content,
    // and a file can grow meanwhile, so the loop below goes on until read returns 0.
    if (info.st_size > 0) {
        content.reserve(static_cast<std::size_t>(info.st_size));
    }
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(fd.get(), chunk, sizeof chunk);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = fmt::format("Cannot read \"{0}\": {1}", file.string(), ErrnoText(errno));
            return std::nullopt;
        }
        content.insert(content.end(), chunk, chunk + count);
    }
    return content;
}

// Returns 0 once everything is written, else the errno. write may take fewer bytes than asked: if
// it takes 4 of 10, data moves on by 4 and the loop runs again for the other 6. A call interrupted
// by a signal is repeated.
int WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(fd, data, size);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return 0;
}

// The process id keeps processes apart, the counter the calls within one: in process 42 the first
// two writes of a.txt use a.txt.tmp.42.0 and a.txt.tmp.42.1. The folder stays the same because
// rename cannot cross file systems.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    auto name = file.filename().string();
    name += fmt::format(".tmp.{0}.{1}", static_cast<long>(::getpid()), counter.fetch_add(1));
    return file.parent_path() / name;
}

std::optional<std::string> SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which open would refuse; "." names the folder
    // meant.
    const auto path = folder.empty() ? std::filesystem::path(".") : folder;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return fmt::format("Cannot open the folder \"{0}\" to sync it: {1}", path.string(), ErrnoText(errno));
    }
    // EINVAL says that the file system cannot sync a folder, which does not count as a failure.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) {
        return fmt::format("Cannot sync the folder \"{0}\": {1}", path.string(), ErrnoText(errno));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadAllText(const std::filesystem::path& file, std::string& error) {
    return ReadAll<std::string>(file, error);
}

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file, std::string& error) {
    return ReadAll<std::vector<std::uint8_t>>(file, error);
}

std::optional<std::string> WriteAtomic(const std::filesystem::path& file, std::string_view data) {
    if (file.filename().empty()) {
        return fmt::format("Cannot write \"{0}\": not a file name", file.string());
    }
    const auto temporary = TemporaryNameFor(file);
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        return fmt::format("Cannot write \"{0}\": {1}", file.string(), ErrnoText(errno));
    }
    int error = WriteFully(fd.get(), data.data(), data.size());
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    // Closes even after a failed write, but its error counts only when nothing failed before, so
    // the first cause is the one reported. Either error prevents the rename.
    const int closeError = fd.Close();
    if (error == 0) {
        error = closeError;
    }
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return fmt::format("Cannot write \"{0}\": {1}", file.string(), ErrnoText(error));
    }
    // The new content is already in place here; an error now means that the rename may not survive
    // a crash.
    return SyncFolder(file.parent_path());
}

std::optional<std::string> WriteAtomic(const std::filesystem::path& file,
                                       std::span<const std::uint8_t> data) {
    return WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view suffix,
                                             std::string* error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        if (error != nullptr) {
            *error = fmt::format("Cannot list the folder \"{0}\": {1}", folder.string(), ec.message());
        }
        return files;
    }
    // A failed increment sets the iterator to the end, so the loop stops and the files found so
    // far are still returned, along with the error.
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        const auto name = it->path().filename().string();
        if (suffix.empty() || name.ends_with(suffix)) {
            files.push_back(it->path());
        }
    }
    if (ec && error != nullptr) {
        *error = fmt::format("Cannot list the folder \"{0}\": {1}", folder.string(), ec.message());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base,
                                                const std::filesystem::path& relative) {
    // Appending an absolute path with "/" would replace the base instead of extending it.
    if (relative.empty() || relative.has_root_path()) {
        return std::nullopt;
    }
    // Normalizing first leaves any ".." that climbs out at the front: "a/../b" becomes "b" and
    // passes, "a/../../b" becomes "../b" and is refused, and so is "a/..", which becomes ".", the
    // base itself.
    const auto normal = relative.lexically_normal();
    if (normal.empty() || normal == "." || *normal.begin() == "..") {
        return std::nullopt;
    }
    return base / normal;
}

} // namespace Engine::Files
