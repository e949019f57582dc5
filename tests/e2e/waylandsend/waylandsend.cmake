# The Wayland end-to-end tests: brivanto on a private headless sway, input
# through virtual devices, pixels through screencopy. Built only where the
# Wayland client library, xkbcommon and the protocol files are present.

set(BRIVANTO_WAYLAND_E2E OFF)
if(NOT BRIVANTO_WAYLAND)
    return()
endif()
# The program's own Wayland support has found the rest.
pkg_check_modules(WAYLAND_E2E IMPORTED_TARGET wayland-client xkbcommon)
if(NOT WAYLAND_E2E_FOUND)
    message(STATUS "xkbcommon missing: the Wayland end-to-end tests are not built")
    return()
endif()
set(BRIVANTO_WAYLAND_E2E ON)

# No package ships the wlroots input and screencopy protocols: they live here.
set(protocols
    ${CMAKE_CURRENT_LIST_DIR}/protocols/wlr-virtual-pointer-unstable-v1.xml
    ${CMAKE_CURRENT_LIST_DIR}/protocols/virtual-keyboard-unstable-v1.xml
    ${CMAKE_CURRENT_LIST_DIR}/protocols/wlr-screencopy-unstable-v1.xml
    ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml)
add_executable(brivanto_waylandsend ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
brivanto_wayland_protocols(brivanto_waylandsend PROTOCOLS ${protocols})
target_include_directories(brivanto_waylandsend PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(brivanto_waylandsend PRIVATE PkgConfig::WAYLAND_E2E)
set_target_properties(brivanto_waylandsend PROPERTIES AUTOMOC OFF)
