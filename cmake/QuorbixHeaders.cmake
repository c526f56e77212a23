# Which headers a library lets its users include, and which libraries stay free of Qt.
#
# Sources include headers by their folder ("engine/Puzzle.h", "view/GameSession.h"). Instead of
# putting the whole source tree on every include path, each library exports only its own folder:
# a folder of the build tree holds one link named after the source folder, and that folder is
# the library's include path. A library sees its own folder and the folders of the libraries it
# links, so an include against the dependency arrows
#     app -> a11y -> view -> render/results/savedgame/settings -> platform/records/engine/files
# (drawn in full in the top CMakeLists.txt) does not compile.
function(quorbix_headers target folder)
    set(root "${CMAKE_BINARY_DIR}/include/${folder}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    if(NOT EXISTS "${root}/${folder}")
        file(MAKE_DIRECTORY "${parent}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()

# quorbix_qt_free(target): the library is standard library (and the system's C interface) only.
# Qt's headers lie outside the compiler's own include path and reach a target only through a Qt
# library it links, so a target that links none cannot include them: a Qt include there fails to
# compile. Configuring checks, once every target is known, that nothing the target links (directly
# or through other libraries) is Qt; the test build_qt_free proves that a Qt include fails.
set_property(GLOBAL PROPERTY QUORBIX_QT_FREE_TARGETS "")
function(quorbix_qt_free target)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    set_property(GLOBAL APPEND PROPERTY QUORBIX_QT_FREE_TARGETS ${target})
endfunction()

# The libraries `target` links, followed through the libraries it links in turn, into `out`.
function(quorbix_linked_closure target out)
    set(seen)
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link ${links})
            # $<LINK_ONLY:x> and similar wrappers name a library all the same.
            string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" link "${link}")
            list(APPEND todo ${link})
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Called at the end of the top CMakeLists.txt: fails when a Qt-free library links Qt.
function(quorbix_check_qt_free)
    get_property(targets GLOBAL PROPERTY QUORBIX_QT_FREE_TARGETS)
    foreach(target ${targets})
        quorbix_linked_closure(${target} linked)
        foreach(lib ${linked})
            if(lib MATCHES "^Qt[0-9]*::")
                message(FATAL_ERROR "${target} must stay free of Qt but links ${lib}")
            endif()
        endforeach()
    endforeach()
endfunction()
