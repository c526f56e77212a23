// A fresh folder that another user can reach, for the checks that run as nobody. The build
// tree may lie under a private folder (a home of mode 0700), which nobody cannot pass, so the
// folder is made under the system's temporary folder instead, and taken away at the end.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

class ReachableFolder {
public:
    ReachableFolder() {
        std::string pattern = (Base() / "quorbix-records.XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
            // Others may look into it: the checks hand it over or read it as another user.
            std::filesystem::permissions(m_path, std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
        }
    }
    ~ReachableFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ReachableFolder(const ReachableFolder&) = delete;
    ReachableFolder& operator=(const ReachableFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return m_path; }

private:
    // $TMPDIR when every folder down to it lets others pass, else the system's own /tmp.
    static std::filesystem::path Base() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) {
            return P_tmpdir;
        }
        for (std::filesystem::path p = base; !p.empty(); p = p.parent_path()) {
            struct stat info {};
            if (::stat(p.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) {
                return P_tmpdir;
            }
            if (p == p.parent_path()) {
                break;
            }
        }
        return base;
    }

    std::filesystem::path m_path;
};

}  // namespace test_support
