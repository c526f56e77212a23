# Helpers for registering tests with CTest.
#
# Every test runs with its own temporary HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and a private
# XDG_RUNTIME_DIR, so no test ever touches the user's own settings or record files, and Qt
# tests run on the offscreen platform so no display is needed.

set(QUORBIX_TEST_TMP "${CMAKE_BINARY_DIR}/test-home")

function(quorbix_test_environment test_name)
    set(home "${QUORBIX_TEST_TMP}/${test_name}")
    file(MAKE_DIRECTORY "${home}/config" "${home}/data" "${home}/runtime" "${home}/cwd")
    file(CHMOD "${home}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${test_name} PROPERTIES
        ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_RUNTIME_DIR=${home}/runtime;QT_QPA_PLATFORM=offscreen;QT_AUDIO_BACKEND=;ASAN_OPTIONS=detect_leaks=0"
        WORKING_DIRECTORY "${home}/cwd")
endfunction()

# quorbix_add_gtest(NAME name SOURCES ... LIBS ...): a GoogleTest executable registered as one
# CTest case (one process), with the private environment above.
function(quorbix_add_gtest)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    quorbix_test_environment(${T_NAME})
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
