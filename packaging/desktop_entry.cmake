# Writes the desktop entry for the prefix that the program is installed to, and installs it. It runs at install time,
# so that `cmake --install --prefix` and DESTDIR are taken into account. Expects `template` and `staging`.
#
# The entry names the program by its full path: a menu starts it with the session's PATH, which may not hold the
# prefix's bin (a new account's ~/.local/bin is only added at the next login).

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(program "${prefix}/bin/pomvale")

# A value of the string type escapes the backslash and the control characters.
function(escape_string text result)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Exec's argument goes in double quotes, within which the double quote, the backquote, the dollar sign and the
# backslash are escaped with a backslash; a percent sign is doubled, as it would start a field code. The value as a
# whole is then a string, whose escapes come on top.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${program}")
string(REPLACE "%" "%%" quoted "${quoted}")
if(program MATCHES "%")
    message(WARNING "The desktop's menu may not start ${program}: launchers take a percent sign in the path for a "
                    "field code. Choose a prefix without one.")
endif()
escape_string("\"${quoted}\"" EXEC)
escape_string("${program}" TRY_EXEC)

configure_file("${template}" "${staging}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${staging}")
