# Which headers a library lets its users include.
#
# Sources include headers by their folder ("engine/Puzzle.h", "view/GameSession.h"). Instead of
# putting the whole source tree on every include path, each library exports only its own folder:
# a folder of the build tree holds one link named after the source folder, and that folder is
# the library's include path. A library sees its own folder and the folders of the libraries it
# links, so an include against the dependency arrows
#     app -> view -> render/results/settings -> engine/platform
# does not compile.
function(quorbix_headers target folder)
    set(root "${CMAKE_BINARY_DIR}/include/${folder}")
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    if(NOT EXISTS "${root}/${folder}")
        file(MAKE_DIRECTORY "${parent}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
