# Input for the KWin end-to-end tests through KWin's fake-input protocol,
# whose XML comes with plasma-wayland-protocols. Built only where that,
# the Wayland client library and xkbcommon are present.

# It ships a CMake package, no pkg-config file.
find_package(PlasmaWaylandProtocols CONFIG QUIET)
find_package(PkgConfig)
if(PkgConfig_FOUND)
    pkg_check_modules(KWIN_E2E IMPORTED_TARGET wayland-client xkbcommon)
    find_program(WAYLAND_SCANNER wayland-scanner)
endif()
set(fake_input_xml ${PLASMA_WAYLAND_PROTOCOLS_DIR}/fake-input.xml)
if(NOT KWIN_E2E_FOUND OR NOT WAYLAND_SCANNER OR NOT PLASMA_WAYLAND_PROTOCOLS_DIR OR NOT EXISTS ${fake_input_xml})
    message(STATUS "plasma-wayland-protocols, wayland-client, xkbcommon or wayland-scanner missing: "
                   "the KWin input sender is not built")
    set(BRIVANTO_KWIN_E2E OFF)
    return()
endif()
set(BRIVANTO_KWIN_E2E ON)

set(generated ${CMAKE_CURRENT_BINARY_DIR}/kwinsend-protocols)
add_custom_command(
    OUTPUT ${generated}/fake-input-client-protocol.h ${generated}/fake-input-protocol.c
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
    COMMAND ${WAYLAND_SCANNER} client-header ${fake_input_xml} ${generated}/fake-input-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${fake_input_xml} ${generated}/fake-input-protocol.c
    DEPENDS ${fake_input_xml}
    VERBATIM)

enable_language(C)
add_executable(brivanto_kwinsend ${CMAKE_CURRENT_LIST_DIR}/main.cpp
    ${generated}/fake-input-client-protocol.h ${generated}/fake-input-protocol.c)
target_include_directories(brivanto_kwinsend PRIVATE ${generated} ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(brivanto_kwinsend PRIVATE PkgConfig::KWIN_E2E)
set_target_properties(brivanto_kwinsend PROPERTIES AUTOMOC OFF)
