# Run by cpack once it has staged the package's files and before it makes
# the package (CPACK_PRE_BUILD_SCRIPTS): stops cpack when the changelog's
# latest entry is not this version of this package, or when the copyright
# file no longer carries the MIT licence paragraph of the installed
# libcadical-dev word for word.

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
