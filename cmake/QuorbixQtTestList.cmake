# Run at build time, after a Qt Test program is linked (see quorbix_add_qttest): asks the program
# for its test functions (`-functions`) and writes a CTest file with one case per function,
# <NAME>.<function>, running `PROGRAM function` with the program's environment and folder.
#
# cmake -DPROGRAM=... -DNAME=... -DOUT=... -DENVIRONMENT=a=1;b=2 -DWORKDIR=... -DTIMEOUT=...
#       [-DLABELS=...] [-DPROPERTIES=name;value;...] -DSKIP_REGEX=... -P QuorbixQtTestList.cmake

# The listing runs in the tests' own environment and folder: a program may write there before
# Qt Test reads its arguments (the zoom test writes its screen layout), and never into the
# user's home.
set(env_args)
foreach(entry IN LISTS ENVIRONMENT)
    list(APPEND env_args "${entry}")
endforeach()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${env_args} "${PROGRAM}" -functions
    WORKING_DIRECTORY "${WORKDIR}"
    TIMEOUT 60
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    file(REMOVE "${OUT}")
    message(FATAL_ERROR "${PROGRAM} -functions failed (${status}):\n${output}${errors}")
endif()

string(REPLACE "\n" ";" lines "${output}")
set(functions)
foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        list(APPEND functions "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT functions)
    file(REMOVE "${OUT}")
    message(FATAL_ERROR "${PROGRAM} -functions names no test function:\n${output}${errors}")
endif()

set(script "# Made by QuorbixQtTestList.cmake from `${NAME} -functions`.\n")
set(names)
foreach(function IN LISTS functions)
    set(test "${NAME}.${function}")
    list(APPEND names "${test}")
    string(APPEND script
        "add_test([==[${test}]==] [==[${PROGRAM}]==] [==[${function}]==])\n"
        "set_tests_properties([==[${test}]==] PROPERTIES\n"
        "  ENVIRONMENT [==[${ENVIRONMENT}]==]\n"
        "  WORKING_DIRECTORY [==[${WORKDIR}]==]\n"
        "  RESOURCE_LOCK [==[${NAME}]==]\n"
        "  TIMEOUT ${TIMEOUT}\n"
        "  SKIP_REGULAR_EXPRESSION [==[${SKIP_REGEX}]==])\n")
    if(PROPERTIES)
        set(extra)
        foreach(word IN LISTS PROPERTIES)
            string(APPEND extra " [==[${word}]==]")
        endforeach()
        string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES${extra})\n")
    endif()
    if(LABELS)
        string(APPEND script "set_tests_properties([==[${test}]==] PROPERTIES LABELS [==[${LABELS}]==])\n")
    endif()
endforeach()
string(APPEND script "set(${NAME}_TESTS [==[${names}]==])\n")
file(WRITE "${OUT}" "${script}")
