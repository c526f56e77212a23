# Embedded resources that are registered only when first needed.
#
# Every resource block that is registered is looked into at each resource lookup: its tree and
# names are read, and the system maps the pages around them into the process. A block that Qt's
# resource compiler turns into C++ registers itself before main(), so the pictures of the larger
# scales and of other languages, and the catalogues, cost an English game at ratio 1 the pages
# around their indexes although it never reads a file of them.
#
# quorbix_add_lazy_resources(<target> <name> PREFIX <prefix> [BASE <folder>] FILES <file>...)
# compiles the files into one binary resource block (rcc --binary) and embeds it, unchanged, into
# <target>, with the function `bool quorbix_use_<name>()` (declare it where it is called).
# Nothing registers the block at start: the target's own code calls that function the first time
# a file of it is wanted, and it registers the block once (any thread) and tells whether it could.
# A file's
# path is ":<prefix>/<path relative to BASE>" (BASE: the current source folder unless given), as
# qt_add_resources names it.
#
# The block lies in a section of its own (.lrodata, which the linker places after the program's
# other data, away from the data read at every start), so its pages are only read once it is.
function(quorbix_add_lazy_resources target name)
    cmake_parse_arguments(PARSE_ARGV 2 R "" "PREFIX;BASE" "FILES")
    if(NOT R_BASE)
        set(R_BASE ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/lazy)
    set(qrc ${folder}/${name}.qrc)
    set(rcc ${folder}/${name}.rcc)
    set(blob ${folder}/${name}_blob.cpp)

    set(entries)
    set(paths)
    foreach(file ${R_FILES})
        get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        file(RELATIVE_PATH alias ${R_BASE} ${path})
        # The paths as XML text (a folder may be named with any character).
        foreach(text alias path)
            set(xml "${${text}}")
            string(REPLACE "&" "&amp;" xml "${xml}")
            string(REPLACE "<" "&lt;" xml "${xml}")
            string(REPLACE ">" "&gt;" xml "${xml}")
            string(REPLACE "\"" "&quot;" xml "${xml}")
            set(${text}_xml "${xml}")
        endforeach()
        string(APPEND entries "    <file alias=\"${alias_xml}\">${path_xml}</file>\n")
        list(APPEND paths ${path})
    endforeach()
    file(CONFIGURE OUTPUT ${qrc} CONTENT
        "<RCC>\n  <qresource prefix=\"${R_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n" @ONLY)

    add_custom_command(OUTPUT ${rcc}
        COMMAND Qt6::rcc --binary --name ${name} --output ${rcc} ${qrc}
        DEPENDS ${qrc} ${paths}
        COMMENT "Compiling the resource block ${name}"
        VERBATIM)

    # The block's path as a string of the assembler.
    string(REPLACE "\\" "\\\\" rcc_text "${rcc}")
    string(REPLACE "\"" "\\\"" rcc_text "${rcc_text}")
    # ... and of C++, which holds the assembler's text.
    string(REPLACE "\\" "\\\\" rcc_text "${rcc_text}")
    string(REPLACE "\"" "\\\"" rcc_text "${rcc_text}")
    # The bytes go in as they are (.incbin): no C++ array of millions of numbers to compile.
    file(CONFIGURE OUTPUT ${blob} CONTENT [[
// Made by the build (cmake/QuorbixResources.cmake): the resource block @name@, embedded as it is,
// and registered at the first call of quorbix_use_@name@().
#include <QResource>
#include <QtGlobal>

__asm__(".pushsection .lrodata.quorbix_rcc_@name@, \"a\"\n"
        ".balign 16\n"
        "quorbix_rcc_@name@:\n"
        ".incbin \"@rcc_text@\"\n"
        ".popsection\n");
extern "C" const unsigned char quorbix_rcc_@name@[];

bool quorbix_use_@name@() {
    static const bool registered = [] {
        if (QResource::registerResource(quorbix_rcc_@name@))
            return true;
        qWarning("quorbix: the embedded resource block @name@ cannot be read");
        return false;
    }();
    return registered;
}
]] @ONLY)
    set_source_files_properties(${blob} PROPERTIES OBJECT_DEPENDS ${rcc} SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${blob})
endfunction()
