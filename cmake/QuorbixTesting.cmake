# Helpers for registering tests with CTest.
#
# Every test runs with its own temporary HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME and
# a private XDG_RUNTIME_DIR, so no test ever touches the user's own settings or record files, and Qt
# tests run on the offscreen platform so no display is needed.

set(QUORBIX_TEST_TMP "${CMAKE_BINARY_DIR}/test-home")

# The environment of the tests of one executable: a private home, config, data, state and
# runtime folder, and a working folder of their own.
function(quorbix_test_env_list out test_name)
    set(home "${QUORBIX_TEST_TMP}/${test_name}")
    file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/state" "${home}/runtime"
        "${home}/cwd")
    file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(${out} "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_STATE_HOME=${home}/state;XDG_RUNTIME_DIR=${home}/runtime;QT_QPA_PLATFORM=offscreen;QT_AUDIO_BACKEND=;ASAN_OPTIONS=detect_leaks=0" PARENT_SCOPE)
endfunction()

function(quorbix_test_environment test_name)
    quorbix_test_env_list(env ${test_name})
    set_tests_properties(${test_name} PROPERTIES
        ENVIRONMENT "${env}"
        WORKING_DIRECTORY "${QUORBIX_TEST_TMP}/${test_name}/cwd")
endfunction()

# quorbix_add_gtest(NAME name SOURCES ... LIBS ... [TIMEOUT seconds]): a GoogleTest executable
# whose cases CTest knows one by one (so a failure names its case). Its main function gives every
# case the executable's private folders (as above); the cases of one executable share them, so
# they never run at the same time.
function(quorbix_add_gtest)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 60)
    endif()
    set(home "${QUORBIX_TEST_TMP}/${T_NAME}")
    file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/state" "${home}/runtime"
        "${home}/cwd")
    add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/GTestMain.cpp)
    target_compile_definitions(${T_NAME} PRIVATE QUORBIX_TEST_HOME="${home}")
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest)
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_NAME}."
        WORKING_DIRECTORY "${home}/cwd"
        DISCOVERY_TIMEOUT 60
        PROPERTIES RESOURCE_LOCK ${T_NAME} TIMEOUT ${T_TIMEOUT})
endfunction()

# quorbix_add_qttest(NAME name SOURCES ... LIBS ...): a Qt Test executable on the offscreen
# platform, registered as one CTest case.
function(quorbix_add_qttest)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test Qt6::Widgets)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    quorbix_test_environment(${T_NAME})
endfunction()
