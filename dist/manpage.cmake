# The manual page, brivanto(1). Its keys and buttons are the README's table,
# turned into roff here, so the two say the same.
#
# Needs BRIVANTO_RELEASE_DATE; writes brivanto.1 into the binary folder.

set(readme "${PROJECT_SOURCE_DIR}/README.md")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${readme}")

function(brivanto_roff_text text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(STRINGS "${readme}" readme_lines)
set(in_section FALSE)
set(BRIVANTO_MAN_KEYS "")
foreach(line IN LISTS readme_lines)
    if(line MATCHES "^## ")
        if(line STREQUAL "## Keys and mouse buttons")
            set(in_section TRUE)
        else()
            set(in_section FALSE)
        endif()
    elseif(in_section AND line MATCHES "^\\| *([^|]*[^| ]) *\\| *([^|]*) *\\| *([^|]*[^| ]) *\\|$")
        set(key "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" button)
        set(does "${CMAKE_MATCH_3}")
        # The header row and the row under it.
        if(key STREQUAL "Key" OR key MATCHES "^-+$")
            continue()
        endif()
        brivanto_roff_text("${key}" key)
        brivanto_roff_text("${button}" button)
        brivanto_roff_text("${does}" does)
        if(button STREQUAL "")
            string(APPEND BRIVANTO_MAN_KEYS ".TP\n.B ${key}\n")
        else()
            string(APPEND BRIVANTO_MAN_KEYS ".TP\n\\fB${key}\\fR or the ${button}\n")
        endif()
        string(APPEND BRIVANTO_MAN_KEYS "${does}\n")
    endif()
endforeach()
if(BRIVANTO_MAN_KEYS STREQUAL "")
    message(FATAL_ERROR "README.md has no table under \"## Keys and mouse buttons\" for the manual page")
endif()
string(REGEX REPLACE "\n$" "" BRIVANTO_MAN_KEYS "${BRIVANTO_MAN_KEYS}")

configure_file(brivanto.1.in "${CMAKE_CURRENT_BINARY_DIR}/brivanto.1" @ONLY)
