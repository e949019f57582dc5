# The release history lives in one file, dist/changelog, in Debian's changelog
# format. It becomes the package's changelog.gz as it is, and the AppStream
# <releases> from here, so the two cannot disagree; its newest entry must name
# the project's version.
#
# Sets BRIVANTO_RELEASES (the <release> elements) and BRIVANTO_RELEASE_DATE
# (the newest entry's date, YYYY-MM-DD).

set(changelog "${CMAKE_CURRENT_SOURCE_DIR}/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog}")

function(brivanto_xml_text text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${changelog}" text)
# One list element a line; the text's own list separators are kept aside.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(BRIVANTO_RELEASES "")
set(newest_version "")
set(version "")
set(items "")
set(item "")
foreach(line IN LISTS lines)
    if(line MATCHES "^brivanto \\(([^)]+)\\) ")
        set(version "${CMAKE_MATCH_1}")
        if(newest_version STREQUAL "")
            set(newest_version "${version}")
        endif()
    elseif(line MATCHES "^  \\* (.*)$")
        if(NOT item STREQUAL "")
            list(APPEND items "${item}")
        endif()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$")
        string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day "${CMAKE_MATCH_1}")
        set(year "${CMAKE_MATCH_3}")
        list(APPEND items "${item}")
        list(FIND months "${CMAKE_MATCH_2}" month)
        if(version STREQUAL "" OR month LESS 0)
            message(FATAL_ERROR "dist/changelog: cannot read the entry that ends with: ${line}")
        endif()
        math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
        string(REGEX REPLACE "^([0-9])$" "0\\1" month "${month}")
        string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
        set(date "${year}-${month}-${day}")
        if(version STREQUAL newest_version)
            set(BRIVANTO_RELEASE_DATE "${date}")
        endif()

        string(APPEND BRIVANTO_RELEASES
            "    <release version=\"${version}\" date=\"${date}\">\n"
            "      <description>\n"
            "        <ul>\n")
        foreach(entry IN LISTS items)
            string(REPLACE "@SEMICOLON@" ";" entry "${entry}")
            brivanto_xml_text("${entry}" entry)
            string(APPEND BRIVANTO_RELEASES "          <li>${entry}</li>\n")
        endforeach()
        string(APPEND BRIVANTO_RELEASES
            "        </ul>\n"
            "      </description>\n"
            "    </release>\n")
        set(version "")
        set(items "")
        set(item "")
    endif()
endforeach()

if(NOT newest_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "dist/changelog's newest entry is ${newest_version}, the project version is "
                        "${PROJECT_VERSION}: add an entry for the release")
endif()
string(REGEX REPLACE "\n$" "" BRIVANTO_RELEASES "${BRIVANTO_RELEASES}")
