# Run at install time, when the prefix is known (cmake --install --prefix,
# or /usr when CPack builds the package): writes the desktop entry that
# starts the full edition from that prefix, with a puzzle file when the
# desktop hands one over (%f).
#
# The program's path is quoted, so that a prefix may hold spaces. Inside the
# quotes a backslash, double quote, backquote and dollar sign are escaped
# with a backslash; the value as a whole then escapes every backslash once
# more, and a percent sign, which would start a field code, is doubled.
set(program "${CMAKE_INSTALL_PREFIX}/bin/sudoku_solver")
foreach(character "\\" "\"" "`" "$")
  string(REPLACE "${character}" "\\${character}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(SUDOKU_DESKTOP_EXEC "\"${program}\" %f")

configure_file("${SUDOKU_DESKTOP_ENTRY_IN}" "${SUDOKU_DESKTOP_ENTRY}" @ONLY)
file(INSTALL "${SUDOKU_DESKTOP_ENTRY}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
