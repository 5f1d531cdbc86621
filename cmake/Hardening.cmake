# SPDX-License-Identifier: MIT
# Optimized builds carry the hardening distributions build their packages with: stack
# protector, fortified library calls, format checks, read-only relocations bound at start, and
# a position-independent program; for Windows, the same protections as its linker names them
# (a relocatable program at a random 64-bit base, with no code run from data). Where dpkg-buildflags is (Debian and its derivatives), the
# flags are its own, less the optimization and debugging it also names (the build type's) and
# less its path mapping (done below for every optimized build); elsewhere, the same options.
# Paths of the source and build folders are mapped to "." so that two folders build the same
# program.

set(quorvex_optimized "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")

find_program(QUORVEX_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(QUORVEX_DPKG_BUILDFLAGS)
function(quorvex_buildflags kind output)
    execute_process(
        COMMAND env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            "DEB_${kind}_MAINT_STRIP=-g -O2" ${QUORVEX_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${output} ${flags} PARENT_SCOPE)
endfunction()

if(WIN32)
    set(preprocessor_flags -D_FORTIFY_SOURCE=2)
    set(compiler_flags -fstack-protector-strong -Wformat -Werror=format-security)
    set(linker_flags -fstack-protector-strong -Wl,--dynamicbase -Wl,--high-entropy-va
        -Wl,--nxcompat)
elseif(QUORVEX_DPKG_BUILDFLAGS)
    quorvex_buildflags(CPPFLAGS preprocessor_flags)
    quorvex_buildflags(CXXFLAGS compiler_flags)
    quorvex_buildflags(LDFLAGS linker_flags)
else()
    set(preprocessor_flags -D_FORTIFY_SOURCE=2)
    set(compiler_flags -fstack-protector-strong -Wformat -Werror=format-security)
    set(linker_flags -Wl,-z,relro -Wl,-z,now)
endif()
foreach(flag IN LISTS preprocessor_flags compiler_flags)
    add_compile_options("$<${quorvex_optimized}:${flag}>")
endforeach()
foreach(flag IN LISTS linker_flags)
    add_link_options("$<${quorvex_optimized}:${flag}>")
endforeach()
add_compile_options("$<${quorvex_optimized}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
    "$<${quorvex_optimized}:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>")

if(NOT WIN32)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
