# Helpers for registering tests with CTest.
#
# Every test runs with its own temporary HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME and
# a private XDG_RUNTIME_DIR, so no test ever touches the user's own settings or record files, and Qt
# tests run on the offscreen platform so no display is needed.
#
# Test files and targets share one naming scheme: tests/<area>/<Subject>Test.cpp is the target
# <area>_<subject> (the subject in lower case, its words joined by "_"), and its CTest cases are
# <area>_<subject>.<case>.
#
# Labels: `threads` marks the tests that run threads of the game's own (the sound player, the
# saved-game writer); the tsan preset builds and runs those. The target quorbix_threads_tests
# builds them.

option(QUORBIX_QTTEST_PER_FUNCTION
    "Register every Qt Test function as a CTest case of its own (read from the program at build time)"
    ON)

set(QUORBIX_TEST_TMP "${CMAKE_BINARY_DIR}/test-home")
set(QUORBIX_QTTEST_LIST_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/QuorbixQtTestList.cmake")

if(NOT TARGET quorbix_threads_tests)
    add_custom_target(quorbix_threads_tests)
endif()

# The environment of the tests of one executable: a private home, config, data, state and
# runtime folder, and a working folder of their own. The tests speak English whatever the
# machine's language (LANGUAGE, LC_ALL and LC_MESSAGES cleared, LANG=C.UTF-8); a test of another
# language sets LANG itself.
function(quorbix_test_env_list out test_name)
    set(home "${QUORBIX_TEST_TMP}/${test_name}")
    file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/state" "${home}/runtime"
        "${home}/cwd")
    file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(${out} "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_STATE_HOME=${home}/state;XDG_RUNTIME_DIR=${home}/runtime;LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen;QT_AUDIO_BACKEND=;ASAN_OPTIONS=detect_leaks=0" PARENT_SCOPE)
endfunction()

function(quorbix_test_environment test_name)
    quorbix_test_env_list(env ${test_name})
    set_tests_properties(${test_name} PROPERTIES
        ENVIRONMENT "${env}"
        WORKING_DIRECTORY "${QUORBIX_TEST_TMP}/${test_name}/cwd")
endfunction()

# Adds a test program to the ones quorbix_threads_tests builds when LABELS names `threads`; in a
# ThreadSanitizer build, gives it what tells ThreadSanitizer of Qt's thread-pool ordering
# (tests/support/TsanQtThreadPool.cpp).
function(quorbix_note_labels target)
    if(TARGET quorbix_tsan_qt)
        target_link_libraries(${target} PRIVATE quorbix_tsan_qt)
    endif()
    if("threads" IN_LIST ARGN)
        add_dependencies(quorbix_threads_tests ${target})
    endif()
endfunction()

# quorbix_add_gtest(NAME name SOURCES ... LIBS ... [TIMEOUT seconds] [LABELS ...]): a GoogleTest
# executable whose cases CTest knows one by one (so a failure names its case). Its main function
# gives every case the executable's private folders (as above); the cases of one executable
# share them, so they never run at the same time.
function(quorbix_add_gtest)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    set(home "${QUORBIX_TEST_TMP}/${T_NAME}")
    file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/state" "${home}/runtime"
        "${home}/cwd")
    add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/GTestMain.cpp)
    target_compile_definitions(${T_NAME} PRIVATE QUORBIX_TEST_HOME="${home}")
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest)
    quorbix_headers(${T_NAME} tests)
    set(labels)
    if(T_LABELS)
        set(labels LABELS "${T_LABELS}")
    endif()
    # The cases are named as GoogleTest names them: a parameter's value, often a struct shown
    # as its bytes (pointers among them), would make a name that changes from build to build.
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_NAME}."
        NO_PRETTY_VALUES NO_PRETTY_TYPES
        WORKING_DIRECTORY "${home}/cwd"
        DISCOVERY_TIMEOUT 60
        PROPERTIES RESOURCE_LOCK ${T_NAME} TIMEOUT ${T_TIMEOUT} ${labels})
    quorbix_note_labels(${T_NAME} ${T_LABELS})
endfunction()

# quorbix_add_qttest(NAME name SOURCES ... LIBS ... [TIMEOUT seconds] [LABELS ...]
#                    [PROPERTIES name value ...] [ONE_CASE] [TIMING]): a Qt Test executable on the
# offscreen platform. Every test function is a CTest case of its own, <name>.<function>, read
# from the program (`-functions`) each time it is linked, the way gtest_discover_tests reads a
# GoogleTest program; a failure then names its function. The cases of one program share its
# private folders and never run at the same time. With QUORBIX_QTTEST_PER_FUNCTION off (the
# sanitizer builds), or ONE_CASE, the program is one case, <name>. PROPERTIES are given to every
# case. A case whose functions all skip (QSKIP) is reported as skipped, not as passed.
# TIMING: the program judges times to a few milliseconds, which ThreadSanitizer's slowing of every
# thread makes meaningless; in a ThreadSanitizer build it passes when it runs to its end without a
# report of ThreadSanitizer, whatever its own verdict.
function(quorbix_add_qttest)
    cmake_parse_arguments(T "ONE_CASE;TIMING" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test Qt6::Widgets)
    quorbix_headers(${T_NAME} tests)
    quorbix_note_labels(${T_NAME} ${T_LABELS})
    quorbix_test_env_list(env ${T_NAME})
    set(cwd "${QUORBIX_TEST_TMP}/${T_NAME}/cwd")
    # Qt Test prints "SKIP   : Class::function() reason" for a skipped function and passes.
    set(skip_regex "SKIP   : ")
    if(T_TIMING AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=thread")
        list(APPEND T_PROPERTIES
            PASS_REGULAR_EXPRESSION "Totals: " FAIL_REGULAR_EXPRESSION "ThreadSanitizer")
    endif()

    if(NOT QUORBIX_QTTEST_PER_FUNCTION OR T_ONE_CASE)
        add_test(NAME ${T_NAME} COMMAND ${T_NAME})
        set_tests_properties(${T_NAME} PROPERTIES
            ENVIRONMENT "${env}" WORKING_DIRECTORY "${cwd}" TIMEOUT ${T_TIMEOUT}
            SKIP_REGULAR_EXPRESSION "${skip_regex}" ${T_PROPERTIES})
        if(T_LABELS)
            set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
        endif()
        return()
    endif()

    set(base "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}")
    set(tests_file "${base}_qttests.cmake")
    set(include_file "${base}_qttests_include.cmake")
    add_custom_command(TARGET ${T_NAME} POST_BUILD
        BYPRODUCTS "${tests_file}"
        COMMAND "${CMAKE_COMMAND}"
            "-DPROGRAM=$<TARGET_FILE:${T_NAME}>"
            "-DNAME=${T_NAME}"
            "-DOUT=${tests_file}"
            "-DENVIRONMENT=${env}"
            "-DWORKDIR=${cwd}"
            "-DTIMEOUT=${T_TIMEOUT}"
            "-DLABELS=${T_LABELS}"
            "-DSKIP_REGEX=${skip_regex}"
            "-DPROPERTIES=${T_PROPERTIES}"
            -P "${QUORBIX_QTTEST_LIST_SCRIPT}"
        VERBATIM)
    file(WRITE "${include_file}"
        "if(EXISTS \"${tests_file}\")\n"
        "  include(\"${tests_file}\")\n"
        "else()\n"
        "  add_test(${T_NAME}_NOT_BUILT ${T_NAME}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
