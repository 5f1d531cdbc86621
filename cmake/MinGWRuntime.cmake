# SPDX-License-Identifier: MIT
# quorvex_mingw_runtime(output): MinGW-w64's run time, which every program it builds needs
# beside it, as the compiler that builds this one finds it: C++'s, the threads', and the stack
# protector's, which optimized builds link.
function(quorvex_mingw_runtime output)
    set(files)
    foreach(library libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll libssp-0.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(NOT IS_ABSOLUTE "${path}")
            message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${library}")
        endif()
        cmake_path(NORMAL_PATH path)
        list(APPEND files ${path})
    endforeach()
    set(${output} ${files} PARENT_SCOPE)
endfunction()
