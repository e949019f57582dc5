# The Wayland end-to-end tests: brivanto on a private headless sway, input
# through virtual devices, pixels through screencopy. Built only where the
# Wayland client library, xkbcommon and the protocol files are present.

find_package(PkgConfig)
if(PkgConfig_FOUND)
    pkg_check_modules(WAYLAND_E2E IMPORTED_TARGET wayland-client xkbcommon)
    pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
    find_program(WAYLAND_SCANNER wayland-scanner)
endif()
if(NOT WAYLAND_E2E_FOUND OR NOT WAYLAND_PROTOCOLS_DIR OR NOT WAYLAND_SCANNER)
    message(STATUS "wayland-client, xkbcommon, wayland-protocols or wayland-scanner missing: "
                   "the Wayland end-to-end tests are not built")
    set(BRIVANTO_WAYLAND_E2E OFF)
    return()
endif()
set(BRIVANTO_WAYLAND_E2E ON)

# No package ships the wlroots input and screencopy protocols: they live here.
set(protocols
    ${CMAKE_CURRENT_LIST_DIR}/protocols/wlr-virtual-pointer-unstable-v1.xml
    ${CMAKE_CURRENT_LIST_DIR}/protocols/virtual-keyboard-unstable-v1.xml
    ${CMAKE_CURRENT_LIST_DIR}/protocols/wlr-screencopy-unstable-v1.xml
    ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/waylandsend-protocols)
set(sources)
foreach(xml IN LISTS protocols)
    get_filename_component(name ${xml} NAME_WE)
    add_custom_command(
        OUTPUT ${generated}/${name}-client-protocol.h ${generated}/${name}-protocol.c
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
        COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${generated}/${name}-client-protocol.h
        COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${generated}/${name}-protocol.c
        DEPENDS ${xml}
        VERBATIM)
    list(APPEND sources ${generated}/${name}-client-protocol.h ${generated}/${name}-protocol.c)
endforeach()

enable_language(C)
add_executable(brivanto_waylandsend ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${sources})
target_include_directories(brivanto_waylandsend PRIVATE ${generated} ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(brivanto_waylandsend PRIVATE PkgConfig::WAYLAND_E2E)
set_target_properties(brivanto_waylandsend PROPERTIES AUTOMOC OFF)
