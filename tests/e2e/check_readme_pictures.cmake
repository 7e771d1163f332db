# Runs the README's picture program into OUTPUT and checks that it makes exactly the pictures
# committed in COMMITTED, each as wide and as tall as the committed PNG file. What the clock
# shows changes from run to run; the sizes change only when the windows do, and then the
# pictures must be made again with tools/readme-pictures.sh.
# Usage: cmake -DWINE=wine-run.sh -DPROGRAM=readme_pictures.exe -DOUTPUT=DIR -DCOMMITTED=DIR
#              -P check_readme_pictures.cmake

file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
# Wine's output goes into a file: a pipe may be held open by a Wine process that outlives it.
execute_process(COMMAND "${WINE}" "${PROGRAM}" WORKING_DIRECTORY "${OUTPUT}"
                RESULT_VARIABLE result OUTPUT_FILE "${OUTPUT}/run.log" ERROR_FILE "${OUTPUT}/run.log")
file(READ "${OUTPUT}/run.log" log)
message("${log}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the picture program failed (${result})")
endif()

# The four bytes at `offset` of a file as one number, in the byte order `order` (big or little).
function(read_number file offset order out)
  file(READ "${file}" hex OFFSET ${offset} LIMIT 4 HEX)
  string(LENGTH "${hex}" length)
  if(NOT length EQUAL 8)
    message(FATAL_ERROR "${file} is too short")
  endif()
  if(order STREQUAL "little")
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" hex "${hex}")
  endif()
  math(EXPR number "0x${hex}")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

function(expect_bytes file offset expected)
  string(LENGTH "${expected}" length)
  math(EXPR count "${length} / 2")
  file(READ "${file}" hex OFFSET ${offset} LIMIT ${count} HEX)
  if(NOT hex STREQUAL expected)
    message(FATAL_ERROR "${file} is not the kind of picture file its name says")
  endif()
endfunction()

# A PNG file: its signature, then the IHDR chunk with the width and the height, big-endian.
function(png_size file out)
  expect_bytes("${file}" 0 "89504e470d0a1a0a0000000d49484452")
  read_number("${file}" 16 big width)
  read_number("${file}" 20 big height)
  set(${out} "${width} x ${height}" PARENT_SCOPE)
endfunction()

# A BMP file as the program writes it: bottom-up, so the height is positive, little-endian.
function(bmp_size file out)
  expect_bytes("${file}" 0 "424d")
  read_number("${file}" 18 little width)
  read_number("${file}" 22 little height)
  set(${out} "${width} x ${height}" PARENT_SCOPE)
endfunction()

file(GLOB committed RELATIVE "${COMMITTED}" "${COMMITTED}/*.png")
file(GLOB made RELATIVE "${OUTPUT}" "${OUTPUT}/*.bmp")
list(TRANSFORM committed REPLACE "\\.png$" "")
list(TRANSFORM made REPLACE "\\.bmp$" "")
list(SORT committed)
list(SORT made)
if(NOT committed STREQUAL made)
  message(FATAL_ERROR "the program made the pictures '${made}', but '${committed}' are committed "
                      "in ${COMMITTED}: run tools/readme-pictures.sh and commit what it makes")
endif()
if(made STREQUAL "")
  message(FATAL_ERROR "no picture was made")
endif()
set(differing "")
foreach(name IN LISTS made)
  png_size("${COMMITTED}/${name}.png" committed_size)
  bmp_size("${OUTPUT}/${name}.bmp" made_size)
  message("${name}: committed ${committed_size}, made ${made_size}")
  if(NOT committed_size STREQUAL made_size)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "the pictures '${differing}' changed size: run tools/readme-pictures.sh and "
                      "commit what it makes")
endif()
