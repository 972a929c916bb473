# SPDX-License-Identifier: GPL-3.0-or-later
# brimly_man_page(TARGET SOURCE): the man page SOURCE with @PROJECT_VERSION@ filled in,
# compressed as Debian keeps man pages, built by TARGET and installed into man1.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(brimly_man_page target source)
    get_filename_component(name ${source} NAME)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${name})
    configure_file(${source} ${page} @ONLY)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${GZIP_PROGRAM} -9 -n -c ${page} > ${page}.gz
        DEPENDS ${page}
        COMMENT "Compressing the man page ${name}")
    add_custom_target(${target} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
