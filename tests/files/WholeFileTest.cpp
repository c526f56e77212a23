// Files put whole or not at all: what is under the name afterwards, with and without a file there
// before, when every write succeeds and when the system refuses one part-way; and no new file
// left behind either way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "files/WholeFile.h"
#include "tests/records/WriteLimits.h"

namespace fs = std::filesystem;
using files::Existing;

namespace {

std::optional<std::string> Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t Permissions(const fs::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

mode_t Umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::current_path() / "whole" / info->name();
        std::error_code ec;
        fs::remove_all(m_folder, ec);
        fs::create_directories(m_folder);
    }

    // Starts a case in a folder of its own, holding `before` under the target name (or nothing).
    fs::path Target(const std::string& name, const std::optional<std::string>& before) {
        const fs::path folder = m_folder / name;
        fs::create_directories(folder);
        const fs::path target = folder / "data.bin";
        if (before) {
            std::ofstream(target, std::ios::binary) << *before;
            fs::permissions(target, fs::perms(0604));
        }
        return target;
    }
    // Every name in the target's folder: only the target, when one is there.
    static std::vector<fs::path> Names(const fs::path& target) {
        return std::vector<fs::path>(fs::directory_iterator(target.parent_path()), {});
    }

    fs::path m_folder;
};

TEST_F(WholeFile, PutsTheBytesOrKeepsTheFileThere) {
    const std::string bytes(5000, 'n');
    struct Case {
        const char* name;
        std::optional<std::string> before;
        Existing existing;
        std::string after;
        mode_t mode;  // of the file under the name afterwards
    };
    const Case cases[] = {
        {"new_replace", std::nullopt, Existing::Replace, bytes, 0640 & ~Umask()},
        {"new_keep", std::nullopt, Existing::Keep, bytes, 0640 & ~Umask()},
        {"old_replace", "old", Existing::Replace, bytes, 0640 & ~Umask()},
        {"old_keep", "old", Existing::Keep, "old", 0604},
        {"empty_old_keep", "", Existing::Keep, "", 0604},
    };
    for (const Case& c : cases) {
        const fs::path target = Target(c.name, c.before);
        EXPECT_EQ(files::PutWhole(target.string(), bytes.data(), bytes.size(), c.existing, 0640), 0)
            << c.name;
        EXPECT_EQ(Content(target), c.after) << c.name;
        EXPECT_EQ(Permissions(target), c.mode) << c.name;
        EXPECT_EQ(Names(target), std::vector<fs::path>{target}) << c.name;
    }
}

TEST_F(WholeFile, AFailedWriteLeavesWhatWasThere) {
    // Larger than the limit: the system takes part of the bytes and refuses the rest.
    const std::string bytes(64 * 1024, 'n');
    struct Case {
        const char* name;
        std::optional<std::string> before;
        Existing existing;
    };
    const Case cases[] = {
        {"new_replace", std::nullopt, Existing::Replace},
        {"new_keep", std::nullopt, Existing::Keep},
        {"old_replace", "old", Existing::Replace},
    };
    for (const Case& c : cases) {
        const fs::path target = Target(c.name, c.before);
        int result = 0;
        {
            const write_limits::FileSizeLimit limited(16 * 1024);
            ASSERT_TRUE(limited.set());
            result = files::PutWhole(target.string(), bytes.data(), bytes.size(), c.existing, 0600);
        }
        EXPECT_EQ(result, EFBIG) << c.name;
        EXPECT_EQ(Content(target), c.before) << c.name;
        EXPECT_EQ(Names(target), c.before ? std::vector<fs::path>{target} : std::vector<fs::path>{})
            << c.name;
    }
}

TEST_F(WholeFile, WritesEveryByteWhereAsked) {
    const fs::path target = Target("offsets", std::string("0123456789"));
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // In place, past the end (the file grows) and where the file stands.
    EXPECT_TRUE(files::WriteAll(fd, "ab", 2, 3));
    EXPECT_TRUE(files::WriteAll(fd, "XY", 2, 12));
    EXPECT_TRUE(files::WriteAll(fd, "s", 1));
    {
        // Across a size limit: refused part-way, with the system's reason.
        const write_limits::FileSizeLimit limited(20);
        ASSERT_TRUE(limited.set());
        errno = 0;
        EXPECT_FALSE(files::WriteAll(fd, "0123456789", 10, 14));
        EXPECT_EQ(errno, EFBIG);
    }
    ::close(fd);
    EXPECT_EQ(Content(target), std::string("s12ab56789\0\0XY012345", 20));
}

}  // namespace
