#include "files/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace files {

namespace {

// The folder a path names its file in: "." for a bare name.
std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden name beside the target for the new file before it takes the target's name, unique to
// this process and attempt.
std::string AsideName(const std::string& path, int attempt) {
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + base + "." + std::to_string(::getpid()) + "." + std::to_string(attempt) +
           ".new";
}

// Gives the written file at `aside` the target's name, unless `error` already says it failed,
// and takes the aside name away. 0, or the system's error number.
int Finish(const std::string& aside, const std::string& path, Existing existing, int error) {
    if (error == 0) {
        if (existing == Existing::Replace) {
            if (::rename(aside.c_str(), path.c_str()) != 0) {
                error = errno;
            }
        } else if (::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) !=
                   0) {
            error = errno;
            if (error == EINVAL || error == ENOSYS) {
                // A file system without the no-replace rename: a second link does the same.
                error = ::link(aside.c_str(), path.c_str()) == 0 ? 0 : errno;
            }
        }
    }
    ::unlink(aside.c_str());  // gone already after a rename
    return existing == Existing::Keep && error == EEXIST ? 0 : error;
}

// The new file under a hidden name of its own beside the target.
int PutNamed(const std::string& path, const void* bytes, std::size_t size, Existing existing,
             mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string aside = AsideName(path, attempt);
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return errno;
        }
        int error = WriteAll(fd, bytes, size) && ::fdatasync(fd) == 0 ? 0 : errno;
        if (::close(fd) != 0 && error == 0) {
            error = errno;
        }
        return Finish(aside, path, existing, error);
    }
    return EEXIST;
}

constexpr int kTryNamed = -1;

// The new file without a name (`fd`, opened with O_TMPFILE), so a copy killed meanwhile leaves
// nothing behind. kTryNamed when it cannot be given a name (no /proc, say).
int PutUnnamed(int fd, const std::string& path, const void* bytes, std::size_t size,
               Existing existing) {
    if (!WriteAll(fd, bytes, size) || ::fdatasync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (existing == Existing::Keep) {
        // Linking fails on an existing name, which is then the one kept.
        const bool placed =
            ::linkat(AT_FDCWD, self, AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            errno == EEXIST;
        ::close(fd);
        return placed ? 0 : kTryNamed;
    }
    // A link may only make a new name: a hidden one first, which then replaces the target.
    std::string aside;
    for (int attempt = 0; attempt < 100 && aside.empty(); ++attempt) {
        const std::string name = AsideName(path, attempt);
        if (::linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            aside = name;
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (aside.empty()) {
        ::close(fd);
        return kTryNamed;
    }
    return Finish(aside, path, existing, ::close(fd) == 0 ? 0 : errno);
}

}  // namespace

bool WriteAll(int fd, const void* bytes, std::size_t size, off_t offset) {
    const auto* next = static_cast<const unsigned char*>(bytes);
    while (size > 0) {
        const ssize_t n = offset < 0 ? ::write(fd, next, size) : ::pwrite(fd, next, size, offset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        next += n;
        size -= static_cast<std::size_t>(n);
        if (offset >= 0) {
            offset += n;
        }
    }
    return true;
}

int PutWhole(const std::string& path, const void* bytes, std::size_t size, Existing existing,
             mode_t mode) {
    const int unnamed = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (unnamed >= 0) {
        if (const int result = PutUnnamed(unnamed, path, bytes, size, existing);
            result != kTryNamed) {
            return result;
        }
    }
    return PutNamed(path, bytes, size, existing, mode);
}

}  // namespace files
