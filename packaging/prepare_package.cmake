# Run by cpack once it has staged the package's files and before it makes
# the package (CPACK_PRE_BUILD_SCRIPTS): gives every directory the 0755 that
# Debian wants, whatever the umask they were made with, and stops cpack when
# the changelog's latest entry is not this version of this package, or when
# the copyright file no longer carries the MIT licence paragraph of the
# installed libcadical-dev word for word.

# The staging directories: CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS does
# not reach the ones a DESTDIR install makes.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(path ${staged})
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" DIRECTORY_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
  endif()
endforeach()

file(READ "${CPACK_SUDOKU_CHANGELOG}" changelog)
string(REGEX MATCH "^[^\n]*" first_line "${changelog}")
set(expected "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION})")
string(FIND "${first_line}" "${expected} " position)
if(NOT position EQUAL 0)
  message(FATAL_ERROR "${CPACK_SUDOKU_CHANGELOG}: the latest entry is \"${first_line}\"; "
                      "the package is ${expected}")
endif()

if(EXISTS "${CPACK_SUDOKU_CADICAL_COPYRIGHT}")
  file(READ "${CPACK_SUDOKU_CADICAL_COPYRIGHT}" theirs)
  file(READ "${CPACK_SUDOKU_COPYRIGHT}" ours)
  # The stand-alone licence paragraph: it follows an empty line, where the
  # License fields of the Files paragraphs follow their Copyright fields.
  string(REGEX MATCH "\n\nLicense: MIT\n( [^\n]*\n)+" licence "${theirs}")
  if(licence STREQUAL "")
    message(FATAL_ERROR "${CPACK_SUDOKU_CADICAL_COPYRIGHT}: no stand-alone License: MIT paragraph; "
                        "see what CaDiCaL's licence has become and carry it in ${CPACK_SUDOKU_COPYRIGHT}")
  endif()
  string(FIND "${ours}" "${licence}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "${CPACK_SUDOKU_COPYRIGHT} does not carry the License: MIT paragraph of "
                        "${CPACK_SUDOKU_CADICAL_COPYRIGHT} as it stands there")
  endif()
else()
  message(WARNING "${CPACK_SUDOKU_CADICAL_COPYRIGHT} not found: the copyright file's paragraph on CaDiCaL "
                  "was not compared with the library the programs are linked with")
endif()
