# Installs the build into a scratch prefix and checks what a desktop needs: the program, the
# launcher that names the final prefix, a valid desktop file and AppStream metainfo, the icons.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
if(NOT EXISTS "${BUILD_DIR}/app/quorbix")
    message(FATAL_ERROR "build the quorbix target before this test")
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(id example.velmont_games.Quorbix)
set(desktop "${PREFIX}/share/applications/${id}.desktop")
set(metainfo "${PREFIX}/share/metainfo/${id}.metainfo.xml")
file(GLOB launcher "${PREFIX}/libexec/quorbix/quorbix-launcher" "${PREFIX}/lib*/quorbix/quorbix-launcher")
foreach(f "${PREFIX}/bin/quorbix" "${desktop}" "${metainfo}" "${launcher}")
    if(NOT EXISTS "${f}")
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
file(GLOB icons "${PREFIX}/share/icons/hicolor/*/apps/quorbix.*")
if(icons STREQUAL "")
    message(FATAL_ERROR "no icon installed")
endif()

# The launcher runs the installed program in the per-user data folder; the desktop file runs
# the launcher. Both name the prefix given at install time.
file(READ "${launcher}" text)
if(NOT text MATCHES "XDG_DATA_HOME:-\\$HOME/.local/share}/quorbix" OR
   NOT text MATCHES "mkdir -p" OR NOT text MATCHES "exec \"${PREFIX}/bin/quorbix\"")
    message(FATAL_ERROR "unexpected launcher:\n${text}")
endif()
file(READ "${desktop}" text)
if(NOT text MATCHES "\nExec=${launcher}\n" OR NOT text MATCHES "\nIcon=quorbix\n")
    message(FATAL_ERROR "unexpected desktop file:\n${text}")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net "${metainfo}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate:\n${out}")
    endif()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} "${desktop}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate:\n${out}")
    endif()
endif()
