# The Windows installer in the user's language: the installer system's own
# pages in each language the program speaks, and CPack's few English texts
# (the "already installed" question, the uninstaller's Start-menu entry)
# through language strings of ours, installer.nsh. The Start-menu entry's
# description is the desktop entry's comment, in each language of dist/po.
#
# CPack has no setting for these: its own template is taken and changed
# here, and every change must apply, so that a CMake whose template reads
# otherwise fails here rather than ship English.

# Each language of dist/po/LINGUAS with its name in the installer system.
set(nsis_languages
    de German fr French es Spanish it Italian pt_BR PortugueseBR nl Dutch pl Polish cs Czech
    ru Russian uk Ukrainian tr Turkish ja Japanese zh_CN SimpChinese zh_TW TradChinese ko Korean ar Arabic)

set(nsis_dir "${CMAKE_CURRENT_BINARY_DIR}/nsis")
file(MAKE_DIRECTORY "${nsis_dir}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/windows/installer.nsh" ${po_files})

# The comments, as the desktop entry has them after the merge.
execute_process(
    COMMAND "${BRIVANTO_MSGFMT}" --desktop "--template=${CMAKE_CURRENT_SOURCE_DIR}/${BRIVANTO_APP_ID}.desktop.in"
            -d "${po_dir}" -o "${nsis_dir}/entry.desktop"
    COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS "${nsis_dir}/entry.desktop" comments REGEX "^Comment(\\[.*\\])?=" ENCODING UTF-8)

function(brivanto_nsis_text text out)
    string(REPLACE "$" "$$" text "${text}")
    string(REPLACE "\"" "$\\\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(strings "; Made by dist/windows/installer.cmake\n")
string(APPEND strings "!insertmacro MUI_LANGUAGE \"English\"\n")
set(languages English)
foreach(lang IN LISTS po_languages)
    list(FIND nsis_languages "${lang}" at)
    if(at LESS 0)
        message(FATAL_ERROR "dist/windows/installer.cmake: no installer language for ${lang} of dist/po/LINGUAS")
    endif()
    math(EXPR at "${at} + 1")
    list(GET nsis_languages ${at} name)
    string(APPEND strings "!insertmacro MUI_LANGUAGE \"${name}\"\n")
    list(APPEND languages ${name})
endforeach()
file(STRINGS "${CMAKE_CURRENT_SOURCE_DIR}/windows/installer.nsh" own_strings REGEX "^LangString " ENCODING UTF-8)
foreach(name IN LISTS languages)
    string(TOUPPER "${name}" upper)
    foreach(string IN ITEMS BrivantoUninstallLink BrivantoAlreadyInstalled BrivantoUninstallFailed)
        if(NOT own_strings MATCHES "LangString ${string} \\$\\{LANG_${upper}\\} ")
            message(FATAL_ERROR "dist/windows/installer.nsh has no ${string} in ${name}")
        endif()
    endforeach()
    list(FIND nsis_languages "${name}" at)
    set(key Comment)
    if(at GREATER 0)
        math(EXPR at "${at} - 1")
        list(GET nsis_languages ${at} lang)
        set(key "Comment[${lang}]")
    endif()
    set(comment "")
    foreach(line IN LISTS comments)
        string(FIND "${line}" "${key}=" start)
        if(start EQUAL 0)
            string(LENGTH "${key}=" length)
            string(SUBSTRING "${line}" ${length} -1 comment)
        endif()
    endforeach()
    if(comment STREQUAL "")
        message(FATAL_ERROR "dist/windows/installer.cmake: the desktop entry has no ${key}")
    endif()
    brivanto_nsis_text("${comment}" comment)
    string(APPEND strings "LangString BrivantoDescription \${LANG_${upper}} \"${comment}\"\n")
endforeach()
file(WRITE "${nsis_dir}/languages.nsh" "${strings}")

set(template_file "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
file(READ "${template_file}" template)

function(brivanto_nsis_change what from to)
    string(FIND "${template}" "${from}" at)
    if(at LESS 0)
        message(FATAL_ERROR "dist/windows/installer.cmake: ${template_file} no longer has ${what}")
    endif()
    string(REPLACE "${from}" "${to}" changed "${template}")
    set(template "${changed}" PARENT_SCOPE)
endfunction()

# The languages: only those the program speaks (English first, the one
# for every other system), and our strings right after them.
string(REGEX MATCH "(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n)+" block "${template}")
brivanto_nsis_change("its list of languages" "${block}"
    "  !include /CHARSET=UTF8 \"${nsis_dir}/languages.nsh\"\n  !include /CHARSET=UTF8 \"${CMAKE_CURRENT_SOURCE_DIR}/windows/installer.nsh\"\n")
brivanto_nsis_change("the question before uninstalling an old version"
    "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
    "\"$(BrivantoAlreadyInstalled)\"")
brivanto_nsis_change("the message of a failed uninstall" "\"Uninstall failed.\"" "\"$(BrivantoUninstallFailed)\"")
brivanto_nsis_change("the uninstaller's Start-menu entry"
    "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\""
    "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(BrivantoUninstallLink).lnk\"")
file(WRITE "${nsis_dir}/NSIS.template.in" "${template}")
set(CPACK_MODULE_PATH "${nsis_dir}" ${CMAKE_MODULE_PATH})

# CPack's own entry for the program has no description: it is made again
# with one. The uninstaller removes its own entry under the name it had in
# the language of the installation (the uninstaller may speak another).
# CPack writes these into CPackConfig.cmake as they are: escaped twice.
set(uninstall_key "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\${CPACK_PACKAGE_INSTALL_DIRECTORY}")
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "  CreateShortCut \\\"$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Brivanto.lnk\\\" \\\"$INSTDIR\\\\brivanto.exe\\\" \\\"\\\" \\\"\\\" 0 SW_SHOWNORMAL \\\"\\\" \\\"$(BrivantoDescription)\\\"")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "  WriteRegStr SHCTX \\\"${uninstall_key}\\\" \\\"StartMenuUninstallLink\\\" \\\"$(BrivantoUninstallLink)\\\"")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "  ReadRegStr $UninstallLinkAtInstall SHCTX \\\"${uninstall_key}\\\" \\\"StartMenuUninstallLink\\\"")
set(CPACK_NSIS_DELETE_ICONS_EXTRA
    "  StrCmp $UninstallLinkAtInstall \\\"\\\" +2\n  Delete \\\"$SMPROGRAMS\\\\$MUI_TEMP\\\\$UninstallLinkAtInstall.lnk\\\"")
