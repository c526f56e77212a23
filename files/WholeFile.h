// Writing a file so that a failure never costs what was there: every byte or an error, and a new
// file put under its name in one step, only once it is on the disk. Standard library and POSIX
// only; the record files and the saved game write through here.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace files {

// Writes all `size` bytes at `offset` (pwrite) or, for a negative offset, where the file stands
// (write). False with errno set when the system took only part of them (EIO when it took none
// and gave no reason).
bool WriteAll(int fd, const void* bytes, std::size_t size, off_t offset = -1);

// What becomes of a file that is already under the name.
enum class Existing {
    Replace,  // the new file takes its place in one step
    Keep,     // it stays, and counts as put there: the new one is dropped
};

// Puts `size` bytes under `path` whole or not at all. They go into a new file in the same folder
// (without a name where the system allows, else under a hidden name beside the target), which
// is synced and closed; only when every step succeeded does it take the target's name, in one
// step. A failed or short write (a full disk, a size limit), sync or close leaves whatever was
// under `path` as it was, and no new file behind. `mode` is the new file's permissions (less the
// umask). 0, or the system's error number.
int PutWhole(const std::string& path, const void* bytes, std::size_t size, Existing existing,
             mode_t mode);

}  // namespace files
