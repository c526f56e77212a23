# What the program costs in memory at start, in its own file.
#
# The program file is mapped, and what a start reads of it stays resident: its code, the data
# read at every start, the relocations the loader applies.

# quorbix_small_code(target...): code that waits on the player (dialogs, menus, settings, the
# record files, the saved game, accessibility, the start) is optimised for size in the optimised
# builds; the drawing, the engine and the turns keep optimising for speed. The code the program
# runs at start is all resident, and this code is most of it: -Os makes it about a quarter
# smaller, and none of it runs often enough to be measured.
function(quorbix_small_code)
    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-Os>)
    endforeach()
endfunction()

# quorbix_packed_relocations(target): the program's relative relocations (a position-independent
# program has one for every pointer in its tables) are kept in the packed form of
# -z pack-relative-relocs, about a tenth of the size, where the linker and the C library know it
# (binutils 2.38, glibc 2.36). The loader reads them all at every start.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" QUORBIX_LINKER_PACKS_RELOCATIONS)
function(quorbix_packed_relocations target)
    if(QUORBIX_LINKER_PACKS_RELOCATIONS)
        target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
    endif()
endfunction()
