# SPDX-License-Identifier: MIT
# Lays out in STAGING what the installer packs: `cmake --install` of BUILD, its programs and
# libraries without their debugging symbols (the players' copies need none, and MinGW-w64's C++
# library alone carries 20 MB of them); and writes OUTPUT, the uninstaller's steps for it: each
# file deleted, then each folder, deepest first, removed if empty. Only what the installer put
# there goes, so a folder the player chose that held other files keeps them.
# Usage: cmake -DBUILD=dir -DSTAGING=dir -DSTRIP=program -DOUTPUT=file.nsh -P StageInstaller.cmake
file(REMOVE_RECURSE ${STAGING})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${STAGING}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE binaries ${STAGING}/*.dll ${STAGING}/*.exe)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files RELATIVE ${STAGING} LIST_DIRECTORIES false ${STAGING}/*)
file(GLOB_RECURSE folders RELATIVE ${STAGING} LIST_DIRECTORIES true ${STAGING}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders ORDER DESCENDING)
set(steps "")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file ${file})
    string(APPEND steps "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder ${folder})
    string(APPEND steps "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${OUTPUT} "${steps}")
