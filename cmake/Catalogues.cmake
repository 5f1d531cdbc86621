# SPDX-License-Identifier: MIT
# The player's languages, compiled by Qt's lrelease and built into the program. Only the tools
# themselves are needed (Debian's qt6-l10n-tools), not Qt's Linguist CMake package, which
# would bring Qt's designer tools to every machine that builds the game.
# A cross build takes them from the build machine's Qt, as it does moc (Debian's layout).
if(CMAKE_CROSSCOMPILING)
    set(qt_tools_dir ${QT_HOST_PATH}/lib/qt6/bin)
else()
    set(qt_tools_dir ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
find_program(QUORVEX_LRELEASE lrelease HINTS ${qt_tools_dir} NO_DEFAULT_PATH REQUIRED)
find_program(QUORVEX_LUPDATE lupdate HINTS ${qt_tools_dir} NO_DEFAULT_PATH REQUIRED)

# quorvex_add_catalogues(target SOURCES_DIR dir CATALOGUES file.ts...)
# Embeds each catalogue as :/i18n/NAME.qm; the update_translations target brings the .ts files
# up to date with the texts the code in SOURCES_DIR asks to be translated.
function(quorvex_add_catalogues target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCES_DIR" "CATALOGUES")
    set(compiled)
    foreach(catalogue IN LISTS arg_CATALOGUES)
        get_filename_component(name ${catalogue} NAME_WE)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
        add_custom_command(OUTPUT ${output}
            COMMAND ${QUORVEX_LRELEASE} -silent ${catalogue} -qm ${output}
            DEPENDS ${catalogue} VERBATIM)
        list(APPEND compiled ${output})
    endforeach()
    qt_add_resources(${target} "catalogues" PREFIX "/i18n"
        BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${compiled})
    add_custom_target(update_translations
        COMMAND ${QUORVEX_LUPDATE} -silent -no-obsolete -locations none -extensions cpp,h
            ${arg_SOURCES_DIR} -ts ${arg_CATALOGUES}
        VERBATIM)
endfunction()
