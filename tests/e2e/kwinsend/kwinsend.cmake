# Input for the KWin end-to-end tests through KWin's fake-input protocol,
# whose XML comes with plasma-wayland-protocols. Built only where that,
# the Wayland client library and xkbcommon are present.

set(BRIVANTO_KWIN_E2E OFF)
if(NOT BRIVANTO_WAYLAND)
    return()
endif()
# It ships a CMake package, no pkg-config file; the program's own Wayland
# support has found the client library and the scanner.
find_package(PlasmaWaylandProtocols CONFIG QUIET)
pkg_check_modules(KWIN_E2E IMPORTED_TARGET wayland-client xkbcommon)
set(fake_input_xml ${PLASMA_WAYLAND_PROTOCOLS_DIR}/fake-input.xml)
if(NOT KWIN_E2E_FOUND OR NOT PLASMA_WAYLAND_PROTOCOLS_DIR OR NOT EXISTS ${fake_input_xml})
    message(STATUS "plasma-wayland-protocols or xkbcommon missing: the KWin input sender is not built")
    return()
endif()
set(BRIVANTO_KWIN_E2E ON)

add_executable(brivanto_kwinsend ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
brivanto_wayland_protocols(brivanto_kwinsend PROTOCOLS ${fake_input_xml})
target_include_directories(brivanto_kwinsend PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(brivanto_kwinsend PRIVATE PkgConfig::KWIN_E2E)
set_target_properties(brivanto_kwinsend PROPERTIES AUTOMOC OFF)
