// The main function of the GoogleTest executables. Every case runs in a process of its own, and
// every process gets the test executable's private folders as its home, configuration, data,
// state and runtime folders before any test (or Qt) looks at them, so no test touches the
// user's own files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#ifndef QUORBIX_TEST_HOME
#error "QUORBIX_TEST_HOME names the test's private folder"
#endif

extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    const std::string home = QUORBIX_TEST_HOME;
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
    chmod((home + "/runtime").c_str(), 0700);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
